#include "edit/cell_edit.h"


#include "core/board.h"
#include "core/colours.h"
#include "core/play.h"
#include "core/text_value.h"
#include "edit/play_aids.h"
#include "solver/candidates.h"
#include "solver/commands.h"

namespace melnoka {

namespace {

bool IsKind(const ProgramState& s, CellId c, int kind) {
  return c.value() >= 0 && c.value() <= s.LastCell && s.CellKind[c.value()] == kind;
}

// What a number cell holds once `digits` go in. While the puzzle is edited a digit becomes a
// given (and a hint's list stays, counted as the puzzle's); while it is played the digit or the
// list is the player's and the puzzle stays as posed.
Place NumberPlace(const ProgramState& s, const Place& before, DigitSet digits) {
  Place p;
  p.solution = before.solution;
  if (digits.empty()) return p;
  const bool one = digits.size() == 1;
  int digit = 0;
  for (int d = 1; d <= 9 && one; ++d)
    if (digits.has(d)) digit = d;
  if (s.EditingPuzzle) {
    if (one) {
      p.given = static_cast<std::uint8_t>(digit);
    } else {
      p.candidates = digits;
      p.candidatesBy = Whose::Given;
    }
  } else if (one) {
    p.entry = static_cast<std::uint8_t>(digit);
    p.entryBy = Whose::Player;
  } else {
    p.marks = digits;
  }
  return p;
}

// While the puzzle is edited the information line counts its signs and givens as they are.
void CountThePuzzle(ProgramState& s) {
  if (!s.EditingPuzzle) return;
  std::int32_t signs = 0, givens = 0;
  for (int i = 0; i <= s.LastCell; ++i) {
    const Place& p = s.Board.places[static_cast<std::size_t>(i)];
    if (s.CellKind[i] == 1) givens += GivenDigitOf(p) > 0;
    if (s.CellKind[i] == 2 || s.CellKind[i] == 3) signs += p.sign != Sign::None;
  }
  s.ConstraintTotal = s.Board.signCount = signs;
  s.ClueTotal = s.Board.givenCount = givens;
  s.port().ShowPuzzleInfo(s.GridSize, signs, givens);
}

void ApplyToNumberCell(ProgramState& s, int i, const Place& after) {
  EditStep step;
  PutPlace(s, i, after, step);
  // A number placed is no longer a possibility elsewhere in its row and column.
  const Shows shows = WhatShows(after);
  if (shows == Shows::Given || shows == Shows::Entry)
    TakeDigitFromMarks(s, i, shows == Shows::Given ? after.given : after.entry, step);
  RecordStep(s, std::move(step));
  // The entry went in: what the status line said of an earlier one is over.
  s.port().ShowStatus("");
  s.ConflictMarks.clear();
  CountThePuzzle(s);
  s.WrongMarks.clear();
  NoteSolved(s);
}

void ApplyToSignCell(ProgramState& s, int i, Sign sign) {
  Place after;
  after.solution = s.Board.places[static_cast<std::size_t>(i)].solution;
  after.sign = sign;
  EditStep step;
  PutPlace(s, i, after, step);
  RecordStep(s, std::move(step));
  CountThePuzzle(s);
}

// The checks every cell command makes first: the place's kind, the lock of a played puzzle.
// An edit acts on the puzzle, never on the solution laid over it.
bool MayEdit(ProgramState& s, CellId c, int kind) {
  if (!IsKind(s, c, kind) || RefuseLockedCell(s, c.value())) return false;
  EndSolutionView(s);
  return true;
}

}  // namespace

CellMenu CellMenuFor(const ProgramState& s, int index) {
  if (index < 0 || index > s.LastCell) return CellMenu::None;
  switch (KindOfCell(s, index)) {
    case PlaceKind::Number: return CellMenu::Number;
    case PlaceKind::AcrossSign: return CellMenu::Horizontal;
    case PlaceKind::DownSign: return CellMenu::Vertical;
    case PlaceKind::Corner: break;
  }
  return CellMenu::None;
}

void DescribeCell(ProgramState& s, int index) {
  if (s.PausedSolveRunning) return;
  // What the cell shows: the solution while it is laid over the board.
  const bool number = index >= 0 && index <= s.LastCell && s.CellKind[index] == 1;
  const std::string shown = number ? TextShownAt(s, index) : std::string();
  if (shown.empty()) {
    s.port().ShowStatus("");
    return;
  }
  s.port().ShowStatus(MELNOKA_TEXT("Edit", "Row=%1, Col=%2, Candidates= %3")
                          .Arg(WithBlank((s.CellRow[index] + 1) / 2))
                          .Arg(WithBlank((s.CellCol[index] + 1) / 2))
                          .Arg(shown));
}

void ClearCell(ProgramState& s, CellId c) {
  if (IsKind(s, c, 1)) {
    if (!MayEdit(s, c, 1)) return;
    ApplyToNumberCell(s, c.value(), NumberPlace(s, s.Board.places[static_cast<std::size_t>(c.value())], {}));
  } else if (IsKind(s, c, 2) || IsKind(s, c, 3)) {
    if (!MayEdit(s, c, s.CellKind[c.value()])) return;
    ApplyToSignCell(s, c.value(), Sign::None);
  }
}

void EnterDigit(ProgramState& s, CellId c, int digit) {
  if (digit < 1 || digit > s.GridSize) return;  // not offered on this board
  if (!MayEdit(s, c, 1)) return;
  const int i = c.value();
  const std::string text(1, static_cast<char>('0' + digit));
  // A digit typed over the cell's own number or marks replaces them: the check looks at the
  // cell as if it were empty.
  Place& place = s.Board.places[static_cast<std::size_t>(i)];
  const Place held = place;
  place = Place{};
  place.solution = held.solution;
  const std::string allowed = AllowedDigits(s, i);
  place = held;
  if (allowed.find(text) == std::string::npos) {
    s.port().ShowStatus(MELNOKA_TEXT("Edit", "Invalid entry"));
    s.ConflictMarks = ConflictsOf(s, i, digit);
    return;
  }
  ApplyToNumberCell(s, i, NumberPlace(s, s.Board.places[static_cast<std::size_t>(i)], DigitSet::Of(digit)));
}

void HintCell(ProgramState& s, CellId c) {
  if (!MayEdit(s, c, 1)) return;
  const int i = c.value();
  std::string hint;
  if (!Hint(s, i, hint)) return;
  ApplyToNumberCell(s, i, NumberPlace(s, s.Board.places[static_cast<std::size_t>(i)], DigitSet::FromText(hint)));
}

void ToggleMark(ProgramState& s, CellId c, int digit) {
  if (digit < 1 || digit > s.GridSize) return;
  if (!MayEdit(s, c, 1)) return;
  const int i = c.value();
  const Place before = s.Board.places[static_cast<std::size_t>(i)];
  // The marks start from what the cell shows: its list, or its one digit.
  const DigitSet shown = DigitSet::FromText(PlaceText(before, PlaceKind::Number));
  Place after;
  after.solution = before.solution;
  // Marks are the player's, never a given, not even while the puzzle is edited.
  after.marks = (shown & DigitSet::UpTo(s.GridSize)).toggled(digit);
  ApplyToNumberCell(s, i, after);
}

void SetSign(ProgramState& s, CellId c, Sign sign) {
  const int kind = sign == Sign::Less || sign == Sign::Greater ? 2 : 3;
  if (sign == Sign::None) return ClearCell(s, c);
  if (!MayEdit(s, c, kind)) return;
  if (CheckSignPlacement(s, c.value(), std::string(1, SignChar(sign))) != 0) return;
  ApplyToSignCell(s, c.value(), sign);
}

void ClearNumbers(ProgramState& s) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Edit", "Clear All Numbers?"))) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  // The player's own numbers and marks stay: only what the solver filled in goes.
  for (int i = 0; i <= s.LastCell; ++i) {
    Place& p = s.Board.places[static_cast<std::size_t>(i)];
    if (s.CellKind[i] != 1 || CountsAsGiven(p)) continue;
    if (p.entry && p.entryBy == Whose::Solver) p.entry = 0;
    if (p.candidatesBy == Whose::Solver) p.candidates = {};
    if (p.foreign) {
      const char solution = p.solution;
      p = Place{};
      p.solution = solution;
    }
  }
  s.SolutionShown = false;
  s.port().ShowStatus("");
}

