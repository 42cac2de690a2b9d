// The progress of unfinished puzzles: its file, keeping it when a board goes or the program
// ends, and putting it back when the puzzle is shown again.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/board_text.h"
#include "core/play.h"
#include "edit/cell_edit.h"
#include "edit/progress.h"
#include "edit/undo.h"
#include "puzzlefile/file_fixture.h"
#include "puzzlefile/navigation.h"
#include "support/cell_menus.h"

namespace melnoka::testing {
namespace {

class Progress : public FileTest {
 protected:
  void SetUp() override {
    puzzles = tmp.file("two.fut");
    WriteBytes(puzzles, Records(2));
    store = tmp.file("progress");
  }
  int At(int r, int c) const { return s.CellIndex[2 * r - 1][2 * c - 1]; }
  void Number(int r, int c, int item) {
    OpenCellMenu(s, At(r, c));
    OnNumberMenu(s, item);
  }
  // A command as the window runs it.
  void Command(const std::function<void()>& act) {
    const BoardBefore before = BeforeCommand(s);
    act();
    AfterCommand(s, before);
  }
  // Puzzle 1 played: a 1 top left and the marks 23 bottom right; the session then ends.
  void PlayAndEnd() {
    Command([&] { ASSERT_TRUE(Read(puzzles, 1)); });
    Number(1, 1, 1);
    ToggleMark(s, CellId(At(3, 3)), 2);
    ToggleMark(s, CellId(At(3, 3)), 3);
    KeepProgress(s, BeforeCommand(s));
    ASSERT_TRUE(WriteProgress(s, store));
  }
  // A new session over the same files.
  void NextSession() {
    s.Progress.clear();
    s.PlayedPuzzle = {};
    s.GridSize = 4;
    BuildBoard(s);
    ClearUndoList(s);
    ReadProgress(s, store);
  }
  std::string puzzles, store;
};

// Progress files store the fingerprint of the record a board was read from: it must come out
// the same for the same record, release after release.
TEST_F(Progress, TheFingerprintOfARecordStaysWhatProgressFilesHold) {
  // Two plain records, and one with characters of a file in a sign's place and a number
  // cell's, a digit above the size and an unknown cell of the solution.
  const std::string odd = "#3\r\nOdd\r\n3 2 1\r\n.<.a.|1<2.3\r\n.....|.....\r\n..3..|2.?.1\r\n.x..^|....^\r\n7...b|3.1.2\r\n";
  const std::string file = tmp.file("fingerprints.fut");
  WriteBytes(file, Records(2) + odd);
  const std::uint64_t expected[] = {5570595618398856480ull, 17189537196216242687ull, 11688806370196174718ull};
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Read(file, n));
    EXPECT_EQ(BoardFingerprint(s), expected[n - 1]) << "record " << n;
  }
}

