// Running the rules on the board to a standstill and judging the grid.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// -1 contradiction, 1 consistent but incomplete, 99 complete; the relations are those of the
// last preparation.
int CheckBoard(const ProgramState& s);
// Applies the rules pass after pass to the prepared board and writes the result back; -1 also
// when s.CancelRequested is set.
int RunSolver(ProgramState& s);

}  // namespace melnoka
