// Editing the board by hand: the three context menus of the cells, the status text while the
// mouse moves over the board, the Edit menu and New Grid.
#pragma once

#include <string>

#include "core/play.h"
#include "core/program_state.h"

namespace melnoka {

// Which context menu a right click on a cell opens.
enum class CellMenu { None, Number, Horizontal, Vertical };

// The context menu a right click on the place at `index` opens (none for the corners).
CellMenu CellMenuFor(const ProgramState& s, int index);

// The mouse moved over Cell(index): position and content of a number cell in the status line.
void DescribeCell(ProgramState& s, int index);

// The commands of the cells, from their context menus and from the keys. Each is one step for
// Undo, and does nothing on a place of another kind.
// "Clear" of a number or sign cell.
void ClearCell(ProgramState& s, CellId cell);
// A digit 1..N into a number cell, if the board allows it there ("Invalid entry" if not).
void EnterDigit(ProgramState& s, CellId cell, int digit);
// "Hint": the digits the cell may take, one of them as the number, several as a list.
void HintCell(ProgramState& s, CellId cell);
// Shift+digit: the digit into the cell's marks or out of them. A mark stays a mark, one alone too.
void ToggleMark(ProgramState& s, CellId cell, int digit);
// A sign between neighbours, if the numbers beside it allow it (the check says why not).
void SetSign(ProgramState& s, CellId cell, Sign sign);

// The Edit menu, each after its question.
void ClearNumbers(ProgramState& s);
void ClearConstraints(ProgramState& s);
void ClearGrid(ProgramState& s);

// New Grid: items 0..6 rebuild the board for sizes 3..9; other items do nothing.
void NewGrid(ProgramState& s, int item);

}  // namespace melnoka
