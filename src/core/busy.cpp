#include "core/busy.h"

namespace melnoka {

void BusyPointer(ProgramState& s, bool busy) {
  s.BusyPointer = busy;
  s.port().SetBusyPointer(busy);
}

void BeginBusy(ProgramState& s, const std::string& text) {
  BusyPointer(s, true);
  if (!text.empty()) {
    s.busylabel = text;
    s.Frame1Visible = true;
  }
}

void EndBusy(ProgramState& s) {
  BusyPointer(s, false);
  s.Frame1Visible = false;
}

}  // namespace melnoka
