// The statistics of solved puzzles: the file they are kept in, the line of the status line on
// a solve, the figures of the Statistics window and the marks of the overview.
#include <gtest/gtest.h>

#include "core/play.h"
#include "edit/progress.h"
#include "edit/statistics.h"
#include "puzzlefile/file_fixture.h"

namespace melnoka::testing {
namespace {

class Statistics : public FileTest {
 protected:
  void SetUp() override {
    puzzles = tmp.file("p.fut");
    WriteBytes(puzzles, Records(3));
    file = tmp.file("statistics");
  }
  // Puzzle n read and solved after ms.
  void Solve(std::int32_t n, std::int64_t ms) {
    ASSERT_TRUE(Read(puzzles, n));
    s.PlaySolvedAfter = ms;
    RecordSolve(s, file, "2026-12-19 21:4" + std::to_string(n));
  }
  std::string puzzles, file;
};

TEST_F(Statistics, ASolveIsKeptInTheFileAndTheStatusLineNamesTheBest) {
  Solve(1, 192'000);
  EXPECT_EQ(port.status, "Solved in 3:12 \u2014 your best 3 \u00d7 3 is 3:12");
  Solve(2, 160'000);
  Solve(3, 200'000);
  EXPECT_EQ(port.status, "Solved in 3:20 \u2014 your best 3 \u00d7 3 is 2:40");
  // The next session reads every solve back, in order.
  ProgramState next;
  ReadStatistics(next, file);
  ASSERT_EQ(next.Solves.size(), 3u);
  EXPECT_EQ(next.Solves[0].Date, "2026-12-19 21:41");
  EXPECT_EQ(next.Solves[1].Puzzle.File, puzzles);
  EXPECT_EQ(next.Solves[1].Puzzle.Position, 2);
  EXPECT_EQ(next.Solves[1].Puzzle.Fingerprint, s.Solves[1].Puzzle.Fingerprint);
  EXPECT_EQ(next.Solves[2].GridSize, 3);
  EXPECT_EQ(next.Solves[2].TimeMs, 200'000);
  EXPECT_EQ(next.Solves[2].Difficulty, "Gentle");
  EXPECT_EQ(ReadBytes(file).substr(0, 21), "Melnoka statistics 1\n");
  // A solve that cannot be written is still counted, and the status line says why it is not kept.
  WriteBytes(tmp.file("plain"), "");
  file = tmp.file("plain") + "/statistics";
  Solve(1, 100'000);
  EXPECT_EQ(port.status, "Solved in 1:40 \u2014 your best 3 \u00d7 3 is 1:40 (not kept: A part of the path is not a folder)");
}

// A 4 x 4 record over rows of the puzzle half (no solution stored).
std::string Record4(const std::string& header, const std::vector<std::string>& rows) {
  std::string rec = header + "\r\nT\r\n4 0 0\r\n";
  for (const std::string& row : rows) rec += row + "|.......\r\n";
  return rec;
}

TEST_F(Statistics, ASolveKeepsTheDifficultyOfThePuzzleAsPosed) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    const char* difficulty;
  } cases[] = {
      {"a naked pair is needed",
       {".......", ".......", ".<.....", ".......", ".......", "....^.^", "...>..."}, "Tough"},
      {"the six rules stall", {".....<.", ".......", ".......", "......^", "...>...", ".......", ".>3..>."}, "Beyond"},
      {"two solutions: no difficulty",
       {".>.>.<.", "v.^.^.v", ".<.>.>.", "v.v.^.^", ".>.<.<4", "v.^.^.v", ".<.<4>."}, ""},
  };
  for (const Case& c : cases) {
    WriteBytes(puzzles, Record4("#1", c.rows));
    ASSERT_TRUE(Read(puzzles, 1)) << c.what;
    // The player fills the board with a solution: as shown, a complete grid, which would be Gentle.
    const Rating posed = RatePuzzle(s.Board, GridView::AsPosed);
    ASSERT_GE(posed.solutions.count, 1) << c.what;
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) {
        Place& p = s.Board[s.Board.At(2 * r + 1, 2 * k + 1)];
        if (p.given == 0) p.entry = posed.solutions.first[r * 4 + k];
      }
    s.PlaySolvedAfter = 1000;
    RecordSolve(s, file, "d");
    EXPECT_EQ(s.Solves.back().Difficulty, c.difficulty) << c.what;
  }
  ProgramState next;
  ReadStatistics(next, file);
  ASSERT_EQ(next.Solves.size(), 3u);
  EXPECT_EQ(next.Solves[0].Difficulty, "Tough");
  EXPECT_EQ(next.Solves[2].Difficulty, "");
}

TEST_F(Statistics, EachDifficultyInItsOrderWithTheUnknownLast) {
  // size, time, difficulty as the file keeps it
  const struct {
    std::int32_t size;
    std::int64_t ms;
    const char* difficulty;
  } solves[] = {{5, 300, "Tough"}, {4, 70, ""},     {9, 900, "Gentle"}, {5, 100, "Tough"}, {3, 40, "Gentle"},
                {5, 200, "Tough"}, {6, 50, "Hard"}, {4, 80, "Tough"},   {7, 600, "beyond"}};
  for (const auto& x : solves) s.Solves.push_back({"d", {"f", 1, 0}, x.size, x.ms, x.difficulty});
  const std::vector<DifficultyStatistics> by = StatisticsByDifficulty(s.Solves);
  // Gentle, Tough, Beyond (a name in any letter case), then the empty field and the name of
  // none of the five, as unknown.
  ASSERT_EQ(by.size(), 4u);
  const std::optional<Difficulty> order[] = {Difficulty::Gentle, Difficulty::Tough, Difficulty::Beyond, std::nullopt};
  const std::int32_t solved[] = {2, 4, 1, 2};
  const std::int64_t best[] = {40, 80, 600, 50}, median[] = {470, 150, 600, 60};
  for (std::size_t k = 0; k < by.size(); ++k) {
    EXPECT_EQ(by[k].Rated, order[k]) << k;
    EXPECT_EQ(by[k].Solved, solved[k]) << k;
    EXPECT_EQ(by[k].BestMs, best[k]) << k;
    EXPECT_EQ(by[k].MedianMs, median[k]) << k;
  }
  // Within a difficulty, each size with its own figures.
  ASSERT_EQ(by[1].BySize.size(), 2u);
  EXPECT_EQ(by[1].BySize[0].GridSize, 4);
  EXPECT_EQ(by[1].BySize[0].BestMs, 80);
  EXPECT_EQ(by[1].BySize[1].GridSize, 5);
  EXPECT_EQ(by[1].BySize[1].Solved, 3);
  EXPECT_EQ(by[1].BySize[1].MedianMs, 200);
  EXPECT_TRUE(StatisticsByDifficulty({}).empty());
}

TEST_F(Statistics, EachSizeHasItsCountBestAndMedianAndTheLastComeFirst) {
  const std::int64_t times[][2] = {{5, 300}, {3, 40}, {5, 100}, {5, 200}, {3, 60}, {5, 400}};
  for (const auto& t : times) s.Solves.push_back({"d", {"f", 1, 0}, static_cast<std::int32_t>(t[0]), t[1], ""});
  const std::vector<SizeStatistics> by = StatisticsBySize(s.Solves);
  ASSERT_EQ(by.size(), 2u);
  EXPECT_EQ(by[0].GridSize, 3);
  EXPECT_EQ(by[0].Solved, 2);
  EXPECT_EQ(by[0].BestMs, 40);
  EXPECT_EQ(by[0].MedianMs, 50);  // of an even count, between the middle two
  EXPECT_EQ(by[1].GridSize, 5);
  EXPECT_EQ(by[1].Solved, 4);
  EXPECT_EQ(by[1].BestMs, 100);
  EXPECT_EQ(by[1].MedianMs, 250);
  const std::vector<SolveRecord> last = LastSolved(s.Solves, 2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].TimeMs, 400);
  EXPECT_EQ(last[1].TimeMs, 60);
  // Lines of the file that are no solve are passed over.
  SolveRecord r;
  EXPECT_TRUE(ParseSolveLine("2026-12-19 21:40\t/a\\tb.fut\t7\t00000000000000ff\t4\t1000\tHard", r));
  EXPECT_EQ(r.Puzzle.File, "/a\tb.fut");
  EXPECT_EQ(r.Difficulty, "Hard");
  // A line kept before the difficulty was, with the field empty, still reads.
  EXPECT_TRUE(ParseSolveLine("2026-12-19 21:40\tb.fut\t7\t00000000000000ff\t4\t1000\t", r));
  EXPECT_EQ(r.Difficulty, "");
  EXPECT_EQ(r.TimeMs, 1000);
  for (const char* bad : {"d\tf\t1\t00\t2\t10\t", "d\tf\t1\t00\t4\t-10\t", "d\tf\t1\t00\t4\t10", ""})
    EXPECT_FALSE(ParseSolveLine(bad, r)) << bad;
}

TEST_F(Statistics, TheOverviewMarksSolvedAndUnfinishedPuzzles) {
  s.Solves.push_back({"d", {puzzles, 1, 0}, 3, 1000, ""});
  s.Progress.push_back({{puzzles, 2, 0}, 3, std::vector<std::string>(9), 0});
  EXPECT_EQ(PuzzleMark(s, puzzles, 1), "\u2713");
  EXPECT_EQ(PuzzleMark(s, puzzles, 2), "\u2022");
  EXPECT_EQ(PuzzleMark(s, puzzles, 3), "");
  EXPECT_EQ(PuzzleMark(s, tmp.file("other.fut"), 1), "");
}

}  // namespace
}  // namespace melnoka::testing
