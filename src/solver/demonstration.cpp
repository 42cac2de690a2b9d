/*
 * Plays a solve back one step per signal. Begin runs the whole solve on a separate grid and
 * records it in steps_; each later Next clears the highlights, stores the shown step's candidates
 * on the board and shows the following one. While state_ is Showing, next_ must index a recorded
 * step. After the last one, Finish hands the result_ and run_ kept since Begin to FinishSolve.
 */
#include "solver/demonstration.h"

#include <bit>

#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/commands.h"

namespace melnoka {

void Demonstration::Start(ProgramState& s) {
  s.PausedSolveRunning = true;
  s.port().ShowStatus(
      MELNOKA_TEXT("Solver", "Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs"));
  // An interval under 11 ms becomes 4000, the 4 secs the status text names; 11 itself is kept.
  if (s.PauseIntervalMs < 11) s.PauseIntervalMs = 4000;
  steps_.clear();
  next_ = 0;
  state_ = State::WaitingForStart;
}

void Demonstration::Next(ProgramState& s) {
  // The flag cleared from outside during a run means the run is over: the recorded steps are
  // dropped and the board stays as it is.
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
  SolveGrid g;
  if (!OpenSolveRun(s, run_, g)) {
    state_ = State::Idle;
    return;
  }
  // The demonstration starts from full candidate lists on the board.
  for (int id = 0; id < g.N * g.N; ++id)
    if (std::popcount(static_cast<unsigned>(g.set[id])) > 1) StoreCell(AllDigitsOf(g.N), id, s);
  steps_.clear();
  g.steps = &steps_;
  result_ = SolveToEnd(g, true);
  next_ = 0;
  // Show reads steps_[0], so a solve that recorded nothing goes straight to its result.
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
  s.port().ShowStatus(step.message);
}

void Demonstration::Highlight(ProgramState& s, const SolveStep& step, bool on) const {
  using Mark = ::melnoka::Highlight;
  const int L = s.LayoutSize;
  auto mark = [&s](int i, Mark m) { s.Highlights[static_cast<std::size_t>(i)] = m; };
  const Mark line = on ? Mark::StepLine : Mark::None;
  // Number cells sit at odd layout positions: with L = 17 the stride of 2 marks 1, 3, ..., 17,
  // nine cells, and skips the signs between.
  if (step.row > 0)
    for (int c = 1; c <= L; c += 2) mark(s.CellIndex[step.row][c], line);
  if (step.column > 0)
    for (int r = 1; r <= L; r += 2) mark(s.CellIndex[r][step.column], line);
  // Marked after the line, which can contain the target, so that the target's own mark wins.
  mark(LayoutIndexOf(s, step.target), on ? Mark::StepTarget : Mark::None);
  if (step.partner >= 0) mark(LayoutIndexOf(s, step.partner), on ? Mark::StepPartner : Mark::None);
}

void Demonstration::Finish(ProgramState& s) {
  state_ = State::Idle;
  steps_.clear();
  s.PausedSolveRunning = false;
  if (result_ == 99) {
    // Every cell the steps did not reach holds its one digit already: it shows as the solver's.
    SolveGrid g;
    LoadGrid(s, g);
    StoreGrid(g, s);
  }
  FinishSolve(s, result_, run_);
}

}  // namespace melnoka
