#include "edit/undo.h"

#include <optional>
#include <string>

#include "core/text_value.h"

namespace melnoka {

void UndoLastEdit(ProgramState& s) {
  // The details belong to the newest entries; any beyond the list are of entries gone.
  while (s.UndoCells.size() > s.UndoList.size()) s.UndoCells.pop_back();
  if (s.UndoList.empty()) return;
  const std::string entry = s.UndoList.front();
  std::optional<ProgramState::UndoCell> before;
  if (s.UndoCells.size() == s.UndoList.size()) {
    before = s.UndoCells.front();
    s.UndoCells.pop_front();
  }
  s.UndoList.pop_front();
  if (entry.size() < 3) return;
  const int i = ValWhole(entry.substr(0, 3));
  if (i < 0 || i >= kCellSlots) return;
  const std::string text = entry.substr(3);
  // The cell becomes what it was: the text as it was shown, its given value and its font.
  s.Cell[i].Caption = text;
  if (before) {
    s.GivenValue[i] = before->GivenValue;
    s.Cell[i].FontBold = before->FontBold;
    s.Cell[i].FontSize = before->FontSize;
  }
  // A long candidate list was shown broken onto two lines; the cell model keeps the plain list.
  std::string plain;
  for (char c : text)
    if (c != '\r' && c != '\n') plain.push_back(c);
  s.CellText[i] = plain;
}

}  // namespace melnoka
