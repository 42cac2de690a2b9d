// The board layout: the lookup tables of the places for the current grid size, and what the
// places of the board model hold as text.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// Sets the layout up for s.GridSize and empties every cell. Callers set GridSize first.
void BuildBoard(ProgramState& s);

// Empties the undo list: the edits it holds belong to a board that is gone.
void ClearUndoList(ProgramState& s);

// The fixed start-up values that need no file: flags, colours, level names, base squares.
void SetStartupValues(ProgramState& s);

// A number cell whose digit or list is part of the puzzle as posed: a given, a digit a file put
// there, a list hinted while the puzzle was edited.
bool CountsAsGiven(const Place& p);
// What the player put into a number cell while playing, as one text: the player's digit, or the
// marks (also where the solver's digit or candidates lie over them); "" for nothing.
std::string PlayersText(const Place& p);
// The text place i shows on the board, as the board breaks it: while View Solution is on, the
// stored solution in place of what the place holds ("." and "?" show nothing), else ShownText.
std::string TextShownAt(const ProgramState& s, int i);

// The puzzle on the board with the title and counts the program's state holds for it.
Puzzle BoardPuzzle(const ProgramState& s);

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
