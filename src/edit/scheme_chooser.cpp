#include "edit/scheme_chooser.h"

#include "core/colours.h"
#include "core/window_colours.h"

namespace melnoka {

void mnucolx_Click(ProgramState& s) {
  const bool show = !s.Combo1Visible;
  s.Combo1Visible = show;
  s.SetColxVisible = show;
  s.PuzNumNowVisible = !show;
  s.puznumberVisible = !show;
}

void Combo1_Click(ProgramState& s, const std::string& entry) {
  const std::string name = entry + ".col";
  bool ok = true;
  LoadColourScheme(s, name, ok);
  ApplySchemeToWindow(s);
  s.ColourSchemeFile = name;
  s.SchemeChoice = entry;
}

void SetColx_MouseUp(ProgramState& s) {
  s.Combo1Visible = false;
  s.SetColxVisible = false;
  s.PuzNumNowVisible = true;
  s.puznumberVisible = true;
}

void mnycellcolor_Click(ProgramState& s) {
  s.CellColourOn = s.CellColourOn == YES ? NO : YES;
  ApplyCellColours(s);
}

}  // namespace melnoka
