// The busy state of long commands: the hourglass pointer and the busy overlay.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

// Hourglass pointer on; the overlay shows text (no overlay when text is empty).
void BeginBusy(ProgramState& s, const std::string& text = "");
void BeginBusy(ProgramState& s, const Text& text);
// The normal pointer back and the overlay hidden.
void EndBusy(ProgramState& s);
// The hourglass alone, without the overlay.
void BusyPointer(ProgramState& s, bool busy);

}  // namespace melnoka
