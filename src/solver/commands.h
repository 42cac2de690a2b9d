// The commands of the "Solve" menu (the demonstration of "Auto (with pause)" is in
// demonstration.h), the Cancel button, the hint for one cell and the solution overlay. They
// speak through s.port().
#pragma once

#include <string>

#include "core/program_state.h"
#include "core/text.h"
#include "solver/difficulty.h"
#include "solver/grid.h"

namespace melnoka {

// What a solve of the whole board started from: the board, whose number cells go back unless it
// solves, and from which a solve that does makes its one undo step.
struct SolveRun {
  Puzzle numbersBefore;
};

// The opening of both solves of the board: "Solving..." in the status line, the board as it
// was kept in `run`, and g prepared from the board. False, with "Solved already?", when the
// board is complete before the rules start.
bool OpenSolveRun(ProgramState& s, SolveRun& run, SolveGrid& g);
// "Auto (no pause)": solves by the rules and reports the result in a message box.
void SolveAtOnce(ProgramState& s);
// The end of a solve that gave result (-1, 1 or 99): the board and the message box. A solve
// that did not come to an end puts back the number cells it started from; one that did is one
// step for Undo, all the cells it changed together. Where the rules stop short, a board with
// s.SaysWhyRulesStop set says what the search finds (StallMessage), any other "This puzzle has
// multiple solutions".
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

// What a solve says where the rules stop short of a solution: "The rules stop here; the puzzle
// has one solution (difficulty Beyond)", "This puzzle has 2 or more solutions" or "This puzzle
// has no solution".
Text StallMessage(const Rating& r);
// The rating in a few words beside the title: the difficulty, "2+ solutions" or "no solution";
// while the puzzle is edited "one solution · Tough", "2 or more solutions" or "no solution".
Text RatingLine(const Rating& r, bool editing);

// "Complete by Search": the one solution of the board as it shows fills every open cell, as the
// solver's, in one step for Undo; a board with none or more says so (StallMessage).
void CompleteBySearch(ProgramState& s);
// "Show Two Solutions": the cells where two solutions of the puzzle as posed differ are marked
// (true); a puzzle with one solution or none says so instead (false).
bool MarkTwoSolutions(ProgramState& s);
// Takes those marks away again.
void UnmarkTwoSolutions(ProgramState& s);

}  // namespace melnoka
