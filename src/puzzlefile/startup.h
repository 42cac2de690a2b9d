// What the program does when it starts and when the user leaves through Exit, as far as it is
// not window work.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// The start-up sequence: fixed values, the configuration, the colour scheme, the 4 x 4 board,
// puzzle 1 of the remembered puzzle file, and the scheme chooser's entries. Uses s.AppPath when
// set, else the per-user data folder.
void StartUp(ProgramState& s);

// Exit: asks "Exit?"; on Yes writes the configuration and returns true (the window then closes
// everything). False when the user said No.
bool ExitCommand(ProgramState& s);

}  // namespace melnoka
