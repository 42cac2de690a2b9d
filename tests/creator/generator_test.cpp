#include "support/board_text.h"
#include "creator/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/board.h"
#include "creator/brute_force.h"
#include "solver/board_grid.h"
#include "solver/driver.h"
#include "support/scripted_port.h"

namespace melnoka {
namespace {
using namespace melnoka::testing;

std::unique_ptr<ProgramState> NewState(int n, std::uint64_t seed) {
  auto s = std::make_unique<ProgramState>();
  SetStartupValues(*s);
  s->GridSize = n;
  BuildBoard(*s);
  s->Rng.Seed(seed);
  return s;
}

int CellAt(const ProgramState& s, int r, int c) { return s.CellIndex[2 * r - 1][2 * c - 1]; }

// 100 attempts can all fail now and then (the batch run simply tries again).
bool CreateWithRetries(ProgramState& s, int tries = 5) {
  const int mode = s.ClueMode, level = s.Level;
  for (int t = 0; t < tries; ++t) {
    s.ClueMode = mode;
    s.Level = level;
    if (CreatePuzzle(s) == 99) return true;
  }
  return false;
}

int GivenCount(const ProgramState& s) {
  int g = 0;
  for (int i = 0; i <= s.LastCell; ++i) g += GivenAt(s, i) > 0;
  return g;
}

// Everything a finished puzzle promises, checked without the program's rules.
void ExpectSoundPuzzle(ProgramState& s) {
  const int n = s.GridSize;
  testing::SolutionCounter counter;
  ASSERT_EQ(counter.Count(testing::PuzzleOnBoard(s)), 1) << "size " << n << " mode " << s.ClueMode;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const int i = CellAt(s, r, c);
      ASSERT_EQ(SolutionAt(s, i), std::to_string(counter.first[r - 1][c - 1]));
      if (GivenAt(s, i) > 0) {
        EXPECT_EQ(TextAt(s, i), SolutionAt(s, i));
        EXPECT_EQ(CaptionAt(s, i), SolutionAt(s, i));
      } else {
        EXPECT_EQ(TextAt(s, i), "");
        EXPECT_EQ(CaptionAt(s, i), "");
      }
    }
  int signs = 0;
  for (int i = 0; i <= s.LastCell; ++i) {
    const std::string t = TextAt(s, i);
    if (s.CellKind[i] != 1 && t.empty()) EXPECT_EQ(CaptionAt(s, i), "") << "a sign left over at " << i;
    if (s.CellKind[i] == 1 || t.empty()) continue;
    ++signs;
    EXPECT_EQ(t, SolutionAt(s, i));
    EXPECT_EQ(CaptionAt(s, i), t);
    const bool horizontal = s.CellKind[i] == 2;
    const int a = std::stoi(SolutionAt(s, i - (horizontal ? 1 : s.LayoutSize)));
    const int b = std::stoi(SolutionAt(s, i + (horizontal ? 1 : s.LayoutSize)));
    const bool smaller = a < b;
    EXPECT_EQ(t, horizontal ? (smaller ? "<" : ">") : (smaller ? "^" : "v"));
  }
  EXPECT_EQ(s.ConstraintTotal, signs);

  // The rules alone complete the finished puzzle again, to the stored solution.
  ProgramState copy = s;
  PrepareSolve(copy);
  ASSERT_EQ(RunSolver(copy), 99);
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellKind[i] == 1) EXPECT_EQ(TextAt(copy, i), SolutionAt(s, i));
}

TEST(ClueCountFor, LevelTable) {
  const int expected[7][4] = {{0, 0, 0, 0},   {0, 1, 2, 3},    {0, 2, 4, 6},   {3, 6, 9, 12},
                              {4, 8, 12, 16}, {5, 10, 15, 20}, {6, 12, 18, 24}};
  ProgramState s;
  for (int n = 3; n <= 9; ++n)
    for (int L = 1; L <= 4; ++L) EXPECT_EQ(ClueCountFor(s, n, L), expected[n - 3][L - 1]) << n << " " << L;
  EXPECT_EQ(ClueCountFor(s, 9, 0), 0);
  EXPECT_EQ(ClueCountFor(s, 9, 5), 0);
}

