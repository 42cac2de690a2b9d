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

}  // namespace melnoka
