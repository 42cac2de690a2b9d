#include "core/colours.h"

namespace melnoka {

void ApplyCellColours(ProgramState& s) {
  s.NumberCellColour = s.SchemeColours[2];
  for (int i = 0; i < kCellSlots; ++i) s.Cell[i].BackColor = s.SchemeColours[2];
  if (s.CellColourOn == YES) s.NumberCellColour = s.SchemeColours[5];
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellKind[i] == 1) s.Cell[i].BackColor = s.NumberCellColour;
}

}  // namespace melnoka
