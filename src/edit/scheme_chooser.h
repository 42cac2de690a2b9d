// The colour-scheme chooser of the main window and the cell colour option.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// "Color Scheme": shows the chooser in place of the position box, or hides it again.
void ToggleSchemeChooser(ProgramState& s);

// An entry chosen in the chooser: loads that scheme and colours the window with it.
void ChooseScheme(ProgramState& s, const std::string& entry);

// The confirmation button: closes the chooser.
void ConfirmScheme(ProgramState& s);

// "Set/Clear Cell Color": number cells get their own colour, or the board colour again.
void ToggleCellColour(ProgramState& s);

}  // namespace melnoka
