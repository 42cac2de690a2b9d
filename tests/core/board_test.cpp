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
  s.SmallerSides[0] = kSmallerRight;
  s.SolutionText[0] = "3";
  const int left = s.Cell[2].Left;
  BuildBoard(s);
  EXPECT_EQ(s.CellText[0], "");
  EXPECT_EQ(s.Cell[0].Caption, "");
  EXPECT_EQ(s.GivenValue[0], 0);
  EXPECT_EQ(s.SmallerSides[0], 0);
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

namespace melnoka {
namespace {

// The board as the cells show it, where the model does not know it (what the solver and the
// creator put on the cells): a given, the player's digit, the solver's digit over the player's
// marks, a hinted list while edited, a sign, a character of a file; and back onto the cells.
TEST(BoardModel, PlacesReadFromTheCellsAndPutBack) {
  ProgramState s = Built(4);
  auto set = [&s](int i, const char* caption, int given, const char* player) {
    s.Cell[i].Caption = s.CellText[i] = caption;
    s.GivenValue[i] = given;
    s.PlayerText[i] = player;
  };
  set(0, "3", 3, "");
  set(2, "2", 0, "2");
  set(4, "4", 0, "14");
  set(6, "12345\r\n6", 0, "");
  set(14, "123", 123, "");
  set(1, "<", 0, "");
  set(7, "x", 0, "");
  s.SolutionText[0] = "3";
  s.Board.size = 0;  // the model knows nothing of these cells
  const Puzzle b = ShownPuzzle(s);
  EXPECT_EQ(b[CellId(0)].given, 3);
  EXPECT_EQ(b[CellId(0)].solution, '3');
  EXPECT_EQ(b[CellId(2)].entry, 2);
  EXPECT_EQ(b[CellId(2)].entryBy, Whose::Player);
  EXPECT_EQ(b[CellId(4)].entry, 4);
  EXPECT_EQ(b[CellId(4)].entryBy, Whose::Solver);
  EXPECT_EQ(b[CellId(4)].marks, DigitSet::FromText("14"));
  EXPECT_EQ(b[CellId(6)].candidates, DigitSet::FromText("123456"));
  EXPECT_EQ(b[CellId(6)].candidatesBy, Whose::Solver);
  EXPECT_EQ(b[CellId(14)].candidatesBy, Whose::Given);
  EXPECT_EQ(b[CellId(1)].sign, Sign::Less);
  EXPECT_EQ(b[CellId(7)].foreign, 'x');

  ProgramState t = Built(4);
  t.Board = b;
  ShowBoard(t);
  for (int i : {0, 1, 2, 4, 6, 7, 14}) {
    EXPECT_EQ(t.Cell[i].Caption, s.Cell[i].Caption) << i;
    EXPECT_EQ(t.GivenValue[i], s.GivenValue[i]) << i;
    EXPECT_EQ(t.PlayerText[i], s.PlayerText[i]) << i;
    EXPECT_EQ(PlaceFromCells(t, i), b.places[static_cast<std::size_t>(i)]) << i;
  }
}

}  // namespace
}  // namespace melnoka
