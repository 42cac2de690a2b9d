// A created puzzle for a test. On the large sizes one run of the creator's attempts now and then
// finds no puzzle and leaves the board with what its last attempt came to; the test then tries
// again, as the Single Puzzle command does.
#pragma once

#include "creator/generator.h"

namespace melnoka::testing {

// True once a puzzle is on the board, after at most ten runs.
inline bool CreateAPuzzle(ProgramState& s) {
  for (int run = 0; run < 10; ++run)
    if (CreatePuzzle(s) == 99) return true;
  return false;
}

}  // namespace melnoka::testing