TEST(ClueCountFor, RandomCountCoversTheLevelRange) {
  ProgramState s;
  s.Rng.Seed(7);
  for (int n = 3; n <= 9; ++n) {
    std::set<int> seen;
    for (int t = 0; t < 400; ++t) seen.insert(ClueCountFor(s, n, -1));
    const int lo = ClueCountFor(s, n, 1), hi = ClueCountFor(s, n, 4);
    EXPECT_EQ(*seen.begin(), lo) << n;
    EXPECT_EQ(*seen.rbegin(), hi) << n;
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << n;
  }
}

TEST(RandomUpTo, StaysWithinOneToK) {
  ProgramState s;  // clock-seeded: re-seeds must not break the range or the spread
  for (int K : {1, 2, 7, 19}) {
    std::set<int> seen;
    for (int t = 0; t < 2000; ++t) seen.insert(RandomUpTo(s, K));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), K);
    EXPECT_EQ(static_cast<int>(seen.size()), K);
  }
}

TEST(LevelFor, CountsAndTheNoGivenCase) {
  EXPECT_EQ(LevelFor(3, 0), 2);
  EXPECT_EQ(LevelFor(4, 0), 1);
  EXPECT_EQ(LevelFor(9, 6), 1);
  EXPECT_EQ(LevelFor(9, 11), 1);
  EXPECT_EQ(LevelFor(9, 12), 2);
  EXPECT_EQ(LevelFor(9, 24), 4);
  EXPECT_EQ(LevelFor(4, 2), 3);
}

// Every size with every way of choosing the givens makes sound puzzles.
TEST(CreatePuzzle, EverySizeAndClueModeGivesOneSolution) {
  for (int n = 3; n <= 9; ++n) {
    const int lo = ClueCountForLevel(n, 1), hi = ClueCountForLevel(n, 4);
    // With no given or a single one the rules finish an 8 x 8 or 9 x 9 grid in only about
    // every third run of 100 attempts (a random size lets such settings through).
    std::vector<std::pair<int, int>> modes = {{-1, 1}, {0, 1}, {100 + n, 1}, {101, 1}};
    for (int L = 1; L <= 4; ++L) modes.push_back({99, L});
    if (hi >= 1) modes.push_back({hi, 1});
    if (lo >= 1) modes.push_back({lo, 1});
    if (hi >= 2) modes.push_back({-hi, 1});
    for (auto [mode, level] : modes) {
      for (int draw = 0; draw < 3; ++draw) {
        auto s = NewState(n, 100000 * draw + 1000 * n + mode + 7 * level);
        s->ClueMode = mode;
        s->Level = level;
        ASSERT_TRUE(CreateWithRetries(*s, 40)) << n << " " << mode;
        ExpectSoundPuzzle(*s);
        const int g = GivenCount(*s);
        if (mode == 0) {
          EXPECT_EQ(g, 0);
        } else if (mode > 100) {
          EXPECT_EQ(g, 1);
          EXPECT_EQ(s->ClueTotal, 0);
        } else if (mode == 99) {
          EXPECT_EQ(g, ClueCountForLevel(n, level));
        } else if (mode >= 1) {
          EXPECT_EQ(g, mode);
        } else {
          EXPECT_GE(g, lo);
          EXPECT_LE(g, mode == -1 ? hi : -mode);
        }
        if (mode <= 99) EXPECT_EQ(s->ClueTotal, g);
        EXPECT_EQ(s->Level, LevelFor(n, s->ClueTotal));
      }
    }
  }
}

