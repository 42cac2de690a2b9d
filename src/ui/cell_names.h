// What a screen reader hears for a cell of the board: its place and what it holds, in words of
// the person's language.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka::ui {

// "Row 2, column 3: 4, given", "Row 1, column 1: candidates 1 2 4", "Row 1, column 1: empty";
// for a sign "Row 1, column 1 is less than row 1, column 2" or "... and ...: no sign".
// "" for a corner or a place off the board.
std::string CellName(const ProgramState& s, int cell);

}  // namespace melnoka::ui
