// Taking back the cell edits of the context menus, newest first.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// The Undo button: puts the text recorded by the newest entry back into its cell.
void UndoMan_MouseUp(ProgramState& s);

}  // namespace melnoka
