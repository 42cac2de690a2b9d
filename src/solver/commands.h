// The commands of the "Solve" menu (the demonstration of "Auto (with pause)" is in
// demonstration.h), the Cancel button, the hint for one cell and the solution overlay. They
// speak through s.port().
#pragma once

#include <string>

#include "core/program_state.h"
#include "solver/grid.h"

namespace melnoka {

// What a solve of the whole board started from: the number cells' texts, put back unless it
// solves, and their places, from which a solve that does makes its one undo step.
struct SolveRun {
  std::string numbersBefore;
  EditStep cells;  // every number cell with its place before the solve; none on a board that keeps no steps
};

// The opening of both solves of the board: "Solving..." in the status line, the board as it
// was kept in `run`, and g prepared from the board. False, with "Solved already?", when the
// board is complete before the rules start.
bool OpenSolveRun(ProgramState& s, SolveRun& run, SolveGrid& g);
// "Auto (no pause)": solves by the rules and reports the result in a message box.
void SolveAtOnce(ProgramState& s);
// The end of a solve that gave result (-1, 1 or 99): the board and the message box. A solve
// that did not come to an end puts back the number cells it started from; one that did is one
// step for Undo, all the cells it changed together.
void FinishSolve(ProgramState& s, int result, const SolveRun& run);
// "Verify": the signs next to a 1 or an N, then the board check.
void VerifyBoard(ProgramState& s);
// The Cancel button, released over it: ends a demonstration (the open cells get the player's
// own numbers and marks back), or asks a running command to stop.
void CancelRun(ProgramState& s);

// The hint for number cell `cell`: false, with "No need for a hint here" in the status line,
// when the cell shows one character; else true with the digits the cell may take in `text`.
bool Hint(ProgramState& s, int cell, std::string& text);
// "View Solution": lays the stored solution over the board, or takes it away again.
void ShowSolution(ProgramState& s);
// Takes the solution overlay away: what follows is seen on the puzzle itself.
void EndSolutionView(ProgramState& s);

}  // namespace melnoka
