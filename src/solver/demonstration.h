// "Auto (with pause)": the steps are worked out before the first one is shown, then played one
// at a time. The window drives it: Next on the pause timer, the space bar or a mouse release;
// the timer runs while TimerWanted() says so (the pause interval is s.PauseIntervalMs, in milliseconds), a
// fresh interval for every step. s.PausedSolveRunning is set while it runs.
#pragma once

#include <cstddef>
#include <string>

#include "core/colours.h"
#include "core/program_state.h"
#include "solver/commands.h"
#include "solver/grid.h"

namespace melnoka {

class Demonstration {
 public:
  // Shows the start text and waits for the first signal (the timer is off until then).
  void Start(ProgramState& s);
  // The next signal: the solve is worked out and its first step shown; or the step on show is
  // applied (highlights off, the new candidates on its target) and the next one shown; after
  // the last step the solve ends with its message, as "Auto (no pause)" does.
  void Next(ProgramState& s);
  // The Cancel button: the demonstration ends where it is and the open cells get the player's
  // own numbers and marks back.
  void Cancel(ProgramState& s);
  // Another command ended the demonstration (a puzzle read in its middle): it stops where it
  // is and leaves the board alone.
  void Abandon();

  bool Running() const { return state_ != State::Idle; }
  // True while a step is on show: the pause timer runs.
  bool TimerWanted() const { return state_ == State::Showing; }
  // The step on show, or null.
  const SolveStep* Shown() const { return state_ == State::Showing ? &steps_[next_] : nullptr; }
  // The layout index of the shown step's target, -1 when none is shown.
  int ShownTarget(const ProgramState& s) const;

 private:
  enum class State { Idle, WaitingForStart, Showing };
  void Begin(ProgramState& s);
  void Show(ProgramState& s);
  void Highlight(ProgramState& s, const SolveStep& step, bool on) const;
  void Finish(ProgramState& s);

  State state_ = State::Idle;
  StepList steps_;
  std::size_t next_ = 0;
  int result_ = 0;
  SolveRun run_;  // the board at the start, put back unless solved
};

}  // namespace melnoka
