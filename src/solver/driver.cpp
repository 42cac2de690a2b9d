/*
 * Judges or solves the board on a SolveGrid copy; RunSolver writes the sets back even when the
 * solve ends in -1 or 1.
 */
#include "solver/driver.h"

#include "solver/board_grid.h"
#include "solver/grid.h"

namespace melnoka {

int CheckBoard(const ProgramState& s) {
  SolveGrid g;
  LoadGrid(s, g);
  return CheckGrid(g);
}

int RunSolver(ProgramState& s) {
  if (s.CancelRequested) return -1;
  SolveGrid g;
  LoadGrid(s, g);
  const int result = SolveToEnd(g);
  StoreGrid(g, s);
  s.PausedSolveRunning = false;
  return result;
}

}  // namespace melnoka
