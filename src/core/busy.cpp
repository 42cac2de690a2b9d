#include "core/busy.h"

namespace melnoka {

void BusyPointer(ProgramState& s, bool busy) {
  s.BusyPointer = busy;
  s.port().SetBusyPointer(busy);
}

void BeginBusy(ProgramState& s, const std::string& text) {
  BusyPointer(s, true);
  if (!text.empty()) {
    s.BusyText = text;
    s.BusyOverlayVisible = true;
  }
}

void EndBusy(ProgramState& s) {
  BusyPointer(s, false);
  s.BusyOverlayVisible = false;
}

}  // namespace melnoka
