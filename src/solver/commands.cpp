/*
 * Runs the commands that solve, check, hint and show solutions on the board in ProgramState, and
 * reports through s.port(). A solve by the rules follows the path in SolveAtOnce: OpenSolveRun
 * copies the board and builds the grid, SolveToEnd works on the grid alone, and FinishSolve
 * records the change for Undo or puts the number cells back from the copy. A solved grid must be
 * on the board before FinishSolve runs, since the undo step is the difference between copy and
 * board. Completing by search and marking two solutions start from a Rating instead, and change
 * cells or highlights only once its solution count fits.
 */
#include "solver/commands.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/colours.h"
#include "core/play.h"
#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/board_grid.h"
#include "solver/difficulty.h"
#include "solver/driver.h"

namespace melnoka {

bool OpenSolveRun(ProgramState& s, SolveRun& run, SolveGrid& g) {
  // A request left over from an earlier run would stop this one at once, as SolveAtOnce reads the
  // flag right after the grid is ready.
  s.CancelRequested = false;
  s.port().ShowStatus(MELNOKA_TEXT("Solver", "Solving..."));
  run.numbersBefore = s.Board;
  PrepareSolve(s, g);
  // With a complete grid the run is closed here, busy state included, so the caller just returns
  // and does not go on to FinishSolve.
  if (CheckGrid(g) != 99) return true;
  s.PausedSolveRunning = false;
  EndBusy(s);
  s.port().MessageOk(MELNOKA_TEXT("Solver", "Solved already?"));
  return false;
}

void SolveAtOnce(ProgramState& s) {
  SolveRun run;
  SolveGrid g;
  if (!OpenSolveRun(s, run, g)) return;
  const int result = s.CancelRequested ? -1 : SolveToEnd(g);
  // Only a solved grid stays on the board; any other result puts the numbers back.
  if (result == 99) StoreGrid(g, s);
  s.PausedSolveRunning = false;
  FinishSolve(s, result, run);
}

namespace {

// The places the solve changed, before and after, as one step for Undo.
void RecordSolve(ProgramState& s, const SolveRun& run) {
  if (!s.Edits.kept) return;
  EditStep step;
  // Only number cells are compared: a solve writes no sign places.
  for (int id = 0; id < s.GridSize * s.GridSize; ++id) {
    const int i = LayoutIndexOf(s, id);
    const Place& before = run.numbersBefore.places[static_cast<std::size_t>(i)];
    const Place& after = s.Board.places[static_cast<std::size_t>(i)];
    if (after == before) continue;
    step.push_back({CellId(i), before, after});
  }
  RecordStep(s, std::move(step));
}

}  // namespace

// Result 99 expects the solved digits on the board already; with any other result the number cells
// are overwritten from the copy in `run`.
void FinishSolve(ProgramState& s, int result, const SolveRun& run) {
  EndBusy(s);
  if (result == 99) {
    RecordSolve(s, run);
    // The clock stops on the solved board; an Undo sets it going again.
    if (!s.EditingPuzzle && s.PlaySolvedAfter < 0) {
      // A negative PlaySolvedAfter means the clock still runs, so solving again keeps the first
      // time. Started at 1000 and solved at 61000, it becomes 60000, in the units of Now().
      s.PlaySolvedAfter = s.Now() - s.PlayStartedAt;
      s.PlaySolvedBySolver = true;
    }
    s.WrongMarks.clear();
    s.port().ShowStatus(MELNOKA_TEXT("Solver", "Solved"));
    s.port().MessageOk(MELNOKA_TEXT("Solver", "Done"));
  } else if (result == 1) {
    RestoreNumbers(s, run.numbersBefore);
    if (s.SaysWhyRulesStop) {
      // The search tells what the rules left open: one solution, more, or none.
      const Rating r = RatePuzzle(run.numbersBefore, GridView::AsShown);
      if (r.solutions.count == 1) s.port().ShowStatus(MELNOKA_TEXT("Solver", "Solve > Complete by Search fills it in"));
      s.port().MessageOk(StallMessage(r));
    } else {
      s.port().MessageOk(MELNOKA_TEXT("Solver", "This puzzle has multiple solutions"));
    }
  } else {
    RestoreNumbers(s, run.numbersBefore);
    s.port().MessageOk(MELNOKA_TEXT("Solver", "This is not a valid puzzle"));
  }
}

// Goes from the most specific finding to the most general and stops at the first one, so a single
// message appears. The highlights it sets are put back after the message.
void VerifyBoard(ProgramState& s) {
  Text message;
  const int cell = CheckExtremeSigns(s, message);
  if (cell != 99) {
    const Highlight before = s.Highlights[static_cast<std::size_t>(cell)];
    s.Highlights[static_cast<std::size_t>(cell)] = Highlight::Error;
    s.port().MessageOk(message);
    s.Highlights[static_cast<std::size_t>(cell)] = before;
    return;
  }
  // A digit twice in a row or a column: both cells marked while the message is up.
  RepeatedDigit twice;
  if (FindRepeatedDigit(s, twice)) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const Highlight first = s.Highlights[at(twice.first)], second = s.Highlights[at(twice.second)];
    s.Highlights[at(twice.first)] = s.Highlights[at(twice.second)] = Highlight::Error;
    // Number cells sit on the odd layout rows and columns, with signs between them: layout row 7
    // is row (7 + 1) / 2 = 4 for the player.
    const int line = twice.inRow ? (s.CellRow[twice.first] + 1) / 2 : (s.CellCol[twice.first] + 1) / 2;
    s.port().MessageOk(twice.inRow ? MELNOKA_TEXT("Verify", "The digit %1 is twice in row %2")
                                         .Arg(std::to_string(twice.digit))
                                         .Arg(std::to_string(line))
                                   : MELNOKA_TEXT("Verify", "The digit %1 is twice in column %2")
                                         .Arg(std::to_string(twice.digit))
                                         .Arg(std::to_string(line)));
    s.Highlights[at(twice.first)] = first;
    s.Highlights[at(twice.second)] = second;
    return;
  }
  if (CheckBoard(s) == 99)
    s.port().MessageOk(MELNOKA_TEXT("Solver", "Puzzle appears to have been solved"));
  else
    s.port().MessageOk(MELNOKA_TEXT("Solver", "Puzzle appears valid but solution not completed yet"));
}

