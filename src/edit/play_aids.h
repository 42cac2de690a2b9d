// What helps a player along: Solve > Check, the marks that
// follow the numbers placed (Edit > Fill In All Marks, Edit > Clear All Marks, a placed digit
// taken from the marks of its row and column), and the solved board that an undo reopens.
#pragma once

#include "core/program_state.h"

namespace melnoka {

// Solve > Check: the player's numbers that differ from the stored solution (or, where none is
// stored, from the solver's solution of the puzzle as posed) are marked in s.WrongMarks, and the
// status line says how many. Nothing is filled in.
void CheckNumbers(ProgramState& s);

// Placing `digit` in number cell i: with s.MarksFollowEntries the digit leaves the marks of
// the cells of its row and column, added to `step`.
void TakeDigitFromMarks(ProgramState& s, int i, int digit, EditStep& step);

// Edit > Fill In All Marks: every open cell gets the digits its row, column and signs allow as
// its marks. Edit > Clear All Marks: every cell's marks go. Each is one step for Undo.
void FillInAllMarks(ProgramState& s);
void ClearAllMarks(ProgramState& s);

// After Undo: a board that was solved and is no longer goes back to playing, its clock going
// on from where it stopped and the word "Solved" gone from the status line.
void ReopenUnsolved(ProgramState& s);

}  // namespace melnoka
