#include "solver/demonstration.h"

#include <bit>

#include "core/busy.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/commands.h"

namespace melnoka {

void Demonstration::Start(ProgramState& s) {
  s.PausedSolveRunning = true;
  s.port().ShowStatus("Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs");
  if (s.PauseIntervalMs < 11) s.PauseIntervalMs = 4000;
  steps_.clear();
  next_ = 0;
  state_ = State::WaitingForStart;
}

void Demonstration::Next(ProgramState& s) {
  if (state_ != State::Idle && !s.PausedSolveRunning) {
    Abandon();
    return;
  }
  if (state_ == State::WaitingForStart) {
    Begin(s);
    return;
  }
  if (state_ != State::Showing) return;
  const SolveStep& step = steps_[next_];
  s.port().ShowStatus("");
  Highlight(s, step, false);
  const int target = LayoutIndexOf(s, step.target);
  ShowCell(s, target, step.newText);
  StoreCell(step.candidates, step.target, s);
  ++next_;
  if (next_ < steps_.size())
    Show(s);
  else
    Finish(s);
}

void Demonstration::Cancel(ProgramState& s) {
  if (state_ == State::Idle) return;
  Abandon();
  CancelRun(s);
}

void Demonstration::Abandon() {
  state_ = State::Idle;
  steps_.clear();
}

int Demonstration::ShownTarget(const ProgramState& s) const {
  const SolveStep* step = Shown();
  return step ? LayoutIndexOf(s, step->target) : -1;
}

// The start of "Auto (no pause)" on the board, with every step of the solve recorded.
void Demonstration::Begin(ProgramState& s) {
  s.CancelRequested = false;
  s.port().ShowStatus("Solving...");
  numbersBefore_ = SaveNumbers(s);
  SolveGrid g;
  PrepareSolve(s, g);
  if (CheckGrid(g) == 99) {
    state_ = State::Idle;
    s.PausedSolveRunning = false;
    EndBusy(s);
    s.port().MessageOk("Solved already?");
    return;
  }
  // The demonstration starts from full candidate lists on the board.
  for (int id = 0; id < g.N * g.N; ++id)
    if (std::popcount(static_cast<unsigned>(g.set[id])) > 1) ShowCell(s, LayoutIndexOf(s, id), s.AllDigits);
  steps_.clear();
  g.steps = &steps_;
  result_ = SolveToEnd(g, true);
  next_ = 0;
  if (steps_.empty()) {
    Finish(s);
    return;
  }
  Show(s);
}

void Demonstration::Show(ProgramState& s) {
  state_ = State::Showing;
  const SolveStep& step = steps_[next_];
  Highlight(s, step, true);
  s.port().ShowStatus(step.message + ", new candidate: " + step.newText);
}

void Demonstration::Highlight(ProgramState& s, const SolveStep& step, bool on) const {
  const int L = s.LayoutSize;
  const Colour line = on ? s.StepLineColour : s.NumberCellColour;
  if (step.row > 0)
    for (int c = 1; c <= L; c += 2) s.Cell[s.CellIndex[step.row][c]].BackColor = line;
  if (step.column > 0)
    for (int r = 1; r <= L; r += 2) s.Cell[s.CellIndex[r][step.column]].BackColor = line;
  s.Cell[LayoutIndexOf(s, step.target)].BackColor = on ? s.StepCellColour : s.NumberCellColour;
  if (step.partner >= 0) s.Cell[LayoutIndexOf(s, step.partner)].BackColor = line;
}

void Demonstration::Finish(ProgramState& s) {
  state_ = State::Idle;
  steps_.clear();
  s.PausedSolveRunning = false;
  FinishSolve(s, result_, numbersBefore_);
}

}  // namespace melnoka
