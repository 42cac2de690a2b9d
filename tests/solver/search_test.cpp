// The complete solver and the difficulty: a table of small puzzles built by hand, and the
// count of solutions against a plain brute-force count on many random 4 x 4 and 5 x 5 puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/program_state.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_puzzle.h"
#include "solver/board_grid.h"
#include "solver/difficulty.h"
#include "solver/search.h"

namespace melnoka {
namespace {

// The puzzle of the rows of a record (its puzzle half only).
Puzzle FromRows(int N, const std::vector<std::string>& rows) {
  std::vector<std::string_view> views(rows.begin(), rows.end());
  Puzzle p;
  const std::string info = std::to_string(N) + " 0 0";
  EXPECT_TRUE(PuzzleFromLines(info, views.data(), static_cast<int>(views.size()), p));
  return p;
}

// Every filling of the grid, cell by cell, that keeps the rows, the columns and the signs; no
// narrowing of any kind. Counts up to two and keeps the first.
class BruteForce {
 public:
  explicit BruteForce(const GridPuzzle& p) : p_(p), N_(p.N) {}
  int Count() {
    found_ = 0;
    Fill(0);
    return found_;
  }
  std::uint8_t first[81] = {};

 private:
  bool Fits(int i, int d) const {
    const int r = i / N_, c = i % N_;
    if (p_.given[i] && p_.given[i] != d) return false;
    for (int k = 0; k < c; ++k)
      if (v_[r * N_ + k] == d) return false;
    for (int k = 0; k < r; ++k)
      if (v_[k * N_ + c] == d) return false;
    if (c > 0) {
      const Order o = p_.across[r * (N_ - 1) + c - 1];
      if ((o == Order::Less && v_[i - 1] > d) || (o == Order::Greater && v_[i - 1] < d)) return false;
    }
    if (r > 0) {
      const Order o = p_.down[(r - 1) * N_ + c];
      if ((o == Order::Less && v_[i - N_] > d) || (o == Order::Greater && v_[i - N_] < d)) return false;
    }
    return true;
  }
  void Fill(int i) {
    if (found_ >= 2) return;
    if (i == N_ * N_) {
      if (found_++ == 0)
        for (int k = 0; k < i; ++k) first[k] = static_cast<std::uint8_t>(v_[k]);
      return;
    }
    for (int d = 1; d <= N_; ++d)
      if (Fits(i, d)) {
        v_[i] = d;
        Fill(i + 1);
      }
  }
  const GridPuzzle& p_;
  int N_;
  int v_[81] = {};
  int found_ = 0;
};

// True when the digits fill the grid as a solution of the puzzle.
bool Solves(const GridPuzzle& p, const std::uint8_t* v) {
  GridPuzzle fixed = p;
  for (int i = 0; i < p.N * p.N; ++i) fixed.given[i] = v[i];
  return BruteForce(fixed).Count() == 1;
}

struct TableCase {
  const char* what;
  int N;
  std::vector<std::string> rows;
  int solutions;
  Difficulty difficulty;  // when there is one solution
};

TEST(Rating, HandBuiltTable) {
  const TableCase cases[] = {
      {"a given and three signs: singles and the signs finish it", 4,
       {".......", ".......", ".....<2", "^......", ".......", ".......", "...>..."}, 1, Difficulty::Gentle},
      {"hidden singles are needed", 4,
       {".....<.", "......v", ".......", "....v..", "2......", ".......", ".<....1"}, 1, Difficulty::Moderate},
      {"a naked pair is needed", 4,
       {".......", ".......", ".<.....", ".......", ".......", "....^.^", "...>..."}, 1, Difficulty::Tough},
      {"a naked triple or quad is needed", 5,
       {".....>.>.", "v........", ".>.......", "........^", ".>.......", ".........", "..1......", ".........",
        "........2"},
       1, Difficulty::Fiendish},
      {"the six rules stall on a puzzle of one solution", 4,
       {".....<.", ".......", ".......", "......^", "...>...", ".......", ".>3..>."}, 1, Difficulty::Beyond},
      {"a complete grid", 3, {"1.2.3", ".....", "2.3.1", ".....", "3.1.2"}, 1, Difficulty::Gentle},
      {"two solutions", 4,
       {".>.>.<.", "v.^.^.v", ".<.>.>.", "v.v.^.^", ".>.<.<4", "v.^.^.v", ".<.<4>."}, 2, Difficulty::Beyond},
      {"no solution: two rows that must both read 1 2 3 4", 4,
       {".<.<.<.", ".......", ".<.<.<.", ".......", ".......", ".......", "......."}, 0, Difficulty::Beyond},
      {"nothing posed", 3, {".....", ".....", ".....", ".....", "....."}, 2, Difficulty::Beyond},
  };
  for (const TableCase& c : cases) {
    const Puzzle p = FromRows(c.N, c.rows);
    const Rating r = RatePuzzle(p);
    EXPECT_EQ(r.solutions.count, c.solutions) << c.what;
    const GridPuzzle plain = GivensAndSigns(p);
    BruteForce brute(plain);
    EXPECT_EQ(brute.Count(), c.solutions) << c.what;
    if (c.solutions == 1) {
      EXPECT_EQ(r.difficulty, c.difficulty) << c.what;
      EXPECT_EQ(std::string(r.solutions.first, r.solutions.first + c.N * c.N),
                std::string(brute.first, brute.first + c.N * c.N))
          << c.what;
    }
    if (c.solutions == 2) {
      EXPECT_TRUE(Solves(plain, r.solutions.first)) << c.what;
      EXPECT_TRUE(Solves(plain, r.solutions.second)) << c.what;
      const std::vector<int> cells = r.solutions.Differences();
      ASSERT_FALSE(cells.empty()) << c.what;
      for (int i = 0; i < c.N * c.N; ++i)
        EXPECT_EQ(r.solutions.first[i] != r.solutions.second[i], std::find(cells.begin(), cells.end(), i) != cells.end());
    }
  }
}

TEST(Rating, NamesAndRanks) {
  const char* names[] = {"Gentle", "Moderate", "Tough", "Fiendish", "Beyond"};
  for (int k = 0; k < kDifficulties; ++k) {
    EXPECT_STREQ(DifficultyName(static_cast<Difficulty>(k)), names[k]);
    Difficulty d = Difficulty::Beyond;
    ASSERT_TRUE(DifficultyFromName(names[k], d));
    EXPECT_EQ(d, static_cast<Difficulty>(k));
  }
  Difficulty d;
  EXPECT_TRUE(DifficultyFromName("fiendish", d));
  EXPECT_EQ(d, Difficulty::Fiendish);
  EXPECT_FALSE(DifficultyFromName("Any", d));
  Rating r;
  r.solutions.count = 2;
  EXPECT_EQ(RatingRank(r), 5);
  r.solutions.count = 0;
  EXPECT_EQ(RatingRank(r), 6);
}

// A random puzzle: a Latin square shuffled by rows, columns and digits, some of its givens and
// true signs, and now and then a sign turned round or a given changed, so that every count
// (none, one, several) comes up.
GridPuzzle RandomPuzzle(int N, std::mt19937& rng) {
  int sq[81];
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) sq[r * N + c] = (r + c) % N + 1;
  for (int t = 0; t < 30; ++t) {
    const int a = static_cast<int>(rng() % N), b = static_cast<int>(rng() % N);
    for (int c = 0; c < N; ++c) std::swap(sq[a * N + c], sq[b * N + c]);
    const int x = static_cast<int>(rng() % N), y = static_cast<int>(rng() % N);
    for (int r = 0; r < N; ++r) std::swap(sq[r * N + x], sq[r * N + y]);
  }
  GridPuzzle g;
  g.N = N;
  const int signShare = 1 + static_cast<int>(rng() % 6);  // in 8
  const int givenShare = static_cast<int>(rng() % 4);     // in 16
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const int i = r * N + c;
      if (static_cast<int>(rng() % 16) < givenShare) g.given[i] = static_cast<std::uint8_t>(sq[i]);
      if (c < N - 1 && static_cast<int>(rng() % 8) < signShare)
        g.across[r * (N - 1) + c] = sq[i] < sq[i + 1] ? Order::Less : Order::Greater;
      if (r < N - 1 && static_cast<int>(rng() % 8) < signShare)
        g.down[i] = sq[i] < sq[i + N] ? Order::Less : Order::Greater;
    }
  if (rng() % 4 == 0) {
    const int k = static_cast<int>(rng() % (N * (N - 1)));
    Order& o = (rng() % 2 ? g.across : g.down)[k];
    o = o == Order::Less ? Order::Greater : Order::Less;
  }
  if (rng() % 8 == 0) g.given[rng() % (N * N)] = static_cast<std::uint8_t>(1 + rng() % N);
  return g;
}

