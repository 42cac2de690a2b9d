// Taking back the cell edits of the context menus, newest first.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// The Undo button: puts the cell of the newest entry back as it was before that edit: its text,
// its given value and its label's font.
void UndoLastEdit(ProgramState& s);

}  // namespace melnoka
