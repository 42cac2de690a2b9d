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
  EXPECT_EQ(ReadBytes(file).substr(0, 21), "Melnoka statistics 1\n");
  // A solve that cannot be written is still counted, and the status line says why it is not kept.
  WriteBytes(tmp.file("plain"), "");
  file = tmp.file("plain") + "/statistics";
  Solve(1, 100'000);
  EXPECT_EQ(port.status, "Solved in 1:40 \u2014 your best 3 \u00d7 3 is 1:40 (not kept: A part of the path is not a folder)");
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
