#include "support/board_text.h"
#include "solver/candidates.h"

#include <gtest/gtest.h>

#include "solver/board_grid.h"
#include "solver/solver_fixture.h"

namespace melnoka {
namespace {
using namespace melnoka::testing;

using testing::At;
using testing::Below;
using testing::Board;
using testing::RightOf;

TEST(DigitSets, Operations) {
  struct Case {
    std::string a, b, below, above, removed;
  } cases[] = {
      {"12345", "3", "12", "45", "1245"},
      {"123", "", "", "", "123"},
      {"1234", "42", "123", "34", "13"},
      {"", "12", "", "", ""},
      {"2345", "x", "", "2345", "2345"},  // a non-digit counts as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(DigitsBelowMax(c.a, c.b), c.below);
    EXPECT_EQ(DigitsAboveMin(c.a, c.b), c.above);
    EXPECT_EQ(RemoveDigits(c.a, c.b), c.removed);
  }
}

// The relations as "larger:smaller smaller ..." per larger cell, cells by grid id.
std::string RelationsText(const SolveGrid& g) {
  std::string out;
  const Relations& rel = g.relations;
  for (int k = 0; k < rel.count; ++k) {
    out += (k ? " / " : "") + std::to_string(rel.larger[k]) + ":";
    for (int e = rel.firstSmaller[k]; e < rel.firstSmaller[k + 1]; ++e)
      out += (e > rel.firstSmaller[k] ? " " : "") + std::to_string(rel.smaller[e]);
  }
  return out;
}

TEST(PrepareSolve, FillsEmptyCellsAndRelatesTheSmallerNeighbours) {
  Board b(4);
  b.sign(RightOf(b.s, 1, 1), "<");
  b.text(2, 2) = "3";
  b.text(2, 3) = "12";
  SolveGrid g;
  PrepareSolve(b.s, g);
  EXPECT_EQ(RelationsText(g), "1:0");
  for (int id = 0; id < 16; ++id)
    if (id != 5 && id != 6) EXPECT_EQ(g.set[id], AllDigitsOf(4)) << id;
  EXPECT_EQ(g.set[5], DigitSet::Of(3).bits());
  EXPECT_EQ(g.set[6], DigitSet::FromText("12").bits());
  // The board stays as it is; the other preparation shows the open cells' lists on it.
  EXPECT_EQ(b.text(1, 1), "");
  PrepareSolve(b.s);
  EXPECT_EQ(b.text(1, 1), "1234");
  EXPECT_EQ(b.text(2, 2), "3");
  EXPECT_EQ(b.text(2, 3), "12");
}

// A character that is no digit 1 to 9 (a puzzle file may hold one) counts as an empty cell.
TEST(PrepareSolve, ForeignCharactersCountAsEmpty) {
  Board b(4);
  b.setRow(1, {"x", "0", " ", "<"});
  b.setRow(2, {"7", "24"});
  PrepareSolve(b.s);
  EXPECT_EQ(b.row(1), "1234|1234|1234|1234");
  EXPECT_EQ(b.row(2), "7|24|1234|1234");  // a digit above the size is a digit all the same
}

TEST(PrepareSolve, EntriesInLeftRightAboveBelowOrder) {
  Board b(3);
  // The centre (index 12) is larger than all four of its neighbours.
  b.sign(11, "<");                  // left neighbour 10 smaller
  b.sign(13, ">");                  // right neighbour 14 smaller
  b.sign(7, "^");                   // upper neighbour 2 smaller
  b.sign(17, "v");                  // lower neighbour 22 smaller
  b.sign(RightOf(b.s, 1, 1), ">");  // 0 > 2
  SolveGrid g;
  PrepareSolve(b.s, g);
  EXPECT_EQ(RelationsText(g), "0:1 / 4:3 5 1 7");
}

TEST(Snapshot, SaveAndRestore) {
  Board b(3);
  b.setRow(1, {"1", "", "23"});
  const std::string saved = SaveNumbers(b.s);
  EXPECT_EQ(saved, "1,,23,,,,,,,");
  b.text(1, 1) = "123";
  b.text(3, 3) = "2";
  RestoreNumbers(b.s, saved);
  EXPECT_EQ(b.row(1), "1||23");
  EXPECT_EQ(b.text(3, 3), "");
  RestoreNumbers(b.s, "3,2,");            // a short text changes the cells it covers
  EXPECT_EQ(b.row(1), "3|2|23");
}

// Whatever a number cell holds, a comma or a backslash from a puzzle file, comes back in its
// own cell.
TEST(Snapshot, AnyCellTextRoundTrips) {
  Board b(3);
  b.setRow(1, {",", "\\", "12"});
  b.setRow(2, {",", "", "3"});
  b.setRow(3, {" ", "\\", "x"});
  const std::string saved = SaveNumbers(b.s);
  std::vector<std::string> before;
  for (int i = 0; i <= b.s.LastCell; ++i) before.push_back(TextAt(b.s, i));
  for (int r = 1; r <= 3; ++r) b.setRow(r, {"x", "x", "x"});
  RestoreNumbers(b.s, saved);
  for (int i = 0; i <= b.s.LastCell; ++i) EXPECT_EQ(TextAt(b.s, i), before[i]) << "cell " << i;
}

TEST(AllowedDigits, RowColumnAndSigns) {
  Board b(4);
  const int x = At(b.s, 2, 2);
  EXPECT_EQ(AllowedDigits(b.s, x), "1234");
  PutShown(b.s, RightOf(b.s, 2, 2), "<");
  EXPECT_EQ(AllowedDigits(b.s, x), "123");  // N goes, nothing else
  PutShown(b.s, At(b.s, 2, 3), "3");
  EXPECT_EQ(AllowedDigits(b.s, x), "12");
  PutShown(b.s, At(b.s, 4, 2), "2");  // same column
  EXPECT_EQ(AllowedDigits(b.s, x), "1");
  PutShown(b.s, At(b.s, 2, 1), "1");  // same row: nothing left, the own text comes back
  EXPECT_EQ(AllowedDigits(b.s, x), "");
  PutShown(b.s, x, "5");
  EXPECT_EQ(AllowedDigits(b.s, x), "5");
}

TEST(AllowedDigits, SignsOnEverySide) {
  struct Case {
    int signRow, signCol;  // layout position of the sign
    std::string sign, neighbour, expect;
  } cases[] = {
      {3, 2, "<", "", "234"},   {3, 2, "<", "2", "34"},  {3, 2, ">", "3", "12"},  {3, 4, ">", "", "234"},
      {3, 4, ">", "234", "34"}, {3, 4, "<", "3", "12"},  {4, 3, "v", "2", "34"},  {4, 3, "^", "2", "1"},
      {2, 3, "^", "3", "4"},    {2, 3, "v", "", "123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sign + " at " + std::to_string(c.signRow) + "," + std::to_string(c.signCol));
    Board b(4);
    const int x = b.s.CellIndex[3][3];
    const int sign = b.s.CellIndex[c.signRow][c.signCol];
    PutShown(b.s, sign, c.sign);
    PutShown(b.s, 2 * sign - x, c.neighbour);  // the number cell beyond the sign
    EXPECT_EQ(AllowedDigits(b.s, x), c.expect);
  }
}

// A long candidate list shows a line break; the break is not read as part of the list.
TEST(AllowedDigits, LongListsReadWithoutTheirLineBreak) {
  Board b(9);
  const int x = At(b.s, 5, 5);
  PutShown(b.s, x, "1234567");
  EXPECT_EQ(AllowedDigits(b.s, x), "1234567");
  PutShown(b.s, RightOf(b.s, 5, 5), "<");
  PutShown(b.s, At(b.s, 5, 6), "1234578");  // bounds the cell by its largest candidate, 8
  EXPECT_EQ(AllowedDigits(b.s, x), "1234567");
}

// A mark of one digit is a mark, not a number: it takes nothing from its row and column, no
// sign is checked against it and no extreme sign is found beside it.
TEST(AllowedDigits, AOneDigitMarkIsNoNumber) {
  Board b(4);
  const int marked = At(b.s, 2, 2);
  b.s.Board.places[static_cast<std::size_t>(marked)].marks = DigitSet::Of(1);
  EXPECT_EQ(CaptionAt(b.s, marked), "1");
  EXPECT_EQ(AllowedDigits(b.s, At(b.s, 2, 4)), "1234");
  EXPECT_EQ(AllowedDigits(b.s, At(b.s, 4, 2)), "1234");
  EXPECT_EQ(AllowedDigits(b.s, marked), "1");
  EXPECT_EQ(CheckSignPlacement(b.s, RightOf(b.s, 2, 1), "<"), 0);
  b.sign(RightOf(b.s, 2, 2), ">");
  std::string message = "x";
  EXPECT_EQ(CheckExtremeSigns(b.s, message), 99);
  EXPECT_EQ(message, "");
}

TEST(CheckSignPlacement, Table) {
  struct Case {
    std::string sign, a, b;
    int result;
  } cases[] = {
      {"<", "3", "", 0},   {"<", "3", "2", -1}, {"<", "4", "", -1}, {"<", "", "1", -1}, {"<", "2", "2", 0},
      {">", "1", "", -1},  {">", "", "4", -1},  {">", "2", "3", -1}, {">", "3", "2", 0},  {"^", "4", "", -1},
      {"^", "2", "3", 0},  {"v", "2", "3", -1}, {"v", "", "", 0},    {"<", "12", "3", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sign + " between '" + c.a + "' and '" + c.b + "'");
    Board b(4);
    const bool horizontal = c.sign == "<" || c.sign == ">";
    const int s = horizontal ? RightOf(b.s, 2, 2) : Below(b.s, 2, 2);
    PutShown(b.s, At(b.s, 2, 2), c.a);
    PutShown(b.s, horizontal ? At(b.s, 2, 3) : At(b.s, 3, 2), c.b);
    b.port.status = "old";
    EXPECT_EQ(CheckSignPlacement(b.s, s, c.sign), c.result);
    EXPECT_EQ(b.port.status, c.result == 0 ? "" : c.sign + " error");
  }
}

TEST(CheckExtremeSigns, FirstOffenderInIndexOrder) {
  struct Case {
    int n;
    int row, col;
    std::string digit;
    int signRow, signCol;
    std::string sign, message;
  } cases[] = {
      {4, 2, 2, "1", 3, 2, "<", "<1 error"}, {4, 2, 2, "1", 2, 3, "^", "^1 error"},
      {4, 2, 2, "1", 3, 4, ">", "1> error"}, {4, 2, 2, "1", 4, 3, "v", "1v error"},
      {9, 2, 2, "9", 3, 2, ">", ">9 error"}, {9, 2, 2, "9", 2, 3, "v", "v9 error"},
      {9, 2, 2, "9", 3, 4, "<", "9< error"}, {9, 2, 2, "9", 4, 3, "^", "9^ error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Board b(c.n);
    const int x = At(b.s, c.row, c.col);
    PutShown(b.s, x, c.digit);
    b.sign(b.s.CellIndex[c.signRow][c.signCol], c.sign);
    std::string message;
    EXPECT_EQ(CheckExtremeSigns(b.s, message), x);
    EXPECT_EQ(message, c.message);
  }
  // Several offending signs: the lowest cell index first, then left, above, right, below.
  struct Order {
    std::vector<std::pair<int, std::string>> signs;  // sign positions (layout index) and signs
    int cell;
    std::string message;
  } orders[] = {
      {{{13, ">"}, {11, "<"}}, 12, "<1 error"},  // right and left: left first
      {{{13, ">"}, {7, "^"}}, 12, "^1 error"},   // right and above: above first
      {{{17, "v"}, {13, ">"}}, 12, "1> error"},  // below and right: right first
      {{{17, "v"}, {3, "<"}}, 4, "<1 error"},    // the cell at index 4 comes before 12
  };
  for (const auto& o : orders) {
    SCOPED_TRACE(o.message);
    Board b(3);
    PutShown(b.s, 4, "1");
    PutShown(b.s, 12, "1");
    for (const auto& [at, sign] : o.signs) b.sign(at, sign);
    std::string message;
    EXPECT_EQ(CheckExtremeSigns(b.s, message), o.cell);
    EXPECT_EQ(message, o.message);
  }

  Board b(4);
  PutShown(b.s, At(b.s, 1, 1), "1");
  b.sign(RightOf(b.s, 1, 1), "<");  // a 1 smaller than its neighbour is fine
  std::string message = "x";
  EXPECT_EQ(CheckExtremeSigns(b.s, message), 99);
  EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace melnoka
