// Colour schemes: reading a scheme from the scheme list file and colouring the board cells.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace melnoka {

// Fills SchemeColours(0..12) from the block headed by name in AppPath + "all.col".
// On failure says "Color Scheme: <name> not found", sets ok false and falls back to "default.col".
void LoadColourScheme(ProgramState& s, const std::string& name, bool& ok);

// Every position gets SchemeColours(2); number cells get NumberCellColour
// (SchemeColours(5) when the cell colour option is on).
void ApplyCellColours(ProgramState& s);

// The scheme names of the scheme list file: for every line holding ".col", the text before it.
std::vector<std::string> ReadSchemeNames(const std::string& schemeFile, bool& ok);

}  // namespace melnoka
