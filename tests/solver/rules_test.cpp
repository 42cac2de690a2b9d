#include "solver/rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "solver/candidates.h"
#include "solver/solver_fixture.h"

namespace melnoka {
namespace {

using testing::At;
using testing::Below;
using testing::Board;
using testing::RightOf;
using testing::StepLog;

// Runs a rule as the demonstration does, recording every step.
StepLog RunPaused(Board& b, const std::function<void(ProgramState&)>& rule) {
  StepLog log;
  log.attach(b.s, b.port);
  b.s.PausedSolveRunning = true;
  b.s.ChangeCount = 0;
  rule(b.s);
  return log;
}

TEST(RemoveSingles, RowExampleReportsEveryChange) {
  Board b(4);
  b.setRow(1, {"1234", "3", "1234", "1234"});
  StepLog log = RunPaused(b, RemoveSingles);
  EXPECT_EQ(b.row(1), "124|3|124|124");
  EXPECT_EQ(b.s.ChangeCount, 3);
  const std::string step = "Remove single values 3 from row 1, new candidate: 124";
  EXPECT_EQ(log.texts, (std::vector<std::string>{step, step, step}));
  EXPECT_EQ(log.targets, (std::vector<int>{At(b.s, 1, 1), At(b.s, 1, 3), At(b.s, 1, 4)}));
  // Each step shows its new text on the target and gives the colours back.
  EXPECT_EQ(b.s.Cell[At(b.s, 1, 4)].Caption, "124");
  EXPECT_EQ(b.s.Cell[At(b.s, 1, 4)].BackColor, b.s.NumberCellColour);
  EXPECT_EQ(b.s.StatusLine, "");
  EXPECT_FALSE(b.s.PauseTimer.Enabled);
}

TEST(RemoveSingles, SinglesJoinInColumnOrderAndColumnsUseLayoutNumbers) {
  Board b(4);
  b.setRow(1, {"4", "1234", "2", "134"});
  b.setCol(3, {"2", "1234", "1234", "1234"});
  StepLog log = RunPaused(b, RemoveSingles);
  EXPECT_EQ(b.row(1), "4|13|2|13");
  EXPECT_EQ(b.text(2, 3), "134");
  ASSERT_EQ(log.texts.size(), 5u);
  EXPECT_EQ(log.texts[0], "Remove single values 42 from row 1, new candidate: 13");
  EXPECT_EQ(log.texts[2], "Remove single values 2 from col 5, new candidate: 134");
}

TEST(RemoveSingles, RepeatsWhileNewSinglesAppear) {
  Board b(3);
  b.setRow(1, {"2", "12", "123"});
  b.s.ChangeCount = 0;
  RemoveSingles(b.s);
  EXPECT_EQ(b.row(1), "2|1|3");
  EXPECT_EQ(b.s.ChangeCount, 3);
}

TEST(RemoveSingles, ColumnHighlightWhileTheStepWaits) {
  Board b(3);
  b.setCol(2, {"1", "123", "123"});
  std::vector<Colour> seen;
  b.port.onWait = [&] {
    for (int r = 1; r <= 3; ++r) seen.push_back(b.s.Cell[At(b.s, r, 2)].BackColor);
    seen.push_back(b.s.Cell[At(b.s, 2, 1)].BackColor);
    ResumeRequested(b.s);
  };
  b.s.PausedSolveRunning = true;
  RemoveSingles(b.s);
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], b.s.StepLineColour);
  EXPECT_EQ(seen[1], b.s.StepCellColour);  // the target of the first step
  EXPECT_EQ(seen[2], b.s.StepLineColour);
  EXPECT_EQ(seen[3], b.s.NumberCellColour);  // outside the column
}

// Sets up A > B on a 3 x 3 board: A at (1,1), B at (1,2).
void OneRelation(Board& b, const std::string& a, const std::string& bText) {
  b.sign(RightOf(b.s, 1, 1), ">");
  PrepareSolve(b.s);
  b.text(1, 1) = a;
  b.text(1, 2) = bText;
}