TEST(SearchSolutions, AgreesWithABruteForceCount) {
  std::mt19937 rng(2025);
  int seen[3] = {};
  for (int N : {4, 5}) {
    for (int k = 0; k < 2000; ++k) {
      const GridPuzzle p = RandomPuzzle(N, rng);
      SolveGrid g;
      PrepareGrid(g, p);
      const Solutions found = SearchSolutions(g);
      BruteForce brute(p);
      const int expected = brute.Count();
      ASSERT_EQ(found.count, expected) << "size " << N << " puzzle " << k;
      // The rating takes the rules' word where they finish; it must come to the same.
      const Rating rated = RateGrid(g);
      ASSERT_EQ(rated.solutions.count, expected) << "size " << N << " puzzle " << k;
      if (expected == 1)
        ASSERT_EQ(std::string(rated.solutions.first, rated.solutions.first + N * N),
                  std::string(brute.first, brute.first + N * N));
      ++seen[expected];
      if (expected == 1)
        ASSERT_EQ(std::string(found.first, found.first + N * N), std::string(brute.first, brute.first + N * N));
      if (expected == 2) {
        ASSERT_TRUE(Solves(p, found.first));
        ASSERT_TRUE(Solves(p, found.second));
        ASSERT_FALSE(found.Differences().empty());
      }
    }
  }
  // Every answer came up often.
  for (int n : seen) EXPECT_GT(n, 200);
}

