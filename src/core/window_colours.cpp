#include "core/window_colours.h"

#include "core/colours.h"

namespace melnoka {

void ApplySchemeToWindow(ProgramState& s) {
  // The window reads its component colours from this copy: entry 5 for the title box, the
  // information labels and the board frame, 3 for the buttons, the position box and the
  // status line, 2 for the background, the labels and the busy overlay.
  s.WindowColours = s.SchemeColours;
  s.WindowColoursSet = true;
  ApplyCellColours(s);
}

}  // namespace melnoka