TEST(ApplyInequalities, LoggedReportsEachStepInOrder) {
  Board b(3);
  OneRelation(b, "123", "123");
  StepLog log = RunPaused(b, ApplyInequalitiesLogged);
  EXPECT_EQ(b.text(1, 1), "23");
  EXPECT_EQ(b.text(1, 2), "12");
  EXPECT_EQ(log.texts, (std::vector<std::string>{"N1>N2, discard 3 from N2, new candidate: 12",
                                                 "N1>N2, discard 1 from N1, new candidate: 23"}));
  EXPECT_EQ(log.targets, (std::vector<int>{At(b.s, 1, 2), At(b.s, 1, 1)}));
  EXPECT_EQ(b.s.ChangeCount, 2);
}

TEST(ApplyInequalities, NarrowingFromBothSides) {
  Board b(3);
  OneRelation(b, "12", "123");
  StepLog log = RunPaused(b, ApplyInequalitiesLogged);
  EXPECT_EQ(b.text(1, 1), "2");
  EXPECT_EQ(b.text(1, 2), "1");
  EXPECT_EQ(log.texts, (std::vector<std::string>{"N1>N2, discard 3 from N2, new candidate: 12",
                                                 "N1>N2, discard 1 from N1, new candidate: 2",
                                                 "N1>N2, discard all digits in N2 >= max(N1), new candidate: 1"}));

  Board q(3);
  OneRelation(q, "12", "123");
  q.s.ChangeCount = 0;
  ApplyInequalitiesQuiet(q.s);
  EXPECT_EQ(q.text(1, 1), "2");
  EXPECT_EQ(q.text(1, 2), "1");
  EXPECT_EQ(q.s.ChangeCount, 2);
  EXPECT_EQ(q.s.Cell[At(q.s, 1, 1)].Caption, "");  // the quiet rules leave the labels alone
}

TEST(ApplyInequalities, LoggedStepFourAndTheTopDigitText) {
  Board b(9);
  b.sign(RightOf(b.s, 1, 1), ">");
  PrepareSolve(b.s);
  b.text(1, 1) = "2345";
  b.text(1, 2) = "4567";
  StepLog log = RunPaused(b, ApplyInequalitiesLogged);
  EXPECT_EQ(b.text(1, 2), "4");
  EXPECT_EQ(b.text(1, 1), "5");
  EXPECT_EQ(log.texts, (std::vector<std::string>{
                           "N1>N2, discard all digits in N2 >= max(N1), new candidate: 4",
                           "N1>N2, discard all digits in N1 <= min(N2), new candidate: 5"}));
  b.text(1, 2) = "789";
  b.text(1, 1) = "89";
  log = RunPaused(b, ApplyInequalitiesLogged);
  ASSERT_FALSE(log.texts.empty());
  EXPECT_EQ(log.texts[0], "N1>N2, discard 9 from N2, new candidate: 78");
}

// A is larger than its left and its upper neighbour; the second relation starts from A as the
// first left it, and the quiet rule counts A's write again after every later relation.
TEST(ApplyInequalities, SecondRelationStartsFromTheNarrowedCell) {
  Board b(4);
  b.sign(RightOf(b.s, 2, 1), "<");
  b.sign(Below(b.s, 1, 2), "^");
  PrepareSolve(b.s);
  ASSERT_EQ(b.s.SmallerNeighbours[At(b.s, 2, 2)], "014002");
  b.text(2, 2) = "1234";
  b.text(2, 1) = "23";
  b.text(1, 2) = "1234";
  b.s.ChangeCount = 0;
  ApplyInequalitiesQuiet(b.s);
  EXPECT_EQ(b.text(2, 2), "34");
  EXPECT_EQ(b.text(2, 1), "23");
  EXPECT_EQ(b.text(1, 2), "123");
  EXPECT_EQ(b.s.ChangeCount, 3);
}

TEST(FindHiddenSingles, PlacesADigitWithOnePlace) {
  Board b(5);
  PrepareSolve(b.s);  // full lists elsewhere, so no other line has a digit in one place
  b.setRow(1, {"1234", "2345", "123", "14", "12"});
  StepLog log = RunPaused(b, FindHiddenSingles);
  EXPECT_EQ(b.row(1), "1234|5|123|14|12");
  EXPECT_EQ(log.texts, (std::vector<std::string>{"Cell has unique candidate 5 in row 1, new candidate:  5"}));
  EXPECT_EQ(b.s.Cell[At(b.s, 1, 2)].Caption, "5");
  EXPECT_TRUE(b.s.Cell[At(b.s, 1, 2)].FontBold);
  EXPECT_EQ(b.s.ChangeCount, 1);
}

