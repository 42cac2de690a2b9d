#include "edit/undo.h"

#include <string>

#include "core/play.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

// The layout index of an entry, or -1 when it names no cell.
int EntryCell(const std::string& entry) {
  if (entry.size() < 3) return -1;
  const int i = ValWhole(entry.substr(0, 3));
  return i >= 0 && i < kCellSlots ? i : -1;
}

// Cell i as it is now, for the other list.
ProgramState::RedoStep Snapshot(const ProgramState& s, int i, int group) {
  return {UndoEntry(i, s.Cell[i].Caption),
          {s.GivenValue[i], s.Cell[i].FontBold, s.Cell[i].FontSize, s.PlayerText[i], group}};
}

// The cell becomes what the entry recorded: the text as it was shown, and its given value,
// font and the player's text where they were recorded.
void Put(ProgramState& s, int i, const std::string& entry, const ProgramState::UndoCell* before) {
  const std::string text = entry.substr(3);
  s.Cell[i].Caption = text;
  if (before) {
    s.GivenValue[i] = before->GivenValue;
    s.Cell[i].FontBold = before->FontBold;
    s.Cell[i].FontSize = before->FontSize;
    s.PlayerText[i] = before->PlayerText;
  }
  // A long candidate list was shown broken onto two lines; the cell model keeps the plain list.
  s.CellText[i] = PlainCaption(s.Cell[i]);
}

}  // namespace

void UndoLastEdit(ProgramState& s) {
  // The details belong to the newest entries; any beyond the list are of entries gone.
  while (s.UndoCells.size() > s.UndoList.size()) s.UndoCells.pop_back();
  const int group = !s.UndoList.empty() && s.UndoCells.size() == s.UndoList.size() ? s.UndoCells.front().Group : 0;
  do {
    if (s.UndoList.empty()) return;
    const std::string entry = s.UndoList.front();
    const bool detailed = s.UndoCells.size() == s.UndoList.size();
    ProgramState::UndoCell before;
    if (detailed) {
      before = s.UndoCells.front();
      s.UndoCells.pop_front();
    }
    s.UndoList.pop_front();
    const int i = EntryCell(entry);
    if (i < 0) continue;
    s.RedoList.push_front(Snapshot(s, i, before.Group));
    Put(s, i, entry, detailed ? &before : nullptr);
  } while (group > 0 && !s.UndoCells.empty() && s.UndoCells.size() == s.UndoList.size() &&
           s.UndoCells.front().Group == group);
  s.ConflictMarks.clear();
}

void RedoEdit(ProgramState& s) {
  if (s.RedoList.empty()) return;
  const int group = s.RedoList.front().Cell.Group;
  do {
    const ProgramState::RedoStep step = s.RedoList.front();
    s.RedoList.pop_front();
    const int i = EntryCell(step.Entry);
    if (i < 0) continue;
    const ProgramState::RedoStep now = Snapshot(s, i, step.Cell.Group);
    s.UndoList.push_front(now.Entry);
    s.UndoCells.push_front(now.Cell);
    Put(s, i, step.Entry, &step.Cell);
  } while (group > 0 && !s.RedoList.empty() && s.RedoList.front().Cell.Group == group);
  s.ConflictMarks.clear();
  NoteSolved(s);
}

}  // namespace melnoka
