// Moving through the current puzzle file: the five arrow buttons (which set the pause while a
// solve with pauses runs), Enter in the position box, and the overview window's request.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// A mouse button released over navigation button `index`: 0 previous, 1 first, 2 next, 3 last, 4 random.
void OnNavigationButton(ProgramState& s, int index);

// A key typed into the position box, which holds the position typed; only Enter (13) acts.
void OnPuzzleNumberKey(ProgramState& s, int keyAscii, std::int32_t typed);

// Shows the puzzle at `position` that the overview window picked; false when the user kept the
// changed board instead.
bool ShowPickedPuzzle(ProgramState& s, std::int32_t position);

}  // namespace melnoka
