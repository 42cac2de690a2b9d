// The solve without pauses runs on digit sets; on every board of ascending digit texts it must
// write exactly the texts, and count exactly the changes, of the text rules.
#include "solver/quick_pass.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/candidates.h"
#include "solver/driver.h"
#include "solver/rules.h"
#include "solver/solver_fixture.h"

namespace melnoka {
namespace {

using testing::Board;

// One pass of the driver on the texts.
int TextPass(ProgramState& s) {
  s.ChangeCount = 0;
  RemoveSingles(s);
  ApplyInequalitiesQuiet(s);
  FindHiddenSingles(s);
  RemoveNakedPairs(s);
  RemoveNakedTriples(s);
  RemoveNakedQuads(s);
  return s.ChangeCount;
}

// A random board: signs anywhere, and candidate texts that are often small, sometimes single
// or empty, so that every rule finds work.
void RandomBoard(ProgramState& s, std::mt19937& rng) {
  const int N = s.GridSize, L = s.LayoutSize;
  std::uniform_int_distribution<int> percent(0, 99);
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 2 && percent(rng) < 40) s.CellText[i] = percent(rng) < 50 ? "<" : ">";
    if (s.CellKind[i] == 3 && percent(rng) < 40) s.CellText[i] = percent(rng) < 50 ? "^" : "v";
  }
  PrepareSolve(s);
  const int keep = 30 + percent(rng) % 60;  // chance of each digit staying
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      std::string t;
      for (int d = 1; d <= N; ++d)
        if (percent(rng) < keep) t.push_back(static_cast<char>('0' + d));
      if (percent(rng) < 3) t.clear();
      s.CellText[s.CellIndex[r][c]] = t;
    }
}

TEST(QuickPass, SameTextsAndCountsAsTheTextRules) {
  std::mt19937 rng(12345);
  int boards = 0, changes = 0;
  for (int round = 0; round < 2000; ++round) {
    Board text(3 + round % 7);
    RandomBoard(text.s, rng);
    QuickBoard q;
    ASSERT_TRUE(LoadQuickBoard(text.s, q));
    for (int pass = 0; pass < 30; ++pass) {
      const std::string before = SaveNumbers(text.s);
      const int expected = TextPass(text.s);
      const int got = QuickPass(q);
      Board quick(text.s.GridSize);
      StoreQuickBoard(q, quick.s);
      ASSERT_EQ(SaveNumbers(quick.s), SaveNumbers(text.s)) << "round " << round << " pass " << pass << " from "
                                                           << before;
      ASSERT_EQ(got, expected) << "round " << round << " pass " << pass << " from " << before;
      changes += got;
      ASSERT_EQ(QuickCheck(q), CheckBoard(text.s)) << "round " << round << " pass " << pass;
      if (expected == 0) break;
    }
    ++boards;
  }
  EXPECT_EQ(boards, 2000);
  EXPECT_GT(changes, 2000);
}

TEST(QuickPass, OtherTextsAreLeftToTheTextRules) {
  for (const char* odd : {"21", "11", "0", "x", " 1", "12a"}) {
    Board b(4);
    PrepareSolve(b.s);
    b.text(2, 2) = odd;
    QuickBoard q;
    EXPECT_FALSE(LoadQuickBoard(b.s, q)) << odd;
  }
  Board b(4);
  PrepareSolve(b.s);
  b.s.SmallerNeighbours[0] = "001";  // a sign position, not a number cell
  QuickBoard q;
  EXPECT_FALSE(LoadQuickBoard(b.s, q));
}

// A board the sets cannot hold still solves, by the texts.
TEST(QuickPass, RunSolverOnOddTextsUsesTheTextRules) {
  Board b(3);
  b.setRow(1, {"1", "2", "3"});
  b.setRow(2, {"2", "3", "1"});
  b.setRow(3, {"3", "1", "x"});
  PrepareSolve(b.s);
  EXPECT_EQ(RunSolver(b.s), 99);  // "x" is one character and no digit twice in a line
  EXPECT_EQ(b.row(3), "3|1|x");
}

}  // namespace
}  // namespace melnoka
