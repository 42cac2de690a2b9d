#include "solver/commands.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/colours.h"
#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/driver.h"

namespace melnoka {

void SolveAtOnce(ProgramState& s) {
  s.SolveInterrupted = false;
  s.CancelRequested = false;
  s.StatusLine = "Solving...";
  s.SavedNumbers = SaveNumbers(s);
  PrepareSolve(s);
  if (CheckBoard(s) == 99) {
    s.PausedSolveRunning = false;
    EndBusy(s);
    s.port().MessageOk("Solved already?");
    return;
  }
  if (s.PausedSolveRunning) {
    // The demonstration starts from full candidate lists on the board.
    const int L = s.LayoutSize;
    for (int r = 1; r <= L; r += 2)
      for (int c = 1; c <= L; c += 2) {
        const int x = s.CellIndex[r][c];
        if (s.CellText[x].size() > 1) ShowCell(s, x, s.AllDigits);
      }
  }
  const int result = RunSolver(s);
  EndBusy(s);
  if (s.SolveInterrupted) {
    // Cancel ended the demonstration and left the board as it wants it: no restore, no box.
    s.SolveInterrupted = false;
    return;
  }
  if (result == 99) {
    RefreshBoard(s);
    s.StatusLine = "Solved";
    s.port().MessageOk("Done");
  } else if (result == 1) {
    RestoreNumbers(s, s.SavedNumbers);
    s.port().MessageOk("This puzzle has multiple solutions");
  } else {
    RestoreNumbers(s, s.SavedNumbers);
    s.port().MessageOk("This is not a valid puzzle");
  }
}

void SolveWithPauses(ProgramState& s) {
  s.SolveInterrupted = false;
  s.PausedSolveRunning = true;
  s.StatusLine = "Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs";
  if (s.PauseTimer.Interval < 11) s.PauseTimer.Interval = 4000;
  // The timer is off: the first step waits for the user.
  s.ResumeSignal = false;
  s.PauseTimer.Enabled = false;
  while (!s.ResumeSignal && s.PausedSolveRunning && !s.SolveInterrupted) s.port().WaitForEvents();
  if (!s.PausedSolveRunning || s.SolveInterrupted) {
    s.SolveInterrupted = false;
    return;
  }
  s.PauseTimer.Enabled = true;
  SolveAtOnce(s);
}

void OnPauseTimer(ProgramState& s) {
  s.ResumeSignal = true;
  s.PauseTimer.Enabled = false;
}

bool ResumeRequested(ProgramState& s) {
  if (!s.PausedSolveRunning) return false;
  s.ResumeSignal = true;
  return true;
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
    s.PauseTimer.Enabled = false;
    s.PausedSolveRunning = false;
    s.ResumeSignal = false;
    s.SolveInterrupted = true;  // the demonstration stops where it waits
    // What the demonstration filled in goes; the player's own numbers and marks come back.
    for (int i = 0; i <= s.LastCell; ++i) {
      if (s.CellKind[i] != 1 || s.GivenValue[i] != 0) continue;
      s.CellText[i] = s.PlayerText[i];
      s.Cell[i].Caption.clear();
      ShowCell(s, i, s.PlayerText[i]);
    }
    ApplyCellColours(s);
    s.SolutionShown = false;
    s.StatusLine = "Interactive solve Cancelled";
    return;
  }
  s.PausedSolveRunning = false;
  if (s.StatusLine == "Canceling...") {
    s.StatusLine.clear();
    return;
  }
  s.CancelRequested = true;
  s.port().DoEvents();
}

bool Hint(ProgramState& s, int cell, std::string& text) {
  if (Trim(s.Cell[cell].Caption).size() == 1) {
    s.StatusLine = "No need for a hint here";
    return false;
  }
  text = AllowedDigits(s, cell);
  return true;
}

void ShowSolution(ProgramState& s) {
  // A setting of the view: the board underneath stays as it is.
  s.SolutionShown = !s.SolutionShown;
  if (s.SolutionShown) s.StatusLine = "Solution";
}

void EndSolutionView(ProgramState& s) { s.SolutionShown = false; }

}  // namespace melnoka
