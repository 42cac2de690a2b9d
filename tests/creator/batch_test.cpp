/*
 * Runs batch creation on real files in a temporary folder, with a scripted port that keeps the
 * messages, captions and status texts for checking. The texts of the dialog first go through
 * ValidateCreation, which fills a CreationChoice or returns a message, and RunBatchCreation then
 * works from both. A progress callback looks into the run while it is going and can cancel it.
 * Afterwards the tests count the records in the file and check which puzzle the board holds.
 */
#include "creator/batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "creator/generator.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"
#include "support/scripted_port.h"

namespace melnoka {
namespace {

struct ValidationCase {
  const char* size;
  int option;
  const char* value;  // the text of the option's own box (or the level name for option 4)
  const char* count;
  const char* message;  // "" when accepted
  // Compared only when message is empty, so the zeros of a refused row say nothing about choice.
  // In an accepted row gridSize 0 means a random size.
  int gridSize, clueMode, level;
};

TEST(ValidateCreation, MessagesAndChoices) {
  // The clue mode packs the option and its number into one value: the single given digit 4 becomes
  // 104, exactly 24 clues 24, up to 20 clues -20, a level 99 and a random count -1. The level
  // differs from 1 only under option 4, where Hard is 2 and VeryEasy is 4.
  const ValidationCase cases[] = {
      {"06", 4, "Easy", "", "Specify number of puzzles to create", 0, 0, 0},
      {"06", 4, "Easy", "0", "Specify number of puzzles to create", 0, 0, 0},
      {"06", 0, "", "5", "Must have clues in grid size >5", 0, 0, 0},
      {"Random", 0, "", "5", "", 0, 0, 1},
      {"05", 0, "", "5", "", 5, 0, 1},
      {"06", 1, "3", "1", "Must have >1 clues in grid size >5", 0, 0, 0},
      {"04", 1, "5", "1", "Clue number is > grid size", 0, 0, 0},
      {"Random", 1, "10", "1", "Clue number is > maximum grid size", 0, 0, 0},
      {"04", 1, "", "1", "Clue number is < 1", 0, 0, 0},
      {"Random", 1, "0", "1", "Clue number is < 1", 0, 0, 0},
      {"04", 1, "4", "1", "", 4, 104, 1},
      {"Random", 1, "9", "1", "", 0, 109, 1},
      {"Random", 2, "5", "1", "Cannot fix number of clues in random puzzle size", 0, 0, 0},
      {"Random", 3, "5", "1", "Cannot fix number of clues in random puzzle size", 0, 0, 0},
      {"05", 2, "7", "1", "Must have <6 clues for grid size 5", 0, 0, 0},
      {"06", 2, "2", "1", "Must have >3 clues for grid size 6", 0, 0, 0},
      {"09", 3, "5", "1", "Must have >6 clues for grid size 9", 0, 0, 0},
      {"05", 2, "0", "1", "", 5, 0, 1},
      {"09", 2, "24", "1", "", 9, 24, 1},
      {"09", 3, "20", "1", "", 9, -20, 1},
      {"04", 3, "1", "1", "", 4, 1, 1},  // up to one given is exactly one
      {"07", 4, "VeryEasy", "3", "", 7, 99, 4},
      {"Random", 4, "Hard", "3", "", 0, 99, 2},
      {"03", 5, "", "3", "", 3, -1, 1},
  };
  for (const auto& c : cases) {
    CreationSettings st;
    st.SizeChoice = c.size;
    st.ClueOption = c.option;
    st.Count = c.count;
    // One text fills all three boxes, so a row needs no separate column for each of options 1 to
    // 3.
    st.FixedClue = st.ExactClues = st.UptoClues = c.value;
    if (c.option == 4) st.LevelChoice = c.value;
    CreationChoice choice;
    choice.Level = 1;
    const std::string message = ValidateCreation(st, choice);
    EXPECT_EQ(message, c.message) << c.size << " option " << c.option << " '" << c.value << "'";
    if (message.empty()) {
      EXPECT_EQ(choice.GridSize, c.gridSize) << c.size << " " << c.option;
      EXPECT_EQ(choice.ClueMode, c.clueMode) << c.size << " " << c.option;
      EXPECT_EQ(choice.Level, c.level) << c.size << " " << c.option;
    }
  }
}

class BatchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name of the running test is part of the path, so tests of this fixture running side by
    // side do not delete each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("melnoka_batch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that stopped before TearDown may have left files here, and since creation appends, old
    // records would upset the counts.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    s_ = std::make_unique<ProgramState>();
    SetStartupValues(*s_);
    // The state gets the address of port_, which is declared before s_ and therefore destroyed
    // after it.
    s_->Port = &port_;
    s_->Rng.Seed(2024);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // A file with `records` puzzles made by the program, and the board showing record `show`.
  std::string FileWith(const std::string& name, int records, int show) {
    const std::string file = PathOf(name);
    for (int r = 1; r <= records; ++r) {
      // Size, board and clue mode are set again for each record, so nothing the previous creation
      // left in them carries over.
      s_->GridSize = 4;
      BuildBoard(*s_);
      s_->ClueMode = 0;
      // 99 is the result for a finished puzzle.
      EXPECT_EQ(CreatePuzzle(*s_), 99);
      EXPECT_TRUE(WritePuzzle(*s_, "old " + std::to_string(r), r, file));
    }
    std::string title;
    // Starts as true, so the check below passes only if ReadPuzzle clears it.
    bool failed = true;
    // The board still holds the last puzzle created; this read replaces it with record `show`, the
    // one a batch run is later expected to bring back.
    ReadPuzzle(*s_, file, show, title, failed);
    EXPECT_FALSE(failed);
    return file;
  }

