// Running the rules to a standstill and judging the grid; the solve commands and the
// demonstration's step display.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// -1 contradiction, 1 consistent but incomplete, 99 complete.
int CheckBoard(const ProgramState& s);
// Applies the rules pass after pass; -1 also when cancelled.
int RunSolver(ProgramState& s);

// One step of the demonstration: highlights the row and column (layout numbers, 0 for none),
// the target and the partner (-1 for none), shows message & ", new candidate: " & newText in
// the status line and waits for the resume signal; then takes the highlights away and shows
// newText on the target. Returns false, with nothing restored or shown, when the wait ended
// because the paused solve was cancelled.
bool ShowStep(ProgramState& s, const std::string& message, int target, int partner,
              const std::string& newText, int row = 0, int column = 0);

}  // namespace melnoka