TEST_F(Progress, ThePlayersWorkComesBackInTheNextSessionAndOneUndoTakesItAway) {
  PlayAndEnd();
  NextSession();
  ASSERT_EQ(s.Progress.size(), 1u);
  Command([&] { ASSERT_TRUE(Read(puzzles, 1)); });
  EXPECT_EQ(port.status, "Your numbers from last time are back (Undo takes them away)");
  EXPECT_EQ(TextAt(s, At(1, 1)), "1");
  EXPECT_EQ(TextAt(s, At(3, 3)), "23");
  EXPECT_EQ(GivenAt(s, At(1, 1)), 0);
  EXPECT_EQ(OwnerOf(s, At(1, 1)), CellOwner::Player);
  EXPECT_EQ(OwnerOf(s, At(3, 3)), CellOwner::Player);
  EXPECT_EQ(TextAt(s, At(2, 2)), "3");  // the given stays
  UndoLastEdit(s);
  EXPECT_EQ(TextAt(s, At(1, 1)), "");
  EXPECT_EQ(TextAt(s, At(3, 3)), "");
  EXPECT_TRUE(s.Edits.empty());
  RedoEdit(s);  // and Redo brings it back
  EXPECT_EQ(TextAt(s, At(3, 3)), "23");
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(Progress, AChangedRecordAtThatPlaceGetsNothingAndSaysWhy) {
  PlayAndEnd();
  WriteBytes(puzzles, Record("#1", "Another") + Record("#2", "P2"));
  NextSession();
  Command([&] { ASSERT_TRUE(Read(puzzles, 1)); });
  EXPECT_EQ(TextAt(s, At(1, 1)), "");
  EXPECT_EQ(port.status.rfind("This puzzle changed in its file", 0), 0u) << port.status;
  EXPECT_TRUE(s.Progress.empty());
}

TEST_F(Progress, ABoardThatGoesWithoutAQuestionKeepsItsWorkAndDiscardDropsIt) {
  Command([&] { ASSERT_TRUE(Read(puzzles, 1)); });
  Number(1, 1, 1);
  // A command that reads other records and comes back (as printing a file does).
  Command([&] {
    ASSERT_TRUE(Read(puzzles, 2));
    ASSERT_TRUE(Read(puzzles, 1));
  });
  EXPECT_EQ(TextAt(s, At(1, 1)), "1");
  // "Discard all changes?" Yes: the work is gone, now and in the next session.
  port.answers = {true};
  Command([&] { OnNavigationButton(s, 2); });
  EXPECT_EQ(s.PuzzleNow, 2);
  EXPECT_TRUE(s.Progress.empty());
  Command([&] { OnNavigationButton(s, 1); });
  EXPECT_EQ(TextAt(s, At(1, 1)), "");
}

TEST_F(Progress, SolvedOrUntouchedPuzzlesAreForgottenAndAtMostAHundredKept) {
  BoardBefore board;
  board.Puzzle = {puzzles, 1, 7};
  board.Cells.assign(9, "");
  board.Cells[0] = "1";
  KeepProgress(s, board);
  EXPECT_EQ(s.Progress.size(), 1u);
  board.Solved = true;
  KeepProgress(s, board);
  EXPECT_TRUE(s.Progress.empty());
  board.Solved = false;
  for (int k = 1; k <= 101; ++k) {
    board.Puzzle.Position = k;
    KeepProgress(s, board);
  }
  ASSERT_EQ(s.Progress.size(), kProgressKept);
  EXPECT_EQ(s.Progress.front().Puzzle.Position, 101);  // newest first, the oldest gone
  EXPECT_EQ(s.Progress.back().Puzzle.Position, 2);
  board.Cells[0].clear();  // nothing of the player's left on it
  KeepProgress(s, board);
  EXPECT_EQ(s.Progress.front().Puzzle.Position, 100);
}

TEST_F(Progress, TheFileReadsBackAndSkipsWhatItCannotTake) {
  ProgramState::ProgressEntry e;
  e.Puzzle = {"/a folder\twith\\odd\nnames/p.fut", 12, 0x0123456789abcdefull};
  e.GridSize = 3;
  e.Cells = {"1", "", "23", "", "", "", "", "", "123"};
  const std::string text = ProgressText({e});
  std::vector<ProgramState::ProgressEntry> back;
  ASSERT_TRUE(ParseProgress(text, back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Puzzle.File, e.Puzzle.File);
  EXPECT_EQ(back[0].Puzzle.Position, 12);
  EXPECT_EQ(back[0].Puzzle.Fingerprint, e.Puzzle.Fingerprint);
  EXPECT_EQ(back[0].Cells, e.Cells);
  // Lines that are not whole entries are passed over; the rest of the file still counts.
  const std::string first = text.substr(0, text.find('\n') + 1);
  const std::string line = text.substr(first.size());
  for (const std::string bad : {"x\t1\t0123456789abcdef\t3\t1,,,,,,,\n",  // eight cells
                                "x\t1\t0123456789abcdef\t3\t4,,,,,,,,,\n",  // a digit above 3
                                "x\t1\t0123456789abcdef\t3\t21,,,,,,,,,\n",  // not ascending
                                "x\t0\t0123456789abcdef\t3\t,,,,,,,,,\n", "no tabs at all\n"}) {
    ASSERT_TRUE(ParseProgress(first + bad + line, back)) << bad;
    EXPECT_EQ(back.size(), 1u) << bad;
  }
  EXPECT_FALSE(ParseProgress("something else\n" + line, back));
}

// A file that is not a store is named and kept aside under a name of its own each time, so a
// second one never takes the place of the first; the newest ten are kept.
TEST_F(Progress, AFileThatIsNotOursIsNamedAndKeptAside) {
  for (int k = 1; k <= 12; ++k) {
    port.messages.clear();
    WriteBytes(store, "my notes " + std::to_string(k) + "\n");
    ReadProgress(s, store);
    EXPECT_TRUE(s.Progress.empty());
    const std::string aside = store + ".unreadable." + std::to_string(k);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], "The saved progress in " + store + " could not be read; it was kept as " + aside + ".");
    EXPECT_EQ(ReadBytes(aside), "my notes " + std::to_string(k) + "\n");
    EXPECT_FALSE(std::filesystem::exists(store));
  }
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(std::filesystem::exists(store + ".unreadable." + std::to_string(k)), k > 2) << k;
  port.messages.clear();
  ReadProgress(s, store);  // no file yet: an empty store, nothing to say
  EXPECT_TRUE(port.messages.empty());
}