void ClearConstraints(ProgramState& s) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Edit", "Clear All Constraints?"))) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 2 || s.CellKind[i] == 3) {
      Place& p = s.Board.places[static_cast<std::size_t>(i)];
      const char solution = p.solution;
      p = Place{};
      p.solution = solution;
    }
  }
  s.SolutionShown = false;
  s.port().ShowStatus("");
}

void ClearGrid(ProgramState& s) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Edit", "Clear Entire Grid?"))) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  for (int i = 0; i <= s.LastCell; ++i) {
    Place& p = s.Board.places[static_cast<std::size_t>(i)];
    const char solution = p.solution;
    p = Place{};
    p.solution = solution;
  }
  s.SolutionShown = false;
  StartEditing(s);
  ApplyCellColours(s);
  s.port().ShowStatus("");
}

void NewGrid(ProgramState& s, int item) {
  if (item < 0 || item > 6) return;
  if (!MayReplaceBoard(s)) return;
  EndSolutionView(s);
  s.GridSize = item + 3;
  BuildBoard(s);
  // A fresh board: no title, no place in the file, every sign allowed, counts from nothing.
  s.Board.title.clear();
  s.Board.headerNumber = 0;
  s.Board.headerRead = false;
  StartEditing(s);
  // The edits recorded so far were made on the board that is gone.
  ClearUndoList(s);
  s.ConstraintTotal = s.ClueTotal = 0;
  s.Board.signCount = 0;
  s.Board.givenCount = 0;
  s.port().ShowPuzzleInfo(s.GridSize, 0, 0);
  s.port().ShowNoPosition();
}

}  // namespace melnoka