// A paused demonstration is undone right here. Otherwise only the flag is raised, and the running
// command has to look at it.
void CancelRun(ProgramState& s) {
  if (s.PausedSolveRunning) {
    s.PausedSolveRunning = false;
    // What the demonstration filled in goes; the player's own numbers and marks come back.
    for (int i = 0; i <= s.LastCell; ++i) {
      Place& p = s.Board.places[static_cast<std::size_t>(i)];
      if (s.CellKind[i] != 1 || CountsAsGiven(p)) continue;
      Place players;
      // The stored solution is carried over because the whole place is replaced below.
      players.solution = p.solution;
      if (p.entry && p.entryBy == Whose::Player && !p.foreign) players.entry = p.entry;
      // PutSolversDigits leaves the marks of an open cell in place under its list, so they can
      // still be recovered: with marks 2, 5, 7 under the solver's list 2, 7, the list goes and the
      // three marks show again.
      if (!players.entry && !p.foreign) players.marks = p.marks;
      p = players;
    }
    ApplyCellColours(s);
    s.SolutionShown = false;
    s.port().ShowStatus(MELNOKA_TEXT("Solver", "Interactive solve Cancelled"));
    return;
  }
  s.PausedSolveRunning = false;
  s.CancelRequested = true;
}

// `cell` is a layout index and must be in range, as it is used unchecked. On false, `text` keeps
// what it had.
bool Hint(ProgramState& s, int cell, std::string& text) {
  // A cell that holds its number needs no hint: a given, an entry, one character a file put
  // there, or a list narrowed to one digit. The player's marks are notes, which a hint may
  // still narrow, however few they are.
  const Place& p = s.Board.places[static_cast<std::size_t>(cell)];
  bool holdsNumber = false;
  switch (WhatShows(p)) {
    case Shows::Given:
    case Shows::Entry:
      holdsNumber = true;
      break;
    case Shows::Foreign:
      holdsNumber = p.foreign != ' ';
      break;
    case Shows::Candidates:
      holdsNumber = p.candidates.size() == 1;
      break;
    case Shows::Marks:
    case Shows::Nothing:
      break;
  }
  if (holdsNumber) {
    s.port().ShowStatus(MELNOKA_TEXT("Solver", "No need for a hint here"));
    return false;
  }
  // In a 5x5 puzzle, an empty cell with a 2 in its row and "<" on its left starts from 12345,
  // loses the 2, then the 1 as the larger side, and gives 345. If nothing remains, the cell's own
  // text comes back.
  text = AllowedDigits(s, cell);
  return true;
}

