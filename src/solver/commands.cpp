#include "solver/commands.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/colours.h"
#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/board_grid.h"
#include "solver/driver.h"

namespace melnoka {

void SolveAtOnce(ProgramState& s) {
  s.CancelRequested = false;
  s.port().ShowStatus("Solving...");
  const std::string numbersBefore = SaveNumbers(s);
  SolveGrid g;
  PrepareSolve(s, g);
  if (CheckGrid(g) == 99) {
    s.PausedSolveRunning = false;
    EndBusy(s);
    s.port().MessageOk("Solved already?");
    return;
  }
  const int result = s.CancelRequested ? -1 : SolveToEnd(g);
  // Only a solved grid stays on the board; any other result puts the numbers back.
  if (result == 99) StoreGrid(g, s);
  s.PausedSolveRunning = false;
  FinishSolve(s, result, numbersBefore);
}

void FinishSolve(ProgramState& s, int result, const std::string& numbersBefore) {
  EndBusy(s);
  if (result == 99) {
    RefreshBoard(s);
    s.port().ShowStatus("Solved");
    s.port().MessageOk("Done");
  } else if (result == 1) {
    RestoreNumbers(s, numbersBefore);
    s.port().MessageOk("This puzzle has multiple solutions");
  } else {
    RestoreNumbers(s, numbersBefore);
    s.port().MessageOk("This is not a valid puzzle");
  }
}

void VerifyBoard(ProgramState& s) {
  std::string message;
  const int cell = CheckExtremeSigns(s, message);
  if (cell != 99) {
    const Colour before = s.Cell[cell].BackColor;
    s.Cell[cell].BackColor = s.ErrorCellColour;
    s.port().MessageOk(message);
    s.Cell[cell].BackColor = before;
    return;
  }
  if (CheckBoard(s) == 99)
    s.port().MessageOk("Puzzle appears to have been solved");
  else
    s.port().MessageOk("Puzzle appears valid but solution not completed yet");
}

void CancelRun(ProgramState& s) {
  if (s.PausedSolveRunning) {
    s.PausedSolveRunning = false;
    // What the demonstration filled in goes; the player's own numbers and marks come back.
    for (int i = 0; i <= s.LastCell; ++i) {
      if (s.CellKind[i] != 1 || s.GivenValue[i] != 0) continue;
      s.CellText[i] = s.PlayerText[i];
      s.Cell[i].Caption.clear();
      ShowCell(s, i, s.PlayerText[i]);
    }
    ApplyCellColours(s);
    s.SolutionShown = false;
    s.port().ShowStatus("Interactive solve Cancelled");
    return;
  }
  s.PausedSolveRunning = false;
  s.CancelRequested = true;
}

bool Hint(ProgramState& s, int cell, std::string& text) {
  // A cell that holds its number needs no hint: a given, an entry, one character a file put
  // there, or a list narrowed to one digit. The player's marks are notes, which a hint may
  // still narrow, however few they are.
  const Place p = ShownPuzzle(s).places[static_cast<std::size_t>(cell)];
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
    s.port().ShowStatus("No need for a hint here");
    return false;
  }
  text = AllowedDigits(s, cell);
  return true;
}

void ShowSolution(ProgramState& s) {
  // A setting of the view: the board underneath stays as it is.
  s.SolutionShown = !s.SolutionShown;
  if (s.SolutionShown) s.port().ShowStatus("Solution");
}

void EndSolutionView(ProgramState& s) { s.SolutionShown = false; }

}  // namespace melnoka
