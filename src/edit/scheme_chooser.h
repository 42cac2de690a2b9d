// What the colour-scheme chooser of the main window and the cell colour option do.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// An entry chosen in the chooser: loads that scheme and colours the window with it.
void ChooseScheme(ProgramState& s, const std::string& entry);

// "Set/Clear Cell Color": number cells get their own colour, or the board colour again.
void ToggleCellColour(ProgramState& s);

}  // namespace melnoka