TEST(FindHiddenSingles, SkipsCellsThatAlreadyHoldTheDigitAndStaleTallies) {
  struct Case {
    std::vector<std::string> row;
    std::string expect;
    int changes;
  } cases[] = {
      {{"5", "1234", "1234", "1234", "1234"}, "5|1234|1234|1234|1234", 0},
      // 1 and 5 both have their only place in the first cell: 1 is placed, 5 then finds none
      {{"15", "234", "234", "234", "23"}, "1|234|234|234|23", 1},
  };
  for (const auto& c : cases) {
    Board b(5);
    PrepareSolve(b.s);
    b.setRow(1, c.row);
    b.s.ChangeCount = 0;
    FindHiddenSingles(b.s);
    EXPECT_EQ(b.row(1), c.expect);
    EXPECT_EQ(b.s.ChangeCount, c.changes);
  }
}

TEST(FindHiddenSingles, ColumnReport) {
  Board b(4);
  PrepareSolve(b.s);
  b.setCol(2, {"12", "123", "1234", "12"});
  StepLog log = RunPaused(b, FindHiddenSingles);
  EXPECT_EQ(b.text(3, 2), "4");
  EXPECT_EQ(log.texts, (std::vector<std::string>{"Cell has unique candidate 4 in col 3, new candidate:  4"}));
}

TEST(NakedGroups, OnlyTheFrontOfTheSortedList) {
  struct Case {
    int n, k;
    std::vector<std::string> row;
    std::string expect;
    int changes;
  } cases[] = {
      {4, 2, {"34", "34", "1234", "234"}, "34|34|12|2", 2},
      {4, 2, {"12", "34", "34", "1234"}, "12|34|34|1234", 0},   // "12" is in front
      {4, 2, {"12", "12", "12", "1234"}, "12|12|12|1234", 0},   // three copies
      {4, 2, {"12", "12", "1", "34"}, "12|12||34", 1},          // a single digit is not exempt
      {4, 3, {"123", "4", "123", "123"}, "123|4|123|123", 0},
      {4, 3, {"124", "1234", "124", "124"}, "124|3|124|124", 1},
      {5, 4, {"1234", "12345", "1234", "1234", "1234"}, "1234|5|1234|1234|1234", 1},
      {5, 4, {"1235", "1234", "1234", "1234", "12345"}, "1235|1234|1234|1234|12345", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expect);
    Board b(c.n);
    b.setRow(1, c.row);
    b.s.ChangeCount = 0;
    RemoveNakedGroups(b.s, c.k);
    EXPECT_EQ(b.row(1), c.expect);
    EXPECT_EQ(b.s.ChangeCount, c.changes);
  }
}

TEST(NakedGroups, ReportTexts) {
  Board b(4);
  b.setRow(1, {"34", "34", "1234", "234"});
  StepLog log = RunPaused(b, RemoveNakedPairs);
  EXPECT_EQ(log.texts, (std::vector<std::string>{
                           "Row 1 has exactly 2 incidents of candidate 34, remove from cell, new candidate: 12",
                           "Row 1 has exactly 2 incidents of candidate 34, remove from cell, new candidate: 2"}));

  Board c(4);
  c.setCol(3, {"124", "1234", "124", "124"});
  log = RunPaused(c, RemoveNakedTriples);
  EXPECT_EQ(log.texts, (std::vector<std::string>{
                           "Col 5 has exactly 3 incidents of candidate 124, remove from cell, new candidate: 3"}));

  Board d(5);
  d.setCol(1, {"1234", "1234", "12345", "1234", "1234"});
  log = RunPaused(d, RemoveNakedQuads);
  EXPECT_EQ(log.texts, (std::vector<std::string>{
                           "Col 1 has exactly 4 incidents of candidate 1234, remove from cell, new candidate: 5"}));
}

}  // namespace
}  // namespace melnoka
