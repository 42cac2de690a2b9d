#include "edit/undo.h"

#include <string>

#include "core/text_value.h"

namespace melnoka {

void UndoMan_MouseUp(ProgramState& s) {
  if (s.UndoList.empty()) return;
  const std::string entry = s.UndoList.front();
  s.UndoList.pop_front();
  if (entry.size() < 3) return;
  const int i = ValWhole(entry.substr(0, 3));
  if (i < 0 || i >= kCellSlots) return;
  const std::string text = entry.substr(3);
  // The label gets the text as it was shown, in the font it has now.
  s.Cell[i].Caption = text;
  // A long candidate list was shown broken onto two lines; the cell model keeps the plain list.
  std::string plain;
  for (char c : text)
    if (c != '\r' && c != '\n') plain.push_back(c);
  s.CellText[i] = plain;
}

}  // namespace melnoka