ProgramState::ProgressEntry Entry(const std::string& file, const std::string& first) {
  return {{file, 1, 0x1234}, 3, {first, "", "", "", "", "", "", "", ""}};
}

// Two copies of the program running at once keep each other's progress: each write merges
// what the other wrote meanwhile, what this copy changed or forgot since it read the store
// being its own word.
TEST_F(Progress, TwoRunningCopiesKeepEachOthersProgress) {
  ProgramState other;
  other.Port = &port;
  s.Progress = {Entry("a.fut", "1"), Entry("both.fut", "1")};
  ASSERT_TRUE(WriteProgress(s, store));
  ReadProgress(other, store);
  ReadProgress(s, store);
  // This copy plays a.fut on and finishes both.fut; the other one starts b.fut and plays both.fut.
  s.Progress = {Entry("a.fut", "2")};
  other.Progress = {Entry("b.fut", "3"), Entry("a.fut", "1"), Entry("both.fut", "23")};
  ASSERT_TRUE(WriteProgress(s, store));
  ASSERT_TRUE(WriteProgress(other, store));
  const auto held = [&] {
    std::vector<ProgramState::ProgressEntry> back;
    EXPECT_TRUE(ParseProgress(ReadBytes(store), back));
    std::vector<std::string> files;
    for (const auto& e : back) files.push_back(e.Puzzle.File + " " + e.Cells[0]);
    return files;
  };
  const std::vector<std::string> both = {"b.fut 3", "both.fut 23", "a.fut 2"};
  EXPECT_EQ(held(), both);
  // A later write of either copy keeps it all: each now holds what the other played.
  for (ProgramState* copy : {&other, &s}) {
    ASSERT_TRUE(WriteProgress(*copy, store));
    EXPECT_EQ(held(), both);
  }
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"progress", "progress.lock", "two.fut"}));
}

// A store that cannot be written says so and why; at Exit the person may stay (No) or go.
TEST_F(Progress, AFailedWriteIsSaidWithItsReasonAndExitOffersToStay) {
  WriteBytes(tmp.file("file"), "");
  const std::string bad = tmp.file("file") + "/progress";
  s.Progress = {Entry("a.fut", "1")};
  int error = 0;
  EXPECT_FALSE(WriteProgress(s, bad, &error));
  const std::string said = "Your progress could not be saved in " + bad + ":\r\nA part of the path is not a folder";
  EXPECT_EQ(ProgressWriteFailure(bad, error), said);
  for (const bool go : {false, true}) {
    port.questions.clear();
    port.answers = {go};
    EXPECT_EQ(SaveProgressAtExit(s, bad, true), go);
    EXPECT_EQ(port.questions, std::vector<std::string>{said + "\r\nExit all the same?"});
  }
  port.messages.clear();
  EXPECT_TRUE(SaveProgressAtExit(s, bad, false));
  EXPECT_EQ(port.messages, std::vector<std::string>{said});
}

}  // namespace
}  // namespace melnoka::testing
