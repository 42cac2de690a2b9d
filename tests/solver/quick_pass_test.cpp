// The solve without pauses runs on digit sets; on every board of ascending digit texts it must
// write exactly the texts, and count exactly the changes, of the text rules.
#include "solver/quick_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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
// The texts may also hold digits above the grid size (a record can carry them), up to `top`.
void RandomBoard(ProgramState& s, std::mt19937& rng, int top = 0) {
  const int N = s.GridSize, L = s.LayoutSize;
  if (top == 0) top = N;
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
      for (int d = 1; d <= top; ++d)
        if (percent(rng) < keep) t.push_back(static_cast<char>('0' + d));
      if (percent(rng) < 3) t.clear();
      s.CellText[s.CellIndex[r][c]] = t;
    }
}

// Pass by pass, the sets and the texts of `rounds` random boards; counts the changes made.
void ComparePasses(unsigned seed, int rounds, int top, int& changes) {
  std::mt19937 rng(seed);
  int boards = 0;
  changes = 0;
  for (int round = 0; round < rounds; ++round) {
    Board text(3 + round % 7);
    RandomBoard(text.s, rng, top);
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
  EXPECT_EQ(boards, rounds);
}

TEST(QuickPass, SameTextsAndCountsAsTheTextRules) {
  int changes = 0;
  ComparePasses(12345, 2000, 0, changes);
  EXPECT_GT(changes, 2000);
}

TEST(QuickPass, DigitsAboveTheGridSizeAsInTheTexts) {
  int changes = 0;
  ComparePasses(777, 700, 9, changes);
  EXPECT_GT(changes, 700);
}

// Whole solves of puzzles with a solution (some with a sign that contradicts it): RunSolver on
// the sets gives the result and the texts of the text rules run to a standstill.
TEST(QuickPass, RunSolverMatchesTheTextRulesOnPuzzles) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> percent(0, 99);
  int results[3] = {};
  for (int round = 0; round < 700; ++round) {
    const int N = 3 + round % 7;
    Board quick(N);
    ProgramState& s = quick.s;
    const int L = s.LayoutSize;
    std::vector<int> rows(N), cols(N), digits(N);
    for (int i = 0; i < N; ++i) rows[i] = cols[i] = digits[i] = i;
    std::shuffle(rows.begin(), rows.end(), rng);
    std::shuffle(cols.begin(), cols.end(), rng);
    std::shuffle(digits.begin(), digits.end(), rng);
    auto value = [&](int r, int c) { return digits[(rows[r] + cols[c]) % N] + 1; };
    const int signChance = percent(rng), givenChance = percent(rng) / 3;
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        const int x = s.CellIndex[2 * r + 1][2 * c + 1];
        if (percent(rng) < givenChance) s.CellText[x] = std::to_string(value(r, c));
        if (c + 1 < N && percent(rng) < signChance) s.CellText[x + 1] = value(r, c) < value(r, c + 1) ? "<" : ">";
        if (r + 1 < N && percent(rng) < signChance) s.CellText[x + L] = value(r, c) < value(r + 1, c) ? "^" : "v";
      }
    if (percent(rng) < 10) s.CellText[1] = s.CellText[1] == "<" ? ">" : "<";
    PrepareSolve(s);
    ProgramState text = s;
    const int got = RunSolver(s);
    do {
      text.ChangeCount = 0;
      TextPass(text);
    } while (text.ChangeCount != 0);
    ASSERT_EQ(got, CheckBoard(text)) << "round " << round;
    ASSERT_EQ(SaveNumbers(s), SaveNumbers(text)) << "round " << round;
    ++results[got == -1 ? 0 : got == 1 ? 1 : 2];
  }
  // Every outcome occurs.
  EXPECT_GT(results[0], 0);
  EXPECT_GT(results[1], 0);
  EXPECT_GT(results[2], 0);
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
