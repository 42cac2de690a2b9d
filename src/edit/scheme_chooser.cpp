/*
 * Connects two commands of the main window to the colour code: each changes the colour settings in
 * the program state and has the window or cells recoloured.
 */
#include "edit/scheme_chooser.h"

#include "core/colours.h"
#include "core/window_colours.h"

namespace melnoka {

void ChooseScheme(ProgramState& s, const std::string& entry) {
  const std::string name = entry + ".col";
  bool ok = true;
  LoadColourScheme(s, name, ok);
  ApplySchemeToWindow(s);
  s.ColourSchemeFile = name;
}

void ToggleCellColour(ProgramState& s) {
  s.CellColourOn = s.CellColourOn == kCellColourOn ? kCellColourOff : kCellColourOn;
  ApplyCellColours(s);
}

}  // namespace melnoka
