// Between the board model and the solver's grid: the only place where the solver and the
// creator read or write the board's places.
#pragma once

#include <string>

#include "core/program_state.h"
#include "solver/grid.h"

namespace melnoka {

// The layout index of grid cell id (row by row from 0).
int LayoutIndexOf(const ProgramState& s, int id);

// The grid the rules start from: each number cell's digits, all digits for a cell that holds
// none (empty, blank, or a character other than the digits 1 to 9), and the relations of
// each cell's smaller neighbours, which it notes from the signs. The board stays as it is.
void PrepareSolve(ProgramState& s, SolveGrid& g);
// The same, and the cells that hold no digits show the solver's list of every digit.
void PrepareSolve(ProgramState& s);

// The number cells' digit sets and the relations of the last preparation. A cell that holds
// anything but digits 1 to 9 counts as empty.
void LoadGrid(const ProgramState& s, SolveGrid& g);
// Puts the solver's digits on a number cell: one digit is the solver's entry (a given stays the
// puzzle's, the player's own digit the player's), more are its candidates over the player's
// marks, none empties the cell.
void PutSolversDigits(Place& p, DigitSet digits);
// Puts every set of the grid on its number cell.
void StoreGrid(const SolveGrid& g, ProgramState& s);
// Puts one set on grid cell id.
void StoreCell(CandidateBits m, int id, ProgramState& s);

// Puts a made puzzle on the board: the givens and signs (every other place empty) and the
// solution (its digits and the puzzle's signs).
void StorePuzzle(const GridPuzzle& p, const std::uint8_t* solution, ProgramState& s);
// The givens and signs of a puzzle of the model, as the creator makes them: the way back of
// StorePuzzle.
GridPuzzle GivensAndSigns(const Puzzle& p);
// Puts what an attempt left on the board: the grid's sets in the number cells, every sign of
// the puzzle, its givens.
void StoreAttempt(const GridPuzzle& p, const SolveGrid& g, ProgramState& s);

// Every place of the board empty; the stored solution stays.
void ClearBoardDisplay(ProgramState& s);

// The texts of the number cells, each followed by ",", row by row.
std::string SaveNumbers(const ProgramState& s);
// Puts such texts back: a cell whose text differs takes the digits as the solver's.
void RestoreNumbers(ProgramState& s, const std::string& text);
// Puts the number cells of an earlier copy of the board back.
void RestoreNumbers(ProgramState& s, const Puzzle& before);

}  // namespace melnoka