TEST(CreatePuzzle, SpecificClueModes) {
  {  // -7 on 9 x 9: a draw below 6 is raised to 6
    std::set<int> counts;
    auto s = NewState(9, 3);
    for (int t = 0; t < 12; ++t) {
      s->ClueMode = -7;
      ASSERT_TRUE(CreateWithRetries(*s));
      ExpectSoundPuzzle(*s);  // on a board that showed the puzzle before
      counts.insert(GivenCount(*s));
    }
    EXPECT_EQ(counts, (std::set<int>{6, 7}));
  }
  {  // 105 on 6 x 6: the one given is a 5; no count, so VeryHard
    auto s = NewState(6, 5);
    s->ClueMode = 105;
    ASSERT_EQ(CreatePuzzle(*s), 99);
    int fives = 0;
    for (int i = 0; i <= s->LastCell; ++i)
      if (GivenAt(*s, i) > 0) fives += GivenAt(*s, i) == 5;
    EXPECT_EQ(fives, 1);
    EXPECT_EQ(GivenCount(*s), 1);
    EXPECT_EQ(s->ClueTotal, 0);
    EXPECT_EQ(s->Level, 1);
  }
}

TEST(CreatePuzzle, AllTwelveSquaresOfOrderThreeArise) {
  auto s = NewState(3, 99);
  s->ClueMode = 0;
  std::set<std::string> squares;
  for (int t = 0; t < 300 && squares.size() < 12; ++t) {
    ASSERT_EQ(CreatePuzzle(*s), 99);
    std::string sq;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) sq += SolutionAt(*s, CellAt(*s, r, c));
    squares.insert(sq);
  }
  EXPECT_EQ(squares.size(), 12u);
}

TEST(CreatePuzzle, TheClueShuffleCarriesOverBetweenCalls) {
  auto a = NewState(7, 21);
  auto b = NewState(7, 21);
  a->ClueMode = b->ClueMode = 10;
  ASSERT_EQ(CreatePuzzle(*a), 99);
  const auto afterFirst = a->CluePositions;
  // The same draws from a different starting order give different givens.
  b->CluePositions = afterFirst;
  b->Rng.Seed(22);
  a->Rng.Seed(22);
  ASSERT_EQ(CreatePuzzle(*a), 99);
  ASSERT_EQ(CreatePuzzle(*b), 99);
  EXPECT_EQ(a->CluePositions, b->CluePositions);
  std::vector<int> sorted(a->CluePositions.begin() + 1, a->CluePositions.begin() + 50);
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all;
  for (int col = 1; col <= 7; ++col)
    for (int row = 1; row <= 7; ++row) all.push_back(col * 10 + row);
  EXPECT_EQ(sorted, all);
  BuildBoard(*a);  // same size: the order stays
  EXPECT_EQ(a->CluePositions, b->CluePositions);
}

TEST(CreatePuzzle, SeededSourcesRepeat) {
  auto a = NewState(8, 5), b = NewState(8, 5);
  ASSERT_EQ(CreatePuzzle(*a), 99);
  ASSERT_EQ(CreatePuzzle(*b), 99);
  EXPECT_TRUE(a->Board.places == b->Board.places);
}

// Cancel set before the creation or by another thread while it runs: no puzzle, busy state off
// and the board display cleared.
TEST(CreatePuzzle, CancelGivesNoPuzzle) {
  for (bool during : {false, true}) {
    auto s = NewState(9, 3);
    testing::ScriptedPort port;
    s->Port = &port;
    port.overlay = true;
    port.busy = true;
    PutShown(*s, 0, "5");
    std::atomic<bool> cancel{!during};
    std::thread press;
    if (during) press = std::thread([&] { cancel = true; });
    int result = 0;
    // A creation finished before the other thread came is made again until it comes.
    for (int k = 0; k < 1000 && (result = CreatePuzzle(*s, &cancel)) == 99; ++k) PutShown(*s, 0, "5");
    if (press.joinable()) press.join();
    EXPECT_EQ(result, -1) << during;
    EXPECT_FALSE(port.overlay);
    EXPECT_FALSE(port.busy);
    for (int i = 0; i < kCellSlots; ++i) EXPECT_EQ(TextAt(*s, i), "");
  }
}

