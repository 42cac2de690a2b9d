/*
 * Drives the navigation buttons, the position box and the overview's pick over small record files
 * in the temporary folder, then checks the position, the title and what reached the port. Each
 * test first opens a file through the fixture's read, because the handlers start from the current
 * file and position held in the program state. Answers to questions are queued on the port
 * beforehand and used up in order. Button indexes are 0 previous, 1 first, 2 next, 3 last and 4
 * random.
 */
#include <gtest/gtest.h>

#include "core/text_value.h"
#include "file_fixture.h"
#include "puzzlefile/navigation.h"

namespace melnoka::testing {
namespace {

class NavigationTest : public FileTest {
 protected:
  void Open(const std::string& content, int k) {
    name = tmp.file("nav.fut");
    WriteBytes(name, content);
    // A failed ASSERT leaves only this helper, so the calling test would still run on after a file
    // that did not read.
    ASSERT_TRUE(Read(name, k));
  }
  std::string name;
};

struct MoveCase {
  int index;
  int from;
  int to;
};

class ArrowMove : public NavigationTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ArrowMove, ShowsThePuzzle) {
  const MoveCase c = GetParam();
  Open(Records(5), c.from);
  OnNavigationButton(s, c.index);
  EXPECT_EQ(s.PuzzleNow, c.to);
  EXPECT_EQ(s.Board.title, "P" + std::to_string(c.to));
  EXPECT_TRUE(port.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowMove,
                         ::testing::Values(MoveCase{0, 3, 2}, MoveCase{0, 1, 5},  // previous wraps to the last
                                           MoveCase{1, 4, 1}, MoveCase{2, 2, 3},
                                           MoveCase{2, 5, 1},  // next wraps to the first
                                           MoveCase{3, 2, 5}));

TEST_F(NavigationTest, RandomStaysWithinTheFile) {
  Open(Records(3), 1);
  // The fixed seed makes the run repeatable; thirty draws check the range 1 to 3, not how evenly
  // the positions come up.
  s.Rng.Seed(7);
  for (int k = 0; k < 30; ++k) {
    OnNavigationButton(s, 4);
    ASSERT_GE(s.PuzzleNow, 1);
    ASSERT_LE(s.PuzzleNow, 3);
  }
}

TEST_F(NavigationTest, OnePuzzleFileIgnoresEveryButton) {
  Open(Records(1), 1);
  // The undo entry and the pause of 4000 give both modes something to disturb: neither a question
  // nor a new pause may result when there is nowhere to go.
  s.Edits.undo.emplace_back();
  s.PauseIntervalMs = 4000;
  for (bool paused : {false, true}) {
    s.PausedSolveRunning = paused;
    for (int i = 0; i <= 4; ++i) OnNavigationButton(s, i);
  }
  EXPECT_TRUE(port.log.empty());
  EXPECT_EQ(s.PauseIntervalMs, 4000);
}

TEST_F(NavigationTest, ChangesAreDiscardedOnlyOnYes) {
  Open(Records(3), 2);
  s.Edits.undo.emplace_back();
  s.Board.title += " (edited)";  // a puzzle edited here is in no file: it is asked for
  // No comes first and Yes second, so the same button press stays on 2 and then reaches 3.
  port.answers = {false, true};
  OnNavigationButton(s, 2);
  EXPECT_EQ(s.PuzzleNow, 2);
  OnNavigationButton(s, 2);
  EXPECT_EQ(s.PuzzleNow, 3);
  EXPECT_EQ(port.questions, (std::vector<std::string>{"Discard all changes?", "Discard all changes?"}));
  EXPECT_TRUE(s.Edits.empty());
}

struct PauseCase {
  int index;
  int from;
  int to;
};

class PauseInterval : public NavigationTest, public ::testing::WithParamInterface<PauseCase> {};

// While a solve with pauses runs the buttons set the pause (10..20000 ms), after the same question.
TEST_P(PauseInterval, SetsTheTimer) {
  const PauseCase c = GetParam();
  Open(Records(3), 2);
  s.PausedSolveRunning = true;
  s.Edits.undo.emplace_back();
  s.Board.title += " (edited)";
  port.answers = {true};
  s.PauseIntervalMs = c.from;
  OnNavigationButton(s, c.index);
  EXPECT_EQ(s.PauseIntervalMs, c.to);
  EXPECT_EQ(s.PuzzleNow, 2);
  EXPECT_EQ(port.questions.size(), 1u);
}

// Index 0 adds 200 ms and index 2 takes 200 off, held to the limits: 150 - 200 = -50 becomes 10,
// and 19900 + 200 = 20100 becomes 20000. Indexes 1, 3 and 4 set 10, 20000 and 4000 whatever the
// pause was.
INSTANTIATE_TEST_SUITE_P(Table, PauseInterval,
                         ::testing::Values(PauseCase{2, 150, 10}, PauseCase{0, 19900, 20000}, PauseCase{0, 1000, 1200},
                                           PauseCase{2, 1000, 800}, PauseCase{1, 5000, 10}, PauseCase{3, 50, 20000},
                                           PauseCase{4, 50, 4000}));

// A position that does not read: the message names it and the old puzzle comes back.
TEST_F(NavigationTest, AFailedMoveReadsTheOldPuzzleAgain) {
  // The third header is counted although its info line asks for five rows and none follow, so next
  // is allowed to go to 3 and fails only while reading.
  Open(Records(2) + "#3\r\ncut short\r\n3 2 1\r\n", 2);
  ASSERT_EQ(s.PuzzleCount, 3);
  OnNavigationButton(s, 2);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error reading puzzle# 3"});
  EXPECT_EQ(s.Board.title, "P2");
}

TEST_F(NavigationTest, EnterInThePositionBoxReadsValidPositionsOnly) {
  Open(Records(4), 1);
  const std::vector<std::int32_t> shown = port.positions;
  for (const char* typed : {"0", "5", "abc", "-1", ""}) {
    OnPuzzleNumberKey(s, 13, ValWhole(typed));
    EXPECT_EQ(s.PuzzleNow, 1) << typed;
    EXPECT_EQ(port.positions, shown);  // the typed text stays until the next read
  }
  // The value 3 is a valid position here, so only the key code keeps the puzzle from changing.
  OnPuzzleNumberKey(s, '3', 3);  // not Enter
  EXPECT_EQ(s.PuzzleNow, 1);
  EXPECT_TRUE(port.log.empty());
  s.Edits.undo.emplace_back();
  s.Board.title += " (edited)";
  port.answers = {false, true};
  OnPuzzleNumberKey(s, 13, 3);  // a board edited here is kept on No, the box showing it again
  EXPECT_EQ(port.position(), 1);
  EXPECT_EQ(s.PuzzleNow, 1);
  OnPuzzleNumberKey(s, 13, 3);
  EXPECT_EQ(s.PuzzleNow, 3);
  EXPECT_EQ(s.Board.title, "P3");
  EXPECT_EQ(port.questions.size(), 2u);
}

TEST_F(NavigationTest, EnterOnAPositionThatFailsGoesBack) {
  // The second record ends after its title, with neither info line nor rows.
  Open(Records(1) + "#2\r\nT\r\n", 1);
  OnPuzzleNumberKey(s, 13, 2);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error reading puzzle# 2"});
  EXPECT_EQ(s.Board.title, "P1");
}

TEST_F(NavigationTest, TheOverviewsRequestShowsItsPosition) {
  Open(Records(4), 1);
  ShowPickedPuzzle(s, 4);
  EXPECT_EQ(s.Board.title, "P4");
  ShowPickedPuzzle(s, 9);  // no check and no message
  EXPECT_TRUE(BoardEmpty());
  EXPECT_TRUE(port.messages.empty());
}

}  // namespace
}  // namespace melnoka::testing
