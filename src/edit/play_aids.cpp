/*
 * Checks a player's numbers against the solution and keeps pencil marks in line with the numbers
 * placed. The solver and the candidate search work on copies of the state, so the board itself is
 * not disturbed by them. Changes to marks go through PutPlace into an EditStep; the fill and clear
 * commands record theirs once at the end, while TakeDigitFromMarks adds to a step that its caller
 * records.
 */
#include "edit/play_aids.h"

#include <string>

#include "core/board.h"
#include "core/play.h"
#include "core/text.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/grid.h"

namespace melnoka {

namespace {

Place& PlaceAt(ProgramState& s, int i) { return s.Board.places[static_cast<std::size_t>(i)]; }

// The puzzle as posed: every number the player or the solver put in, every mark and list, gone.
ProgramState AsPosed(const ProgramState& s) {
  ProgramState posed = s;
  for (int i = 0; i <= posed.LastCell; ++i) {
    Place& p = PlaceAt(posed, i);
    // Signs and givens stay in the copy, since they are the puzzle; other number cells keep only
    // their solution character.
    if (posed.CellKind[i] != 1 || CountsAsGiven(p)) continue;
    Place open;
    open.solution = p.solution;
    p = open;
  }
  return posed;
}

// The digit of the solution at each number cell (row by row from 0), from the stored solution
// or else from the solver's; false when neither gives one for every cell.
bool SolutionDigits(const ProgramState& s, int (&digits)[81]) {
  const int n = s.GridSize;
  bool stored = true;
  for (int id = 0; id < n * n && stored; ++id) {
    const char c = s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))].solution;
    // On a 5 by 5 board only '1' to '5' pass. One other character drops the stored solution for
    // the whole grid, and the solver's digits then overwrite those already copied.
    if (c < '1' || c > '0' + n) stored = false;
    else digits[id] = c - '0';
  }
  if (stored) return true;
  ProgramState posed = AsPosed(s);
  SolveGrid g;
  PrepareSolve(posed, g);
  if (SolveToEnd(g) != 99) return false;
  for (int id = 0; id < n * n; ++id) {
    digits[id] = 0;
    // A cell is settled only when its set holds exactly one bit: 1u << 3, or 8, gives digit 3.
    // With two bits the digit stays 0 and the whole lookup fails.
    for (int d = 1; d <= n; ++d)
      if (g.set[id] == (1u << d)) digits[id] = d;
    if (digits[id] == 0) return false;
  }
  return true;
}

}  // namespace

void CheckNumbers(ProgramState& s) {
  // Cleared before the lookup, so a check that finds no solution leaves no old marks behind.
  s.WrongMarks.clear();
  int digits[81] = {};
  if (!SolutionDigits(s, digits)) {
    s.port().ShowStatus(MELNOKA_TEXT("Check", "There is no single solution to check against").English());
    return;
  }
  int placed = 0;
  for (int id = 0; id < s.GridSize * s.GridSize; ++id) {
    const int i = LayoutIndexOf(s, id);
    const Place& p = s.Board.places[static_cast<std::size_t>(i)];
    // Givens, mark lists and the solver's entries are skipped, and do not count as placed either.
    if (WhatShows(p) != Shows::Entry || p.entryBy != Whose::Player) continue;
    ++placed;
    if (p.entry != digits[id]) s.WrongMarks.push_back(i);
  }
  const int wrong = static_cast<int>(s.WrongMarks.size());
  if (placed == 0)
    s.port().ShowStatus(MELNOKA_TEXT("Check", "You have placed no numbers yet").English());
  else if (wrong == 0)
    s.port().ShowStatus(MELNOKA_TEXT("Check", "Your numbers are all right").English());
  else if (wrong == 1)
    s.port().ShowStatus(MELNOKA_TEXT("Check", "1 of your numbers is wrong").English());
  else
    s.port().ShowStatus(MELNOKA_TEXT_N("Check", "%n of your numbers are wrong").Counting(wrong).English());
}

void TakeDigitFromMarks(ProgramState& s, int i, int digit, EditStep& step) {
  if (!s.MarksFollowEntries || digit < 1 || digit > 9) return;
  const int L = s.LayoutSize, row = s.CellRow[i], col = s.CellCol[i];
  // Number cells sit at odd layout rows and columns, so steps of 2 pass over the signs. Each k
  // gives one cell of the row and one of the column; cell i turns up in both and is skipped.
  for (int k = 1; k <= L; k += 2)
    for (int j : {s.CellIndex[row][k], s.CellIndex[k][col]}) {
      if (j == i) continue;
      const Place& p = PlaceAt(s, j);
      if (!p.marks.has(digit)) continue;
      Place after = p;
      after.marks = p.marks.without(digit);
      PutPlace(s, j, after, step);
    }
}

void FillInAllMarks(ProgramState& s) {
  const ProgramState posed = [&s] {
    // Only the numbers count: the marks and lists on the board take nothing away.
    ProgramState numbers = s;
    for (int i = 0; i <= numbers.LastCell; ++i) {
      Place& p = PlaceAt(numbers, i);
      if (numbers.CellKind[i] != 1 || NumberOf(p) != 0 || CountsAsGiven(p)) continue;
      Place open;
      open.solution = p.solution;
      p = open;
    }
    return numbers;
  }();
  EditStep step;
  for (int i = 0; i <= s.LastCell; ++i) {
    const Place& p = PlaceAt(s, i);
    // Numbers, givens and foreign content are left alone. Other number cells start from an empty
    // Place, so an earlier list goes along with the old marks.
    if (s.CellKind[i] != 1 || NumberOf(p) != 0 || CountsAsGiven(p) || p.foreign) continue;
    Place after;
    after.solution = p.solution;
    after.marks = DigitSet::FromText(AllowedDigits(posed, i)) & DigitSet::UpTo(s.GridSize);
    // Cells whose marks come out the same stay out of the undo step.
    if (after != p) PutPlace(s, i, after, step);
  }
  RecordStep(s, std::move(step));
  s.WrongMarks.clear();
}

void ClearAllMarks(ProgramState& s) {
  EditStep step;
  for (int i = 0; i <= s.LastCell; ++i) {
    const Place& p = PlaceAt(s, i);
    if (s.CellKind[i] != 1 || p.marks.empty()) continue;
    // Starting from a full copy keeps whatever else the cell holds; only the marks go.
    Place after = p;
    after.marks = {};
    PutPlace(s, i, after, step);
  }
  RecordStep(s, std::move(step));
}

void ReopenUnsolved(ProgramState& s) {
  if (s.PlaySolvedAfter < 0 || BoardSolved(s)) return;
  // The clock goes on from the time it showed when it stopped.
  s.PlayStartedAt = s.Now() - s.PlaySolvedAfter;
  // Reset only after the start time was worked out from it: at 100000 with 60000 stored, the start
  // becomes 40000 and the clock resumes at 60000. The negative value also makes a second call
  // return at once.
  s.PlaySolvedAfter = -1;
  s.PlaySolvedBySolver = false;
  s.port().ShowStatus("");
}

}  // namespace melnoka
