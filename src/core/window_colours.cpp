#include "core/window_colours.h"

#include "core/colours.h"

namespace melnoka {

void ApplySchemeToWindow(ProgramState& s) {
  // The window keeps its own copy of the component colours: entry 5 for the title box, the
  // information labels and the board frame, 3 for the buttons, the position box and the
  // status line, 2 for the background, the labels and the busy overlay.
  s.port().ColourWindow(s.SchemeColours);
  ApplyCellColours(s);
}

}  // namespace melnoka