// The grid made from the model is the one the solver's preparation makes from the board, for
// every record of the shipped file and for a board with entries, lists, marks and characters
// a file put there.
TEST(GridFromPuzzle, IsThePreparationOfTheBoard) {
  ProgramState s;
  SetStartupValues(s);
  BuildBoard(s);
  auto same = [&](const char* what) {
    const Puzzle p = BoardPuzzle(s);
    SolveGrid mine;
    GridFromPuzzle(p, mine);
    SolveGrid theirs;
    PrepareSolve(s, theirs);
    ASSERT_EQ(mine.N, theirs.N) << what;
    for (int i = 0; i < mine.N * mine.N; ++i) EXPECT_EQ(mine.set[i], theirs.set[i]) << what << " cell " << i;
    ASSERT_EQ(mine.relations.count, theirs.relations.count) << what;
    for (int r = 0; r <= mine.relations.count; ++r)
      EXPECT_EQ(mine.relations.firstSmaller[r], theirs.relations.firstSmaller[r]) << what;
    for (int e = 0; e < mine.relations.firstSmaller[mine.relations.count]; ++e)
      EXPECT_EQ(mine.relations.smaller[e], theirs.relations.smaller[e]) << what;
  };
  for (int k = 1; k <= 12; ++k) {
    std::string title;
    bool failed = true;
    ReadPuzzle(s, MELNOKA_SOURCE_DIR "/data/puzzles.fut", k, title, failed);
    ASSERT_FALSE(failed);
    same("record");
  }
  // Entries, a list, marks and foreign characters on a 4 x 4.
  s.GridSize = 4;
  BuildBoard(s);
  const Puzzle p = FromRows(4, {"1<?.x..", "....^..", ".......", "v......", "...>...", ".......", "......."});
  s.Board = p;
  s.Board[s.Board.At(1, 3)].entry = 3;
  s.Board[s.Board.At(3, 1)].candidates = DigitSet::FromText("24");
  s.Board[s.Board.At(3, 3)].marks = DigitSet::FromText("13");
  same("a board in play");
  // The puzzle as posed leaves the entry, the list and the marks aside.
  SolveGrid posed;
  GridFromPuzzle(s.Board, posed, GridView::AsPosed);
  EXPECT_EQ(posed.set[1], AllDigitsOf(4));
  EXPECT_EQ(posed.set[4], AllDigitsOf(4));
  EXPECT_EQ(posed.set[5], AllDigitsOf(4));
  EXPECT_EQ(posed.set[0], CandidateBits{1u << 1});
}

}  // namespace
}  // namespace melnoka