// After 100 failed attempts the board keeps what the last one came to.
TEST(CreatePuzzle, AFailedRunLeavesTheLastAttemptInTheCells) {
  auto s = NewState(3, 7);
  s->BaseSquares[0] = "111111111";  // never a puzzle the rules can finish
  s->ClueMode = 0;
  ASSERT_EQ(CreatePuzzle(*s), -1);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(TextAt(*s, CellAt(*s, r, c)), "") << "a contradiction: no candidate";
  EXPECT_EQ(TextAt(*s, s->CellIndex[1][2]), ">");  // 1 > 1 is what a square of ones gives
}

struct SingleCase {
  int n;
  std::string levelName;
  int givens;
};

TEST(SinglePuzzle, MakesAVeryHardPuzzleOfTheCurrentSize) {
  for (const SingleCase& c : {SingleCase{3, "Hard", 0}, SingleCase{4, "VeryHard", 0}, SingleCase{5, "VeryHard", 0},
                              SingleCase{9, "VeryHard", 6}}) {
    auto s = NewState(c.n, 40 + c.n);
    testing::ScriptedPort port;
    s->Port = &port;
    port.status = "old";
    s->CancelRequested = true;  // left over from an earlier command
    s->SolutionShown = true;   // the overlay of the puzzle before
    s->Edits.undo.emplace_back();  // an edit of the board before
    port.answers = {true};  // "Discard all changes?"
    CreateSinglePuzzle(*s);
    EXPECT_EQ(port.messages, std::vector<std::string>{"Done"});
    EXPECT_EQ(port.status, "New puzzle created");
    EXPECT_EQ(s->Board.title.rfind("Auto (" + c.levelName + ") ", 0), 0u) << s->Board.title;
    // "Auto (Hard) 12-18-2026 15:33:07"
    const std::string stamp = s->Board.title.substr(s->Board.title.find(") ") + 2);
    ASSERT_EQ(stamp.size(), 19u);
    EXPECT_EQ(stamp[2], '-');
    EXPECT_EQ(stamp[5], '-');
    EXPECT_EQ(stamp[10], ' ');
    EXPECT_EQ(stamp[13], ':');
    EXPECT_EQ(GivenCount(*s), c.givens);
    EXPECT_EQ(port.info, (std::array<std::int32_t, 3>{c.n, s->ConstraintTotal, c.givens}));
    EXPECT_FALSE(port.overlay);
    EXPECT_FALSE(port.busy);
    EXPECT_FALSE(s->SolutionShown);
    EXPECT_TRUE(s->Edits.empty());  // the edits belonged to the board that went
    ExpectSoundPuzzle(*s);
  }
}

// A square of one digit never gives a puzzle the rules can finish: the command makes ten runs
// of attempts before it gives up.
TEST(SinglePuzzle, ARunThatFindsNothingIsFollowedByOthersUpToTen) {
  auto s = NewState(3, 7);
  s->BaseSquares[0] = "111111111";
  testing::ScriptedPort port;
  s->Port = &port;
  CreateSinglePuzzle(*s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Could not create a unique puzzle"});
  EXPECT_FALSE(port.overlay);
}

TEST(SinglePuzzle, AChangedBoardIsKeptOnNo) {
  auto s = NewState(4, 1);
  testing::ScriptedPort port;
  s->Port = &port;
  s->Edits.undo.emplace_back();  // an edit of the board before
  PutSolvers(*s, 0, "2");
  port.answers = {false};
  CreateSinglePuzzle(*s);
  EXPECT_EQ(port.log, std::vector<std::string>{"ask: Discard all changes?"});
  EXPECT_EQ(TextAt(*s, 0), "2");
}

}  // namespace
}  // namespace melnoka
