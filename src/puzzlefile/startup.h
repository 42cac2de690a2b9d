// What the program does when it starts and when the user leaves through Exit, as far as it is
// not window work.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// The start-up sequence: fixed values, the configuration, the colour scheme, the 4 x 4 board,
// the puzzle shown last (s.ShownLast, from the progress store) or puzzle 1 of the remembered
// puzzle file, and the scheme chooser's entries. Uses s.AppPath when
// set, else the per-user data folder.
void StartUp(ProgramState& s);

// Puts the files that ship with the program (found in dataDir) into the data folder appPath:
// the colour list and the sample puzzles when they are missing, and the help page whenever the
// copy there is not the shipped one. The help page is the program's own: whatever stands under
// its name that is not a regular file (a link, a named pipe, a device) is replaced as a missing
// copy would be, without being read, and a link's target is never written. A folder that holds
// none of the program's files (a first start) gets the default configuration too.
void CopyShippedFiles(const std::string& dataDir, const std::string& appPath);

// Exit: asks "Exit?"; on Yes writes the configuration and returns true (the window then closes
// everything). False when the user said No.
bool ExitCommand(ProgramState& s);

}  // namespace melnoka
