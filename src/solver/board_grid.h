// Between the board and the solver's grid: the only place where the solver and the creator
// read or write the board's cells.
#pragma once

#include <string>

#include "core/program_state.h"
#include "solver/grid.h"

namespace melnoka {

// The layout index of grid cell id (row by row from 0).
int LayoutIndexOf(const ProgramState& s, int id);

// Gives every number cell that holds no digit list (empty, blank, or a character other than
// the digits 1 to 9) all digits, and notes each cell's smaller neighbours from the signs.
void PrepareSolve(ProgramState& s);
// The same, and the grid the rules start from: the cells' sets and the relations.
void PrepareSolve(ProgramState& s, SolveGrid& g);

// The number cells' digit sets and the relations of the last preparation. A cell that holds
// anything but digits 1 to 9 counts as empty.
void LoadGrid(const ProgramState& s, SolveGrid& g);
// Writes every set back into its number cell as an ascending digit text.
void StoreGrid(const SolveGrid& g, ProgramState& s);
// Writes one set back into grid cell id.
void StoreCell(CandidateBits m, int id, ProgramState& s);

// Puts a made puzzle on the board: the givens and signs in the cells (every other position
// empty, and shown empty), the given values, and the solution (its digits and the puzzle's
// signs).
void StorePuzzle(const GridPuzzle& p, const std::uint8_t* solution, ProgramState& s);
// Puts what an attempt left on the board: the grid's sets in the number cells, every sign of
// the puzzle, its givens.
void StoreAttempt(const GridPuzzle& p, const SolveGrid& g, ProgramState& s);

// Every position of the board shown empty.
void ClearBoardDisplay(ProgramState& s);

// The texts of the number cells, each followed by ",", row by row.
std::string SaveNumbers(const ProgramState& s);
void RestoreNumbers(ProgramState& s, const std::string& text);

}  // namespace melnoka
