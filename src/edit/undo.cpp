/*
 * Moves whole steps between the undo and redo lists and applies them to the board on the way. A
 * step keeps the contents of its places before and after, so the same step serves both directions.
 */
#include "edit/undo.h"

#include "core/board.h"
#include "core/play.h"
#include "edit/play_aids.h"

namespace melnoka {

namespace {

// Puts every place of the step back as it was before (or, forwards, after) the step.
void Put(ProgramState& s, const EditStep& step, bool forwards) {
  s.Board.size = s.GridSize;
  auto put = [&s, forwards](const CellEdit& e) {
    const int i = e.cell.value();
    if (i < 0 || i > s.LastCell) return;
    s.Board.places[static_cast<std::size_t>(i)] = forwards ? e.after : e.before;
  };
  // Undoing runs backwards for the sake of a place changed twice in one step: with 3 to 4 and then
  // 4 to 5, only the reverse order ends at 3.
  if (forwards)
    for (auto it = step.begin(); it != step.end(); ++it) put(*it);
  else
    for (auto it = step.rbegin(); it != step.rend(); ++it) put(*it);
}

}  // namespace

void UndoLastEdit(ProgramState& s) {
  if (s.Edits.undo.empty()) return;
  EditStep step = std::move(s.Edits.undo.back());
  s.Edits.undo.pop_back();
  Put(s, step, false);
  s.Edits.redo.push_back(std::move(step));
  // The marks were made for the board as it stood before this change, so they go with it.
  s.ConflictMarks.clear();
  s.WrongMarks.clear();
  ReopenUnsolved(s);
}

void RedoEdit(ProgramState& s) {
  if (s.Edits.redo.empty()) return;
  EditStep step = std::move(s.Edits.redo.back());
  s.Edits.redo.pop_back();
  Put(s, step, true);
  s.Edits.undo.push_back(std::move(step));
  s.ConflictMarks.clear();
  s.WrongMarks.clear();
  NoteSolved(s);
}

}  // namespace melnoka
