/*
 * Checks the solver's rules one at a time on small hand-filled grids: the lists they leave, the
 * number of changes they count and the reports they log. A test writes candidate lists and signs;
 * the signs go into the puzzle's arrays, from which the relations between cells are rebuilt. Then
 * one rule is run on a cleared step log, and the lists and steps are read back as text. Cells a
 * test does not set stay empty, so tests of hidden singles fill the grid first. The last tests
 * call the whole solve directly, to check how the rules follow each other and how a cancel ends
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "solver/grid.h"

namespace melnoka {
namespace {

// A grid addressed by puzzle row and column (1-based); every cell starts empty.
struct Grid {
  SolveGrid g;
  GridPuzzle p;
  StepList steps;
  explicit Grid(int n) {
    g.N = n;
    p.N = n;
  }
  // Counts row by row from 0: in a 4 x 4 grid (2,3) is 1 * 4 + 2 = 6.
  int id(int row, int col) const { return (row - 1) * g.N + (col - 1); }
  void set(int row, int col, const std::string& text) {
    CandidateBits m = 0;
    // Bit d stands for digit d, so "13" becomes 2 + 8 = 10. The text must hold digits only; an
    // empty one empties the cell.
    for (char ch : text) m = static_cast<CandidateBits>(m | (1u << (ch - '0')));
    g.set[id(row, col)] = m;
  }
  std::string text(int row, int col) const { return DigitText(g.set[id(row, col)]); }
  void full() {
    for (int i = 0; i < g.N * g.N; ++i) g.set[i] = AllDigitsOf(g.N);
  }
  // The texts of one row, joined by "|".
  std::string row(int r) const {
    std::string out;
    for (int c = 1; c <= g.N; ++c) out += (c > 1 ? "|" : "") + text(r, c);
    return out;
  }
  // A list shorter than the grid leaves the remaining cells of the row as they were.
  void setRow(int r, const std::vector<std::string>& texts) {
    for (int c = 1; c <= static_cast<int>(texts.size()); ++c) set(r, c, texts[c - 1]);
  }
  void setCol(int c, const std::vector<std::string>& texts) {
    for (int r = 1; r <= static_cast<int>(texts.size()); ++r) set(r, c, texts[r - 1]);
  }
  // The sign right of (row, col) or below it.
  void across(int row, int col, Order s) {
    // A row has only N - 1 places for a sign between its cells, so the sign right of (2,1) in a 4
    // x 4 grid has index 1 * 3 + 0 = 3.
    p.across[(row - 1) * (g.N - 1) + (col - 1)] = s;
    SetRelations(g, p.across, p.down);
  }
  void down(int row, int col, Order s) {
    // Signs below have N places a row, so the index equals the id of the upper cell.
    p.down[(row - 1) * g.N + (col - 1)] = s;
    SetRelations(g, p.across, p.down);
  }
  // Runs one rule from a fresh start; the change count it returns.
  int run(const std::function<int(SolveGrid&)>& rule, bool record = false) {
    steps.clear();
    // The pointer leads into this same Grid and stays set after the run, so a Grid that has
    // recorded must not be copied and then used in place of the first.
    g.steps = record ? &steps : nullptr;
    // A test may rewrite lists by hand and run a rule again on the same grid, so every run begins
    // anew.
    Begin(g);
    return rule(g);
  }
  // The reports as the status line shows them.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const SolveStep& s : steps) out.push_back(s.message.English());
    return out;
  }
  std::vector<int> targets() const {
    std::vector<int> out;
    for (const SolveStep& s : steps) out.push_back(s.target);
    return out;
  }
};

TEST(RemoveSingles, RowExampleReportsEveryChange) {
  Grid b(4);
  b.setRow(1, {"1234", "3", "1234", "1234"});
  EXPECT_EQ(b.run(RemoveSingles, true), 3);
  EXPECT_EQ(b.row(1), "124|3|124|124");
  const std::string step = "Remove single values 3 from row 1, new candidate: 124";
  EXPECT_EQ(b.texts(), (std::vector<std::string>{step, step, step}));
  EXPECT_EQ(b.targets(), (std::vector<int>{b.id(1, 1), b.id(1, 3), b.id(1, 4)}));
  // A report about a row leaves the column at 0, and a partner of -1 means that no second cell is
  // involved.
  EXPECT_EQ(b.steps[0].row, 1);
  EXPECT_EQ(b.steps[0].column, 0);
  EXPECT_EQ(b.steps[0].partner, -1);
  EXPECT_EQ(b.steps[0].candidates, b.g.set[b.id(1, 1)]);
}

TEST(RemoveSingles, SinglesJoinInColumnOrderAndColumnsUseLayoutNumbers) {
  Grid b(4);
  // Row 1 has the singles 4 and 2, which cut 1234 and 134 to 13 (two steps); the 2 on top of
  // column 3 then cuts the three lists below it to 134 (three steps).
  b.setRow(1, {"4", "1234", "2", "134"});
  b.setCol(3, {"2", "1234", "1234", "1234"});
  b.run(RemoveSingles, true);
  EXPECT_EQ(b.row(1), "4|13|2|13");
  EXPECT_EQ(b.text(2, 3), "134");
  const auto texts = b.texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "Remove single values 42 from row 1, new candidate: 13");
  // The layout keeps sign positions between the number cells, so puzzle column 3 is layout column
  // 2 * 3 - 1 = 5.
  EXPECT_EQ(texts[2], "Remove single values 2 from col 5, new candidate: 134");
  EXPECT_EQ(b.steps[2].column, 5);
  EXPECT_EQ(b.steps[2].row, 0);
}

TEST(RemoveSingles, RepeatsWhileNewSinglesAppear) {
  Grid b(3);
  b.setRow(1, {"2", "12", "123"});
  // The 2 cuts 12 to 1 and 123 to 13; only the next round sees the new 1 and cuts 13 to 3, which
  // makes three changes.
  EXPECT_EQ(b.run(RemoveSingles), 3);
  EXPECT_EQ(b.row(1), "2|1|3");
}

TEST(ApplyInequalities, LoggedReportsEachStepInOrder) {
  Grid b(3);
  b.across(1, 1, Order::Greater);  // A at (1,1) > B at (1,2)
  b.setRow(1, {"123", "123"});
  EXPECT_EQ(b.run(ApplyInequalitiesLogged, true), 2);
  EXPECT_EQ(b.text(1, 1), "23");
  EXPECT_EQ(b.text(1, 2), "12");
  EXPECT_EQ(b.texts(), (std::vector<std::string>{"N1>N2, discard 3 from N2, new candidate: 12",
                                                 "N1>N2, discard 1 from N1, new candidate: 23"}));
  EXPECT_EQ(b.targets(), (std::vector<int>{b.id(1, 2), b.id(1, 1)}));
  // The target is the cell that was narrowed, the partner the other end of the sign.
  EXPECT_EQ(b.steps[0].partner, b.id(1, 1));
  EXPECT_EQ(b.steps[0].row + b.steps[0].column, 0);  // no line is highlighted
}

TEST(ApplyInequalities, NarrowingFromBothSides) {
  Grid b(3);
  b.across(1, 1, Order::Greater);
  // B loses 3 and becomes 12, A loses 1 and becomes 2; B must now stay below 2, which leaves 1.
  b.setRow(1, {"12", "123"});
  b.run(ApplyInequalitiesLogged, true);
  EXPECT_EQ(b.text(1, 1), "2");
  EXPECT_EQ(b.text(1, 2), "1");
  EXPECT_EQ(b.texts(), (std::vector<std::string>{"N1>N2, discard 3 from N2, new candidate: 12",
                                                 "N1>N2, discard 1 from N1, new candidate: 2",
                                                 "N1>N2, discard all digits in N2 >= max(N1), new candidate: 1"}));

  Grid q(3);
  q.across(1, 1, Order::Greater);
  q.setRow(1, {"12", "123"});
  // Both forms end at the same lists, but the quiet one counts 2 here where the logged one reports
  // three steps: B is cut twice.
  EXPECT_EQ(q.run(ApplyInequalitiesQuiet), 2);
  EXPECT_EQ(q.text(1, 1), "2");
  EXPECT_EQ(q.text(1, 2), "1");
}

TEST(ApplyInequalities, LoggedStepFourAndTheTopDigitText) {
  Grid b(9);
  b.across(1, 1, Order::Greater);
  // B has no 9 and A no 1, so the first two steps report nothing. B keeps what is below 5, the
  // largest of A, which is 4; A then keeps what is above 4, which is 5.
  b.setRow(1, {"2345", "4567"});
  b.run(ApplyInequalitiesLogged, true);
  EXPECT_EQ(b.text(1, 2), "4");
  EXPECT_EQ(b.text(1, 1), "5");
  EXPECT_EQ(b.texts(), (std::vector<std::string>{"N1>N2, discard all digits in N2 >= max(N1), new candidate: 4",
                                                 "N1>N2, discard all digits in N1 <= min(N2), new candidate: 5"}));
  // The sign stays from before; only the lists are new. The digit named in the first step is the
  // grid size, here 9.
  b.setRow(1, {"89", "789"});
  b.run(ApplyInequalitiesLogged, true);
  ASSERT_FALSE(b.steps.empty());
  EXPECT_EQ(b.texts()[0], "N1>N2, discard 9 from N2, new candidate: 78");
}

// A is larger than its left and its upper neighbour; the second relation starts from A as the
// first left it, and the quiet rule counts A's write again after every later relation.
TEST(ApplyInequalities, SecondRelationStartsFromTheNarrowedCell) {
  Grid b(4);
  b.across(2, 1, Order::Less);
  b.down(1, 2, Order::Less);
  ASSERT_EQ(b.g.relations.count, 1);
  ASSERT_EQ(b.g.relations.smaller[0], b.id(2, 1));  // left before above
  ASSERT_EQ(b.g.relations.smaller[1], b.id(1, 2));
  b.set(2, 2, "1234");
  b.set(2, 1, "23");
  b.set(1, 2, "1234");
  // The left 23 lifts A from 1234 to 34, one change. The upper cell then loses 4, the second
  // change, and A is counted once more, the third.
  EXPECT_EQ(b.run(ApplyInequalitiesQuiet), 3);
  EXPECT_EQ(b.text(2, 2), "34");
  EXPECT_EQ(b.text(2, 1), "23");
  EXPECT_EQ(b.text(1, 2), "123");
}

TEST(SetRelations, EntriesInLeftRightAboveBelowOrder) {
  // The centre of a 3 x 3 grid is larger than all four neighbours.
  Grid b(3);
  // Written straight into the arrays, in mixed order, so that the order found below comes from
  // SetRelations and not from the order of the calls.
  b.p.across[1 * 2 + 0] = Order::Less;     // (2,1) < (2,2)
  b.p.across[1 * 2 + 1] = Order::Greater;  // (2,2) > (2,3)
  b.p.down[0 * 3 + 1] = Order::Less;       // (1,2) ^ (2,2)
  b.p.down[1 * 3 + 1] = Order::Greater;    // (2,2) v (3,2)
  b.p.across[0] = Order::Less;             // (1,1) < (1,2)
  SetRelations(b.g, b.p.across, b.p.down);
  const Relations& r = b.g.relations;
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.larger[0], b.id(1, 2));
  EXPECT_EQ(r.larger[1], b.id(2, 2));
  // The smaller cells of entry k run from firstSmaller[k] up to, but not including, firstSmaller[k
  // + 1].
  const std::vector<int> centre(r.smaller + r.firstSmaller[1], r.smaller + r.firstSmaller[2]);
  EXPECT_EQ(centre, (std::vector<int>{b.id(2, 1), b.id(2, 3), b.id(1, 2), b.id(3, 2)}));
}

TEST(FindHiddenSingles, PlacesADigitWithOnePlace) {
  Grid b(5);
  b.full();  // full lists elsewhere, so no other line has a digit in one place
  b.setRow(1, {"1234", "2345", "123", "14", "12"});
  EXPECT_EQ(b.run(FindHiddenSingles, true), 1);
  EXPECT_EQ(b.row(1), "1234|5|123|14|12");
  EXPECT_EQ(b.texts(), (std::vector<std::string>{"Cell has unique candidate 5 in row 1, new candidate:  5"}));
  // The new text carries a leading space, which is why the message shows two spaces before the
  // digit.
  EXPECT_EQ(b.steps[0].newText, " 5");
}

TEST(FindHiddenSingles, SkipsCellsThatAlreadyHoldTheDigitAndStaleTallies) {
  // In the first case 5 has a single place, but that cell already holds nothing else. Counting it
  // as a change would keep a solve that repeats until nothing changes from ending.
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
    Grid b(5);
    b.full();
    b.setRow(1, c.row);
    EXPECT_EQ(b.run(FindHiddenSingles), c.changes);
    EXPECT_EQ(b.row(1), c.expect);
  }
}

TEST(FindHiddenSingles, ColumnReport) {
  Grid b(4);
  b.full();
  // Only the third list holds a 4, while 3 still has two places. Puzzle column 2 is reported as
  // layout column 3.
  b.setCol(2, {"12", "123", "1234", "12"});
  b.run(FindHiddenSingles, true);
  EXPECT_EQ(b.text(3, 2), "4");
  EXPECT_EQ(b.texts(), (std::vector<std::string>{"Cell has unique candidate 4 in col 3, new candidate:  4"}));
  EXPECT_EQ(b.steps[0].column, 3);
}

TEST(NakedGroups, OnlyTheFrontOfTheSortedList) {
  // Lists of another length do not take the front place: in the first case the pair 34 counts
  // although 1234 comes earlier as text, and in the fourth the 1 does not stand before 12. A group
  // needs exactly k equal lists, so three copies of 12 are no pair.
  struct Case {
    int n, k;
    std::vector<std::string> row;
    std::string expect;
    int changes;
  } cases[] = {
      {4, 2, {"34", "34", "1234", "234"}, "34|34|12|2", 2},
      {4, 2, {"12", "34", "34", "1234"}, "12|34|34|1234", 0},  // "12" is in front
      {4, 2, {"12", "12", "12", "1234"}, "12|12|12|1234", 0},  // three copies
      {4, 2, {"12", "12", "1", "34"}, "12|12||34", 1},         // a single digit is not exempt
      {4, 3, {"123", "4", "123", "123"}, "123|4|123|123", 0},
      {4, 3, {"124", "1234", "124", "124"}, "124|3|124|124", 1},
      {5, 4, {"1234", "12345", "1234", "1234", "1234"}, "1234|5|1234|1234|1234", 1},
      {5, 4, {"1235", "1234", "1234", "1234", "12345"}, "1235|1234|1234|1234|12345", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expect);
    Grid b(c.n);
    b.setRow(1, c.row);
    // A rule given to run takes only the grid, so the lambda supplies the group size.
    EXPECT_EQ(b.run([&](SolveGrid& g) { return RemoveNakedGroups(g, c.k); }), c.changes);
    EXPECT_EQ(b.row(1), c.expect);
  }
}

TEST(NakedGroups, ReportTexts) {
  Grid b(4);
  b.setRow(1, {"34", "34", "1234", "234"});
  b.run(RemoveNakedPairs, true);
  EXPECT_EQ(b.texts(), (std::vector<std::string>{
                           "Row 1 has exactly 2 incidents of candidate 34, remove from cell, new candidate: 12",
                           "Row 1 has exactly 2 incidents of candidate 34, remove from cell, new candidate: 2"}));
  EXPECT_EQ(b.steps[0].rule, Rule::NakedPairs);

  Grid c(4);
  // The group need not be adjacent: rows 1, 3 and 4 hold 124, so row 2 keeps only 3.
  c.setCol(3, {"124", "1234", "124", "124"});
  c.run(RemoveNakedTriples, true);
  EXPECT_EQ(c.texts(), (std::vector<std::string>{
                           "Col 5 has exactly 3 incidents of candidate 124, remove from cell, new candidate: 3"}));

  Grid d(5);
  d.setCol(1, {"1234", "1234", "12345", "1234", "1234"});
  d.run(RemoveNakedQuads, true);
  EXPECT_EQ(d.texts(), (std::vector<std::string>{
                           "Col 1 has exactly 4 incidents of candidate 1234, remove from cell, new candidate: 5"}));
}

// The lines a rule has seen unchanged are skipped, but a line another rule changed is seen again.
TEST(SolveToEnd, LinesChangedByOtherRulesAreVisitedAgain) {
  Grid b(4);
  b.full();
  b.set(1, 2, "2");
  b.across(1, 1, Order::Less);  // (1,1) < (1,2): the sign makes (1,1) a 1
  // The solve is called without run, so the log has to be attached by hand.
  b.g.steps = &b.steps;
  SolveToEnd(b.g, true);
  EXPECT_EQ(b.text(1, 1), "1");
  // The 1 at (1,1) appears only through the sign, after the singles have already gone over column
  // 1; it leaves (2,1) only if they come back to that column.
  EXPECT_EQ(b.text(2, 1).find('1'), std::string::npos) << "the singles of column 1 seen again";
  bool singlesAfterInequality = false;
  // Starts at 1 because each step is compared with the one before it; a step of another rule in
  // between would not count.
  for (std::size_t k = 1; k < b.steps.size(); ++k)
    if (b.steps[k].rule == Rule::Singles && b.steps[k - 1].rule == Rule::Inequalities) singlesAfterInequality = true;
  EXPECT_TRUE(singlesAfterInequality);
}

TEST(SolveToEnd, CancelEndsBeforeTheFirstPass) {
  Grid b(3);
  b.full();
  std::atomic<bool> cancel{true};
  // The flag is already set at the call, so the result is -1 and the full lists stay as they are.
  EXPECT_EQ(SolveToEnd(b.g, false, &cancel), -1);
  EXPECT_EQ(b.row(1), "123|123|123");
}

}  // namespace
}  // namespace melnoka
