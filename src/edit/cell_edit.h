// Editing the board by hand: the three context menus of the cells, the status text while the
// mouse moves over the board, the Edit menu and New Grid.
#pragma once

#include <string>

#include "core/play.h"
#include "core/program_state.h"

namespace melnoka {

// Which context menu a right click on a cell opens.
enum class CellMenu { None, Number, Horizontal, Vertical };

// Right button pressed on Cell(index): remembers the cell in the menu tag and names the
// menu its kind calls for (none for the corners).
CellMenu CellMenuFor(ProgramState& s, int index);

// The mouse moved over Cell(index): position and content of a number cell in the status line.
void DescribeCell(ProgramState& s, int index);

// Items of the number menu: 0 "Clear", 1..9 the digits, 11 "Hint"; the rest do nothing.
void OnNumberMenu(ProgramState& s, int item);
// Shift+digit: adds the digit to the cell's candidate list or takes it out, through the undo
// list as any entry.
void TogglePencilMark(ProgramState& s, int index, int digit);
// Items of the horizontal sign menu: 0 "Clear", 1 ">", 2 "<"; the rest do nothing.
void OnHorizontalSignMenu(ProgramState& s, int item);
// Items of the vertical sign menu: 0 "Clear", 1 "^", 2 "v"; the rest do nothing.
void OnVerticalSignMenu(ProgramState& s, int item);

// The Edit menu, each after its question.
void ClearNumbers(ProgramState& s);
void ClearConstraints(ProgramState& s);
void ClearGrid(ProgramState& s);

// New Grid: items 0..6 rebuild the board for sizes 3..9; other items do nothing.
void NewGrid(ProgramState& s, int item);

}  // namespace melnoka
