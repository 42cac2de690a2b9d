// The complete solver: digit sets narrowed by the rows, the columns and the signs, then a search
// that tries each digit of the open cell with the fewest, counting solutions up to two.
#pragma once

#include <cstdint>
#include <vector>

#include "core/puzzle.h"
#include "solver/grid.h"

namespace melnoka {

// Which part of a board the grid is made from.
enum class GridView : std::uint8_t {
  AsShown,  // what every cell shows: givens, entries, lists and marks
  AsPosed,  // the puzzle as posed: givens, signs and lists hinted while it was edited
};

// The grid the rules start from for a puzzle, as the solver's preparation makes it from the
// board: a number cell that shows digits 1 to 9 holds them, any other holds all digits
// 1..N; the signs give the relations.
void GridFromPuzzle(const Puzzle& p, SolveGrid& g, GridView view = GridView::AsShown);

// What the search found: no solution, exactly one, or two or more (then two that differ).
struct Solutions {
  int count = 0;  // 0, 1 or 2 (two or more)
  int N = 0;
  std::uint8_t first[81] = {};   // the digit of each cell (row by row from 0) when count >= 1
  std::uint8_t second[81] = {};  // another solution when count == 2
  // The cells (row by row from 0) where the two solutions differ, when count == 2.
  std::vector<int> Differences() const;
};

// Counts the solutions of the grid's sets and relations up to two. Digits above N never
// take part in a solution.
Solutions SearchSolutions(const SolveGrid& g);

}  // namespace melnoka
