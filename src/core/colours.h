// Colour schemes: reading a scheme from the scheme list file and colouring the board cells.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace melnoka {

// Fills SchemeColours(0..12) from the block headed by name in AppPath + "all.col".
// On failure says "Color Scheme: <name> not found", sets ok false and falls back to "default.col".
void LoadColourScheme(ProgramState& s, const std::string& name, bool& ok);

// The number cells' colour, NumberCellColour: SchemeColours(2), or SchemeColours(5) when the
// cell colour option is on. What was highlighted on the board is no longer.
void ApplyCellColours(ProgramState& s);

// The colour the board's digits are drawn in on a cell of colour back: black, or near white
// on a dark cell.
Colour GivenTextColour(Colour back);
// The colour of the player's numbers on a cell of colour back: the scheme's accent (entry 1)
// where it reads well on the cell and stands apart from the givens, else the first of a few
// colours of our own that does.
Colour PlayerColourOn(const ProgramState& s, Colour back);
// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(Colour a, Colour b);

// The scheme names of the scheme list file: for every line holding ".col", the text before it.
std::vector<std::string> ReadSchemeNames(const std::string& schemeFile, bool& ok);

// The entries of the window's scheme chooser, the schemes listed in all.col of the data
// folder, and the one in use: the scheme file's name up to its first dot ("" when it has none).
struct SchemeEntries {
  std::vector<std::string> names;
  std::string choice;
};
SchemeEntries SchemeChooserEntries(const ProgramState& s);

}  // namespace melnoka
