/*
 * Checks the tables BuildBoard makes for a grid size: cell numbering, kinds of cell, neighbours
 * and the clue order. It also covers building again over a used state, with the same size and with
 * a smaller one.
 */
#include "support/board_text.h"
#include "core/board.h"

#include <gtest/gtest.h>

namespace melnoka {
namespace {
using namespace melnoka::testing;

ProgramState Built(int n) {
  ProgramState s;
  SetStartupValues(s);
  s.GridSize = n;
  BuildBoard(s);
  return s;
}

// A grid of 3 is laid out on 2 × 3 - 1 = 5 rows and columns, numbered 0 to 24 row by row. Number
// cells are at every second row and column, and -1 marks a side without a neighbour.
TEST(BuildBoard, ThreeByThreeTables) {
  ProgramState s = Built(3);
  EXPECT_EQ(s.LayoutSize, 5);
  EXPECT_EQ(s.LastCell, 24);
  EXPECT_EQ(s.AllDigits, "123");
  EXPECT_EQ(s.CellIndex[1][1], 0);
  EXPECT_EQ(s.CellIndex[5][5], 24);
  std::vector<int> numbers;
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellKind[i] == 1) numbers.push_back(i);
  EXPECT_EQ(numbers, (std::vector<int>{0, 2, 4, 10, 12, 14, 20, 22, 24}));
  EXPECT_EQ(s.NeighbourLeft[0], -1);
  EXPECT_EQ(s.NeighbourUp[0], -1);
  EXPECT_EQ(s.NeighbourRight[0], 1);
  EXPECT_EQ(s.NeighbourDown[0], 5);
  EXPECT_EQ(s.NeighbourRight[4], -1);
  EXPECT_EQ(s.NeighbourDown[24], -1);
  EXPECT_EQ(s.CellKind[1], 2);
  EXPECT_EQ(s.CellKind[5], 3);
  EXPECT_EQ(s.CellKind[6], 0);
  // A clue position is row times ten plus column, so the fourth is 21; the entry after the ninth
  // is 0.
  EXPECT_EQ(s.CluePositions[1], 11);
  EXPECT_EQ(s.CluePositions[3], 13);
  EXPECT_EQ(s.CluePositions[4], 21);
  EXPECT_EQ(s.CluePositions[9], 33);
  EXPECT_EQ(s.CluePositions[10], 0);
}

TEST(BuildBoard, NineByNineFitsTheTables) {
  ProgramState s = Built(9);
  // 17 × 17 cells make 289, so the last index is 288.
  EXPECT_EQ(s.LastCell, 288);
  EXPECT_EQ(s.CellIndex[17][17], 288);
  EXPECT_EQ(s.CellRow[288], 17);
  EXPECT_EQ(s.CellCol[288], 17);
  EXPECT_EQ(s.CluePositions[81], 99);
}

TEST(BuildBoard, SameSizeEmptiesButKeepsLayoutAndClueOrder) {
  ProgramState s = Built(5);
  // The swap stands for a shuffled clue order, which a rebuild at the same size must not reset.
  std::swap(s.CluePositions[1], s.CluePositions[7]);
  PutGiven(s, 0, 3);
  s.SmallerSides[0] = kSmallerRight;
  PutSolution(s, 0, '3');
  const int right = s.NeighbourRight[2];
  BuildBoard(s);
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_EQ(CaptionAt(s, 0), "");
  EXPECT_EQ(GivenAt(s, 0), 0);
  EXPECT_EQ(s.SmallerSides[0], 0);
  EXPECT_EQ(SolutionAt(s, 0), "3");  // the stored solution survives
  EXPECT_EQ(s.NeighbourRight[2], right);
  EXPECT_EQ(s.CluePositions[1], 22);
  EXPECT_EQ(s.CluePositions[7], 11);
}

TEST(BuildBoard, ShrinkingHidesTheRest) {
  ProgramState s = Built(9);
  PutGiven(s, 200, 7);
  s.GridSize = 3;
  BuildBoard(s);
  // The 3 × 3 layout ends at 24, so the given at 200 must be gone.
  for (int i = 25; i < kCellSlots; ++i) EXPECT_EQ(TextAt(s, i), "") << i;
}

}  // namespace
}  // namespace melnoka
