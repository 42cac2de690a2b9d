// The rules of one solver pass on digit sets instead of candidate texts, for the solve without
// pauses. A board whose texts are all ascending digit lists (what the preparation makes) gives
// exactly the texts and change counts of the text rules; any other board is left to them.
#pragma once

#include <cstdint>

#include "core/program_state.h"

namespace melnoka {

// The lines of an N x N grid: the cells of each line (rows 0..N-1, columns 9..9+N-1) and the
// row bit and column bit of each cell.
struct QuickLines {
  int line[18][9] = {};
  std::uint32_t lineBits[81] = {};
  std::uint8_t rowOf[81] = {}, colOf[81] = {};
};

struct QuickBoard {
  int N = 0;
  int cells = 0;                  // N * N, in row-major order
  std::uint16_t set[81] = {};     // bit d set when digit d is a candidate
  int index[81] = {};             // the layout index of each number cell
  // The relations in visiting order: larger cell, then its smaller cells.
  int relationCount = 0;
  int larger[81] = {};
  int firstSmaller[82] = {};
  int smaller[4 * 81] = {};
  const QuickLines* lines = nullptr;
  // For each line rule, the lines it last visited without a change and that have not changed
  // since: visiting them again would change nothing, so they are skipped.
  std::uint32_t clean[5] = {};
  std::uint32_t allLines = 0;
  // For each line, how many of its cells hold 0, 1, ... 9 candidates.
  std::uint8_t sizes[18][10] = {};
  // For each line, how many of its cells hold each digit, four bits a digit.
  std::uint64_t holders[18] = {};
  // For each line, its single digits (all cells of one candidate together), and the lines
  // whose singles must be worked out afresh.
  std::uint16_t singles[18] = {};
  std::uint32_t singlesStale = 0;
};

// Reads the board; false (and nothing read) when some number cell holds a text that is not an
// ascending list of distinct digits 1..9, or a relation names no number cell.
bool LoadQuickBoard(const ProgramState& s, QuickBoard& q);
// The board check on the sets, with the relations read: -1, 1 or 99 exactly as CheckBoard
// judges the texts.
int QuickCheck(const QuickBoard& q);
// Writes the digit sets back into CellText as ascending digit texts.
void StoreQuickBoard(const QuickBoard& q, ProgramState& s);
// The six rules in driver order; returns the number of changed texts they wrote.
int QuickPass(QuickBoard& q);

}  // namespace melnoka
