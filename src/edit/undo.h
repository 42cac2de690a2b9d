// Taking back the cell edits, newest first, and putting back what was taken back.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// The Undo button: puts the places of the newest step back as they were before it. The step
// can then be redone.
void UndoLastEdit(ProgramState& s);

// Edit > Redo: puts back the step Undo took back last, until the next change.
void RedoEdit(ProgramState& s);

}  // namespace melnoka