void ShowSolution(ProgramState& s) {
  // A setting of the view: the board underneath stays as it is.
  s.SolutionShown = !s.SolutionShown;
  // "Solution" says what the board shows: it goes when the solution does.
  if (s.SolutionShown)
    s.port().ShowStatus(MELNOKA_TEXT("Solver", "Solution"));
  else
    s.port().ShowStatus("");
}

void EndSolutionView(ProgramState& s) {
  // Without this return, a status line that belongs to another command would be wiped.
  if (!s.SolutionShown) return;
  s.SolutionShown = false;
  s.port().ShowStatus("");
}

// The difficulty is read only when there is exactly one solution.
Text StallMessage(const Rating& r) {
  if (r.solutions.count == 0) return MELNOKA_TEXT("Solve", "This puzzle has no solution");
  if (r.solutions.count >= 2) return MELNOKA_TEXT("Solve", "This puzzle has 2 or more solutions");
  return MELNOKA_TEXT("Solve", "The rules stop here; the puzzle has one solution (difficulty %1)")
      .Arg(DifficultyName(r.difficulty));
}

Text RatingLine(const Rating& r, bool editing) {
  if (r.solutions.count == 0) return MELNOKA_TEXT("Rating", "no solution");
  if (r.solutions.count >= 2)
    return editing ? MELNOKA_TEXT("Rating", "2 or more solutions") : MELNOKA_TEXT("Rating", "2+ solutions");
  if (editing) return MELNOKA_TEXT("Rating", "one solution · %1").Arg(DifficultyName(r.difficulty));
  return Text("", "%1").Arg(DifficultyName(r.difficulty));
}

void CompleteBySearch(ProgramState& s) {
  EndSolutionView(s);
  SolveRun run;
  run.numbersBefore = s.Board;
  // Nothing has been written to the board yet, so a refusal has nothing to restore.
  const Rating r = RatePuzzle(s.Board, GridView::AsShown);
  if (r.solutions.count != 1) {
    s.port().MessageOk(StallMessage(r));
    return;
  }
  const int n = s.GridSize;
  // Solutions are indexed by grid id, row by row, not by layout index: with N = 5, id 7 is the
  // cell at layout row 3, column 5.
  for (int id = 0; id < n * n; ++id)
    PutSolversDigits(s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))], DigitSet::Of(r.solutions.first[id]));
  ApplyCellColours(s);
  RecordSolve(s, run);
  s.port().ShowStatus("Solved");
  s.port().MessageOk("Done");
}

// On true the marks stay after the return, until UnmarkTwoSolutions is called.
bool MarkTwoSolutions(ProgramState& s) {
  EndSolutionView(s);
  const Rating r = RatePuzzle(s.Board, GridView::AsPosed);
  if (r.solutions.count < 2) {
    s.port().MessageOk(r.solutions.count == 1 ? MELNOKA_TEXT("Solve", "This puzzle has one solution")
                                              : MELNOKA_TEXT("Solve", "This puzzle has no solution"));
    return false;
  }
  for (int id : r.solutions.Differences())
    s.Highlights[static_cast<std::size_t>(LayoutIndexOf(s, id))] = Highlight::Error;
  s.port().ShowStatus("Two solutions differ in the marked cells");
  return true;
}

// Clears every Error highlight, whoever set it. MarkTwoSolutions saves no earlier highlights, so a
// marked cell goes back to None and not to what it had.
void UnmarkTwoSolutions(ProgramState& s) {
  for (Highlight& h : s.Highlights)
    if (h == Highlight::Error) h = Highlight::None;
}

}  // namespace melnoka
