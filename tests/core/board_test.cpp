#include "core/board.h"

#include <gtest/gtest.h>

namespace melnoka {
namespace {

ProgramState Built(int n) {
  ProgramState s;
  SetStartupValues(s);
  s.GridSize = n;
  BuildBoard(s);
  return s;
}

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
  EXPECT_FALSE(s.Cell[6].Visible);
  EXPECT_TRUE(s.Cell[1].Visible);
  EXPECT_EQ(s.CluePositions[1], 11);
  EXPECT_EQ(s.CluePositions[3], 13);
  EXPECT_EQ(s.CluePositions[4], 21);
  EXPECT_EQ(s.CluePositions[9], 33);
  EXPECT_EQ(s.CluePositions[10], 0);
}

TEST(BuildBoard, NineByNineFitsTheTables) {
  ProgramState s = Built(9);
  EXPECT_EQ(s.LastCell, 288);
  EXPECT_EQ(s.CellIndex[17][17], 288);
  EXPECT_EQ(s.CellRow[288], 17);
  EXPECT_EQ(s.CellCol[288], 17);
  EXPECT_EQ(s.CluePositions[81], 99);
}

TEST(BuildBoard, GeometryOfTheLabels) {
  ProgramState s = Built(4);
  EXPECT_EQ(s.Cell[0].Left, 160);
  EXPECT_EQ(s.Cell[1].Left, 500);
  EXPECT_EQ(s.Cell[0].Top, 950);
  EXPECT_EQ(s.Cell[s.CellIndex[2][1]].Top, 1330);  // even row: 380 below
  EXPECT_EQ(s.Cell[s.CellIndex[3][1]].Top, 1600);  // odd row: 270 below
  EXPECT_EQ(s.Cell[0].Appearance, 1);
  EXPECT_EQ(s.Cell[0].BorderStyle, 1);
  EXPECT_EQ(s.Cell[0].BackStyle, 1);
  EXPECT_EQ(s.Cell[1].BackStyle, 0);
}

// Every column sits 340 twips right of the one before, to the last column of a 9 x 9 board.
TEST(BuildBoard, ColumnsAreEvenlySpaced) {
  ProgramState s = Built(9);
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(s.Cell[s.CellIndex[1][c]].Left, 160 + 340 * (c - 1)) << c;
  EXPECT_EQ(s.BoardFrame.Width, 160 + 340 * 16 + 160 + 300);
  EXPECT_EQ(s.BoardFrame.Height, s.Cell[288].Top - 950 + 627);
}

TEST(BuildBoard, SameSizeEmptiesButKeepsLayoutAndClueOrder) {
  ProgramState s = Built(5);
  std::swap(s.CluePositions[1], s.CluePositions[7]);
  s.CellText[0] = "3";
  s.Cell[0].Caption = "3";
  s.GivenValue[0] = 3;
  s.SmallerNeighbours[0] = "002";
  s.SolutionText[0] = "3";
  const int left = s.Cell[2].Left;
  BuildBoard(s);
  EXPECT_EQ(s.CellText[0], "");
  EXPECT_EQ(s.Cell[0].Caption, "");
  EXPECT_EQ(s.GivenValue[0], 0);
  EXPECT_EQ(s.SmallerNeighbours[0], "");
  EXPECT_EQ(s.SolutionText[0], "3");  // the stored solution survives
  EXPECT_EQ(s.Cell[2].Left, left);
  EXPECT_EQ(s.CluePositions[1], 22);
  EXPECT_EQ(s.CluePositions[7], 11);
}

TEST(BuildBoard, ShrinkingHidesTheRest) {
  ProgramState s = Built(9);
  s.CellText[200] = "7";
  s.GridSize = 3;
  BuildBoard(s);
  for (int i = 25; i < kCellSlots; ++i) {
    EXPECT_FALSE(s.Cell[i].Visible) << i;
    EXPECT_EQ(s.CellText[i], "") << i;
  }
}

}  // namespace
}  // namespace melnoka