  std::filesystem::path dir_;
  testing::ScriptedPort port_;
  std::unique_ptr<ProgramState> s_;
};

TEST_F(BatchRun, AppendsAfterTheRecordsAlreadyThereAndReadsTheShownPuzzleBack) {
  const std::string file = FileWith("p.fut", 12, 5);
  // Copied before the run, which puts its own puzzles on the board.
  const std::string shownTitle = s_->Board.title;
  CreationSettings st;
  st.SizeChoice = "06";
  st.ClueOption = 4;
  st.LevelChoice = "Easy";
  st.DisplayOnly = false;
  st.Count = "3";
  st.OutputFile = file;
  CreationChoice choice;
  ASSERT_EQ(ValidateCreation(st, choice), "");
  std::vector<std::string> captions, busy, statuses;
  BatchControl control;
  control.progress = [&](const ProgramState&) {
    // Progress can report many times for one puzzle. Only the first report under a new "New ..."
    // caption is kept, so the three lists grow together and one index means the same moment in
    // each.
    if (port_.caption.rfind("New", 0) == 0 && (captions.empty() || captions.back() != port_.caption)) {
      captions.push_back(port_.caption);
      busy.push_back(port_.busyText);
      statuses.push_back(port_.status);
    }
  };
  EXPECT_EQ(RunBatchCreation(*s_, st, choice, control), 3);
  EXPECT_EQ(port_.messages, std::vector<std::string>{" 3 Puzzles added to file: " + file});
  EXPECT_EQ(captions, (std::vector<std::string>{"New 1 of 3", "New 2 of 3", "New 3 of 3"}));
  EXPECT_EQ(busy[1], "Creating puzzle 2 of 3\r\nSize= 6x6\r\nOutput File: " + file);
  EXPECT_EQ(statuses[0], "Creating New Puzzle");
  // At the start of puzzle 2 the status still describes puzzle 1. Its 9 clues are the Easy count
  // for a 6 x 6 grid.
  EXPECT_EQ(statuses[1].rfind("Puzzle# 1, Size= 6x6, Constraints= ", 0), 0u) << statuses[1];
  EXPECT_NE(statuses[1].find(", Clues=  9, Level= Easy"), std::string::npos) << statuses[1];
  EXPECT_EQ(port_.status, "");
  // The 12 records from before plus the 3 new ones.
  EXPECT_EQ(CountPuzzles(*s_, file), 15);
  // Binary mode keeps the \r\n pairs that the headers are searched with; text mode would turn them
  // into \n on Windows.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  for (const char* header : {"#13\r\n", "#14\r\n", "#15\r\n"}) EXPECT_NE(text.str().find(header), std::string::npos);
  // No title was set, so the record carries an automatic one that begins with the level.
  EXPECT_NE(text.str().find("#13\r\nAuto (Easy) "), std::string::npos);
  // The puzzle that was shown before comes back.
  EXPECT_EQ(s_->PuzzleNow, 5);
  EXPECT_EQ(s_->Board.title, shownTitle);
  // The run made 6 x 6 puzzles, so a size of 4 shows that the board was restored along with the
  // title.
  EXPECT_EQ(s_->GridSize, 4);
  EXPECT_FALSE(port_.overlay);
  EXPECT_FALSE(port_.busy);
}

TEST_F(BatchRun, DisplayRunLeavesThePuzzleOnTheBoardUnsaved) {
  const std::string file = FileWith("d.fut", 2, 1);
  CreationSettings st;  // the dialog's start values: random size, random clues, one for display
  st.Title = "Mine";
  st.OutputFile = file;
  CreationChoice choice;
  ASSERT_EQ(ValidateCreation(st, choice), "");
  // No puzzle has these values, so labels that were never written would show up in the comparison
  // below.
  port_.info = {-2, -2, -2};
  BatchControl control;
  // The result counts records added to the file, so a puzzle made only for display gives 0.
  EXPECT_EQ(RunBatchCreation(*s_, st, choice, control), 0);
  EXPECT_EQ(port_.messages, std::vector<std::string>{"Done"});
  EXPECT_EQ(s_->Board.title, "Mine");
  // The information labels describe the new puzzle.
  EXPECT_EQ(port_.info, (std::array<std::int32_t, 3>{s_->GridSize, s_->ConstraintTotal, s_->ClueTotal}));
  EXPECT_EQ(port_.caption, "New 1 of 1");
  EXPECT_EQ(port_.status.rfind("New Puzzle, Size=", 0), 0u) << port_.status;
  EXPECT_EQ(CountPuzzles(*s_, file), 2);
  EXPECT_FALSE(port_.overlay);
}

TEST_F(BatchRun, CancelKeepsTheRecordsAlreadyWritten) {
  const std::string file = PathOf("c.fut");
  CreationSettings st;
  st.SizeChoice = "05";
  st.ClueOption = 0;
  st.DisplayOnly = false;
  st.Count = "4";
  st.Title = "Common";
  st.OutputFile = file;
  CreationChoice choice;
  ASSERT_EQ(ValidateCreation(st, choice), "");
  BatchControl control;
  control.progress = [&](const ProgramState&) {
    // This caption appears once puzzles 1 and 2 are written and the third is under way, hence 2 in
    // the result, the message and the file.
    if (port_.caption == "New 3 of 4") control.cancel = true;
  };
  EXPECT_EQ(RunBatchCreation(*s_, st, choice, control), 2);
  EXPECT_EQ(port_.messages, std::vector<std::string>{" 2 Puzzles added to file: " + file});
  EXPECT_EQ(CountPuzzles(*s_, file), 2);
  // A cancel must not stay pending in the state, where it would outlast the run it was meant for.
  EXPECT_FALSE(s_->CancelRequested);
}

TEST_F(BatchRun, CancelledDisplayRunCountsNoPuzzleAndReadsTheShownPuzzleBack) {
  const std::string file = FileWith("e.fut", 2, 2);
  CreationSettings st;
  st.OutputFile = file;
  CreationChoice choice;
  ASSERT_EQ(ValidateCreation(st, choice), "");
  BatchControl control;
  // Cancels at the very first report, before the puzzle can be finished.
  control.progress = [&](const ProgramState&) { control.cancel = true; };
  EXPECT_EQ(RunBatchCreation(*s_, st, choice, control), 0);
  EXPECT_EQ(port_.messages, std::vector<std::string>{"Puzzle creation cancelled"});
  EXPECT_EQ(CountPuzzles(*s_, file), 2);
  // The cancelled run saved nothing to the file, yet record 2 has to be current again with its own
  // title.
  EXPECT_EQ(s_->PuzzleNow, 2);
  EXPECT_EQ(s_->Board.title, "old 2");
  EXPECT_FALSE(port_.overlay);
}

TEST_F(BatchRun, AFailedWriteEndsTheRunAndIsNotCountedAsAdded) {
  // The folder is never created, so the file cannot be opened for writing.
  const std::string file = PathOf("no such folder/w.fut");
  CreationSettings st;
  st.SizeChoice = "04";
  st.ClueOption = 5;
  st.DisplayOnly = false;
  st.Count = "3";
  st.OutputFile = file;
  CreationChoice choice;
  ASSERT_EQ(ValidateCreation(st, choice), "");
  BatchControl control;
  EXPECT_EQ(RunBatchCreation(*s_, st, choice, control), 0);
  // Three puzzles were asked for but only the first reports an error, which shows that the run
  // stopped there. The closing message still comes and counts 0.
  EXPECT_EQ(port_.messages, (std::vector<std::string>{"Error writing puzzle# 1 to file: " + file + "\r\nNo such file or folder",
                                                      " 0 Puzzles added to file: " + file}));
}

TEST(MakeBatchPuzzle, RandomSizesFitTheFixedDigitAndKeepTheChosenLevel) {
  ProgramState s;
  SetStartupValues(s);
  testing::ScriptedPort port;
  s.Port = &port;
  s.Rng.Seed(77);
  std::set<int> drawn;
  BatchControl control;
  control.progress = [&](const ProgramState& made) { drawn.insert(made.GridSize); };
  for (int k = 1; k <= 14; ++k) {
    // Size 0 is drawn at random and mode 107 asks for a single given 7, which a grid smaller than
    // 7 x 7 cannot hold.
    ASSERT_TRUE(MakeBatchPuzzle(s, CreationChoice{0, 107, 1}, k, 14, "", control));
    EXPECT_GE(s.GridSize, 7);
  }
  // Progress may report before a size is drawn, while GridSize still has its earlier value.
  // Neither 0 nor 4 can come from these draws, so removing them hides no wrong size.
  drawn.erase(0);
  drawn.erase(4);  // the size before the first draw
  EXPECT_EQ(drawn, (std::set<int>{7, 8, 9}));
  // A 3 x 3 puzzle is filed as Hard; the next puzzle must still get the VeryEasy count.
  for (int k = 1; k <= 14; ++k) {
    ASSERT_TRUE(MakeBatchPuzzle(s, CreationChoice{0, 99, 4}, k, 14, "", control));
    // The expected count follows the size just drawn: 0 on 3 x 3 but 24 on 9 x 9. Had the level
    // slipped to Hard, a 9 x 9 puzzle would have only 12.
    EXPECT_EQ(s.ClueTotal, ClueCountForLevel(s.GridSize, 4)) << s.GridSize;
  }
}

}  // namespace
}  // namespace melnoka
