// The board layout: the lookup tables, the per-cell arrays and the labels for the current
// grid size, and how the board model is put on them and read back from them.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// Sets the layout up for s.GridSize and empties every cell. Callers set GridSize first.
void BuildBoard(ProgramState& s);

// Empties the undo list: the edits it holds belong to a board that is gone.
void ClearUndoList(ProgramState& s);

// Empties one layout position: caption, CellText, SmallerSides, GivenValue and PlayerText.
void EmptyPosition(ProgramState& s, int i);

// The fixed start-up values that need no file: flags, colours, level names, base squares.
void SetStartupValues(ProgramState& s);

// A number cell's font follows what its label shows: one character in the given font (bold,
// 13 points), a candidate list in the small one (6 points); an empty label keeps its font.
void FontFollowsCaption(Label& cell);

// Puts place i of the model on the per-cell arrays and its label: the text, the given value,
// the player's text, the stored solution and (for a number cell) the font.
void ShowPlace(ProgramState& s, int i);
// Cell i as the window shows it: while View Solution is on, the stored solution in place of
// what the cell holds (a number in the given font; "." and "?" show nothing), else its label.
Label ShownLabel(const ProgramState& s, int i);

// Puts the whole model on them (every place up to LastCell).
void ShowBoard(ProgramState& s);
// Place i as the cells show it now: what the label shows, the given value, the player's text.
Place PlaceFromCells(const ProgramState& s, int i);
// The puzzle as the board shows it now, title and counts from the program's state.
Puzzle ShownPuzzle(const ProgramState& s);

// The kind of layout position i of the board as built.
inline PlaceKind KindOfCell(const ProgramState& s, int i) {
  switch (s.CellKind[i]) {
    case 1: return PlaceKind::Number;
    case 2: return PlaceKind::AcrossSign;
    case 3: return PlaceKind::DownSign;
    default: return PlaceKind::Corner;
  }
}

// True for the odd row, odd column positions.
inline bool IsNumberCell(const ProgramState& s, int i) { return s.CellKind[i] == 1; }

}  // namespace melnoka
