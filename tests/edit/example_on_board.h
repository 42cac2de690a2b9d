// The worked 3 x 3 example on the board, as read from its file, with a clock the test sets: the
// centre 3 given, "<" right of the top left cell, "^" below the middle right one. Its solution
// is 123 / 231 / 312.
#pragma once

#include <cstdint>
#include <string>

#include "puzzlefile/file_fixture.h"

namespace melnoka::testing {

class ExampleOnBoard : public FileTest {
 protected:
  static inline std::int64_t clockNow = 0;
  static std::int64_t FakeClock() { return clockNow; }

  void SetUp() override {
    s.Now = &FakeClock;
    clockNow = 10'000;
    name = tmp.file("example.fut");
    WriteBytes(name, kExample);
    ASSERT_TRUE(Read(name, 1));
  }
  // The layout index of the number cell in row r, column c (from 1).
  int At(int r, int c) const { return s.CellIndex[2 * r - 1][2 * c - 1]; }
  std::string name;  // the example's file
};

}  // namespace melnoka::testing
