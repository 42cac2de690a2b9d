// The worked 3 x 3 example on the board of a program state over a scripted port, with a number
// the user entered and a candidate list on it, for the export tests.
#pragma once

#include <string>

#include "puzzlefile/file_fixture.h"
#include "support/board_text.h"

namespace melnoka::testing {

class ExportTest : public FileTest {
 protected:
  // The example as read, then the user's work: 1 typed in the top left cell and the
  // candidates 12 in the top right one.
  void ExampleWithProgress() {
    WriteBytes(tmp.file("example.fut"), kExample);
    ASSERT_TRUE(Read(tmp.file("example.fut"), 1));
    PutSolvers(s, 0, "1");
    PutSolvers(s, 4, "12");
  }

  // An empty board of size n with a given, a horizontal and a vertical sign in the far corner.
  void EmptyBoard(int n) {
    s.GridSize = n;
    BuildBoard(s);
    const int L = s.LayoutSize;
    const int corner = s.CellIndex[L][L];
    PutGiven(s, corner, 9);
    PutSign(s, s.CellIndex[L][L - 1], ">");
    PutSign(s, s.CellIndex[L - 1][L], "v");
  }
};

}  // namespace melnoka::testing
