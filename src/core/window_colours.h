// Colouring the main window from the current colour scheme.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// Records the scheme colours for the main window's components (title box, buttons, status
// line, frame, information labels, background), then colours the board cells.
void ApplySchemeToWindow(ProgramState& s);

}  // namespace melnoka
