// The overview window's content: its records, its page walk and what clicks pick.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/board.h"
#include "overview/overview_pages.h"
#include "puzzlefile/reader.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka {
namespace {

// n empty rows of a 5 x 5 record.
std::string Rows(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += ".........|.........\r\n";
  return r;
}

class OverviewTest : public ::testing::Test {
 protected:
  OverviewTest() {
    SetStartupValues(s);
    BuildBoard(s);
    s.Port = &port;
  }
  // Makes a file of n records of size N the current puzzle file, showing record 1.
  std::string Open(int n, int N = 4, const std::string& extra = "") {
    std::string all;
    for (int k = 1; k <= n; ++k) all += testing::SizedRecord(N, k, "P" + std::to_string(k));
    file = tmp.dir() + "o.fut";
    std::ofstream(file, std::ios::binary) << all + extra;
    std::string title;
    bool failed = true;
    ReadPuzzle(s, file, 1, title, failed);
    EXPECT_FALSE(failed);
    return file;
  }
  std::vector<std::int32_t> Shown() {
    std::vector<std::int32_t> out;
    for (const auto& t : DrawOverviewPage(s, o, o.OverviewFirst)) out.push_back(t.Position);
    return out;
  }

  testing::TempFolder tmp;
  testing::ScriptedPort port;
  ProgramState s;
  OverviewState o;
  std::string file;
};

TEST_F(OverviewTest, TenPuzzlesWalk) {
  Open(10);
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(Shown(), (V{1, 2, 3, 4}));
  struct Step {
    int button;
    V shown;
  } walk[] = {{2, {5, 6, 7, 8}}, {2, {9, 10}},     {2, {7, 8, 9, 10}}, {0, {3, 4, 5, 6}},
              {0, {1, 2, 3, 4}}, {0, {1, 2, 3, 4}}, {3, {7, 8, 9, 10}}, {1, {1, 2, 3, 4}}};
  for (const Step& step : walk) {
    EXPECT_EQ(OverviewButton(s, o, step.button), OverviewAction::Redraw);
    EXPECT_EQ(Shown(), step.shown) << "button " << step.button;
  }
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(OverviewButton(s, o, 4), OverviewAction::Redraw);
    EXPECT_GE(o.OverviewFirst, 1);
    EXPECT_LE(o.OverviewFirst, 10);
  }
  EXPECT_EQ(OverviewButton(s, o, 5), OverviewAction::Close);
  EXPECT_EQ(OverviewButton(s, o, 6), OverviewAction::Print);
  EXPECT_EQ(OverviewTitle(s), "Total Puzzles = 10");
}

TEST_F(OverviewTest, FewPuzzlesStayOnOnePage) {
  for (int n : {1, 4, 0}) {
    SCOPED_TRACE(n);
    if (n == 0) {
      file = tmp.dir() + "none.fut";
      std::ofstream(file) << "";
      s.PuzzleFile = file;
      s.PuzzleCount = 0;
    } else {
      Open(n);
    }
    o.OverviewFirst = 1;
    for (int b = 0; b <= 4; ++b) EXPECT_EQ(OverviewButton(s, o, b), OverviewAction::Nothing);
    EXPECT_EQ(Shown().size(), std::size_t(n));
  }
  EXPECT_EQ(OverviewTitle(s), "Total Puzzles = 0");
  std::string label = "x";
  OverviewMouseMove(o, 100, 100);
  EXPECT_FALSE(OverviewMouseUp(s, o, 1, label));
  EXPECT_EQ(label, "x");
}

TEST_F(OverviewTest, ThumbnailsHoldTheLayoutHalfAsRead) {
  Open(1, 9, testing::SizedRecord(3, 2, "small") + "#3\r\nold\r\n10\r\n.<..V|1<2.3\r\n" + Rows(8) +
                 "#4\r\nbad\r\n" );
  s.PuzzleCount = 4;
  const auto page = DrawOverviewPage(s, o, 1);
  ASSERT_EQ(page.size(), 4u);
  EXPECT_EQ(page[0].Dim, 17);
  EXPECT_EQ(page[0].Heading(), "#1(3)");
  EXPECT_EQ(page[0].Grid[1][1], "1");
  EXPECT_EQ(page[0].Grid[1][2], "<");
  EXPECT_EQ(page[0].Grid[2][1], "v");
  EXPECT_EQ(page[0].Grid[1][3], "");
  EXPECT_EQ(page[1].Dim, 5);
  EXPECT_EQ(page[1].Column, 2);
  // The legacy info line: only the number of signs, on a 5 x 5 layout; characters as they stand.
  EXPECT_EQ(page[2].Heading(), "#3(10)");
  EXPECT_EQ(page[2].Dim, 9);
  EXPECT_EQ(page[2].Grid[1][5], "V");
  EXPECT_EQ(page[2].Grid[2][1], "");
  EXPECT_EQ(page[3].Row, 2);

  // The file vanished since it was counted: empty thumbnails, no failure.
  std::filesystem::remove(file);
  const auto gone = DrawOverviewPage(s, o, 1);
  ASSERT_EQ(gone.size(), 4u);
  for (const auto& t : gone) {
    EXPECT_EQ(t.SignCount, 0);
    for (const auto& row : t.Grid)
      for (const auto& c : row) EXPECT_EQ(c, "");
  }
}

TEST_F(OverviewTest, ClicksShowTheTitleOrPickThePuzzle) {
  Open(6);
  std::ofstream(file, std::ios::app | std::ios::binary) << testing::SizedRecord(4, 7, "Cut, here");
  s.PuzzleCount = 7;
  o.OverviewFirst = 5;
  std::string label;
  EXPECT_FALSE(OverviewMouseUp(s, o, 1, label));  // no move yet
  EXPECT_EQ(label, "");
  OverviewMouseMove(o, 3600, 3600);  // bottom right: 8, past the end
  EXPECT_EQ(o.PointedPuzzle, "8");
  EXPECT_FALSE(OverviewMouseUp(s, o, 1, label));
  EXPECT_EQ(label, "");
  OverviewMouseMove(o, 100, 3501);
  EXPECT_FALSE(OverviewMouseUp(s, o, 1, label));
  EXPECT_EQ(label, "P#7 Cut");
  OverviewMouseMove(o, 3501, 200);
  EXPECT_FALSE(OverviewMouseUp(s, o, 3, label));
  EXPECT_EQ(label, "6");

  // A right-button pick shows the puzzle in the main window and closes; a board edited here
  // goes only after "Discard all changes?", and on No the overview stays open.
  s.Edits.undo.emplace_back();
  s.Board.title += " (edited)";
  port.answers = {false, true};
  EXPECT_FALSE(OverviewMouseUp(s, o, 2, label));
  EXPECT_EQ(s.Edits.undo.size(), 1u);
  EXPECT_TRUE(OverviewMouseUp(s, o, 2, label));
  EXPECT_EQ(s.PuzzleNow, 6);
  EXPECT_TRUE(s.Edits.empty());
  EXPECT_EQ(port.questions.size(), 2u);
}

}  // namespace
}  // namespace melnoka
