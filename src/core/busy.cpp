/*
 * Switches the busy pointer and overlay through the state's port; calls are not counted, so one
 * EndBusy ends them all.
 */
#include "core/busy.h"

namespace melnoka {

void BusyPointer(ProgramState& s, bool busy) { s.port().SetBusyPointer(busy); }

void BeginBusy(ProgramState& s, const std::string& text) {
  BusyPointer(s, true);
  if (!text.empty()) {
    // Set first, so the overlay does not appear with an earlier text.
    s.port().SetBusyText(text);
    s.port().ShowBusyOverlay(true);
  }
}

void BeginBusy(ProgramState& s, const Text& text) {
  BusyPointer(s, true);
  if (!text.Empty()) {
    s.port().SetBusyText(text);
    s.port().ShowBusyOverlay(true);
  }
}

void EndBusy(ProgramState& s) {
  BusyPointer(s, false);
  s.port().ShowBusyOverlay(false);
}

}  // namespace melnoka
