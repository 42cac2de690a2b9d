// Playing a puzzle read from a file: the locked puzzle, the player's numbers and marks, redo,
// the solved check, the conflict marks, and the player's colour in every shipped scheme.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "support/board_text.h"
#include "core/board.h"
#include "core/colours.h"
#include "core/play.h"
#include "edit/cell_edit.h"
#include "edit/undo.h"
#include "edit/example_on_board.h"
#include "puzzlefile/file_fixture.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"
#include "solver/commands.h"
#include "support/cell_menus.h"

namespace melnoka::testing {
namespace {

class Play : public ExampleOnBoard {
 protected:
  void Number(int r, int c, int item) {
    OpenCellMenu(s, At(r, c));
    OnNumberMenu(s, item);
  }
  std::string Shown(int r, int c) const { return TextAt(s, At(r, c)); }
};

TEST_F(Play, AReadPuzzleIsPlayedWithItsGivensAndSignsLocked) {
  EXPECT_FALSE(s.EditingPuzzle);
  const int sign = At(1, 1) + 1, centre = At(2, 2);
  struct Try {
    const char* what;
    std::function<void()> act;
    int cell;
    const char* reason;
  };
  const Try tries[] = {
      {"a digit on a given", [&] { Number(2, 2, 1); }, centre, "This number is part of the puzzle"},
      {"Clear on a given", [&] { Number(2, 2, 0); }, centre, "This number is part of the puzzle"},
      {"Hint on a given", [&] { Number(2, 2, 11); }, centre, "This number is part of the puzzle"},
      {"a pencil mark on a given", [&] { ToggleMark(s, CellId(centre), 1); }, centre, "This number is part"},
      {"another sign", [&] { OpenCellMenu(s, sign); OnHorizontalSignMenu(s, 1); }, sign, "The signs are part"},
      {"clearing a sign", [&] { OpenCellMenu(s, sign); OnHorizontalSignMenu(s, 0); }, sign, "The signs are part"},
      {"a sign where there is none",
       [&] { OpenCellMenu(s, At(2, 1) + 1); OnHorizontalSignMenu(s, 1); }, At(2, 1) + 1, "The signs are part"},
  };
  for (const Try& t : tries) {
    SCOPED_TRACE(t.what);
    const std::string before = TextAt(s, t.cell);
    port.status.clear();
    t.act();
    EXPECT_EQ(TextAt(s, t.cell), before);
    EXPECT_EQ(port.status.rfind(t.reason, 0), 0u) << port.status;
    EXPECT_TRUE(s.Edits.empty());
  }
  // Edit > Edit Puzzle unlocks them: the cell editing of old, a digit entered becomes a given.
  ToggleEditPuzzle(s);
  OpenCellMenu(s, sign);
  OnHorizontalSignMenu(s, 0);
  EXPECT_EQ(TextAt(s, sign), "");
  Number(3, 3, 2);
  EXPECT_EQ(GivenAt(s, At(3, 3)), 2);
  EXPECT_EQ(OwnerOf(s, At(3, 3)), CellOwner::Given);
}

TEST_F(Play, ThePlayersNumbersAreTheirsAndNeverWrittenAsGivens) {
  Number(1, 1, 1);
  Number(1, 2, 11);  // the hint: the digits the cell may take
  const int mine = At(1, 1);
  EXPECT_EQ(TextAt(s, mine), "1");
  EXPECT_EQ(GivenAt(s, mine), 0);
  EXPECT_EQ(OwnerOf(s, mine), CellOwner::Player);
  EXPECT_EQ(OwnerOf(s, At(1, 2)), CellOwner::Player);
  EXPECT_EQ(OwnerOf(s, At(2, 2)), CellOwner::Given);
  EXPECT_EQ(OwnerOf(s, At(3, 3)), CellOwner::Empty);
  // The record written from the board is the puzzle as posed.
  const std::string record = PuzzleRecord(s, "Example", 1);
  EXPECT_NE(record.find("\r\n?<?..|1<2.3\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("\r\n3 2 1\r\n"), std::string::npos) << record;
}

TEST_F(Play, ThePlayersWorkSurvivesWhatRemovesTheSolversNumbers) {
  Number(1, 1, 1);
  ToggleMark(s, CellId(At(3, 3)), 2);
  ToggleMark(s, CellId(At(3, 3)), 3);
  const int solved = At(3, 1);
  PutSolvers(s, solved, "3");  // as a solve leaves it
  EXPECT_EQ(OwnerOf(s, solved), CellOwner::Solver);
  auto mineStays = [&] {
    EXPECT_EQ(Shown(1, 1), "1");
    EXPECT_EQ(TextAt(s, At(1, 1)), "1");
    EXPECT_EQ(Shown(3, 3), "23");
    EXPECT_EQ(OwnerOf(s, At(1, 1)), CellOwner::Player);
  };
  ShowSolution(s);
  EXPECT_EQ(OwnerOf(s, At(1, 1)), CellOwner::Solver);  // the solution laid over it
  ShowSolution(s);
  mineStays();

  s.PausedSolveRunning = true;  // a demonstration, cancelled
  CancelRun(s);
  mineStays();
  EXPECT_EQ(Shown(3, 1), "");

  PutSolvers(s, solved, "3");
  port.answers = {true};
  ClearNumbers(s);
  mineStays();
  EXPECT_EQ(Shown(3, 1), "");
  EXPECT_EQ(Shown(2, 2), "3");
}

TEST_F(Play, PencilMarksGoInAndOutThroughTheUndoList) {
  const int i = At(3, 3);
  for (int d : {3, 1, 2}) ToggleMark(s, CellId(i), d);
  EXPECT_EQ(TextAt(s, i), "123");
  EXPECT_FALSE(BoldAt(s, i));
  ToggleMark(s, CellId(i), 2);
  EXPECT_EQ(TextAt(s, i), "13");
  ToggleMark(s, CellId(i), 4);  // not on a 3 x 3 board
  EXPECT_EQ(s.Edits.undo.size(), 4u);
  UndoLastEdit(s);
  EXPECT_EQ(TextAt(s, i), "123");
  EXPECT_EQ(PlayersAt(s, i), "123");
  // While the puzzle is edited marks are no givens either, a single one neither.
  ToggleEditPuzzle(s);
  ToggleMark(s, CellId(At(1, 1)), 1);
  EXPECT_EQ(GivenAt(s, At(1, 1)), 0);
  EXPECT_EQ(s.Board[CellId(At(1, 1))].marks, DigitSet::Of(1));
  ToggleMark(s, CellId(At(1, 1)), 2);
  EXPECT_EQ(GivenAt(s, At(1, 1)), 0);
}

// A mark of one digit is a mark: drawn small, the player's, no number of the row, written as
// "?", and taken back by Undo as the step it was. (Shift+2 once gave a full-size "2".)
TEST_F(Play, AOneDigitMarkStaysAMark) {
  Number(1, 3, 3);  // row 1 now reads . . 3, the 3 the player's
  const int i = At(1, 1);
  ToggleMark(s, CellId(i), 3);  // a 3 beside the 3: a note, not an entry, so no check refuses it
  const Place& p = s.Board[CellId(i)];
  EXPECT_EQ(WhatShows(p), Shows::Marks);
  EXPECT_EQ(p.marks, DigitSet::Of(3));
  EXPECT_EQ(p.entry, 0);
  EXPECT_EQ(port.status, "");
  EXPECT_EQ(Shown(1, 1), "3");
  EXPECT_FALSE(BoldAt(s, i));
  EXPECT_EQ(FontSizeAt(s, i), 6);
  EXPECT_EQ(GivenAt(s, i), 0);
  EXPECT_EQ(OwnerOf(s, i), CellOwner::Player);
  EXPECT_NE(PuzzleRecordBody(s, "T").find("\r\n?<..?|1<2.3\r\n"), std::string::npos);
  // A hint takes it as it takes a longer list of marks, not as a cell that holds its number.
  std::string hint;
  EXPECT_TRUE(Hint(s, i, hint));
  EXPECT_EQ(hint, "3");  // the marks start the list, and no digit of them is left by the row
  EXPECT_EQ(port.status, "");
  // A board of one-digit marks is not a solved board.
  ToggleMark(s, CellId(i), 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      if (!(r == 2 && c == 2)) {
        const char* square[3] = {"123", "231", "312"};
        const Place before = s.Board[CellId(At(r, c))];
        if (before.entry) Number(r, c, 0);
        ToggleMark(s, CellId(At(r, c)), square[r - 1][c - 1] - '0');
      }
  EXPECT_FALSE(BoardSolved(s));
  EXPECT_EQ(s.PlaySolvedAfter, -1);
  const std::size_t steps = s.Edits.undo.size();
  UndoLastEdit(s);
  EXPECT_EQ(s.Edits.undo.size(), steps - 1);
  EXPECT_EQ(Shown(3, 3), "");
}

TEST_F(Play, RedoPutsBackWhatUndoTookUntilTheNextChange) {
  Number(1, 1, 1);
  ToggleMark(s, CellId(At(3, 3)), 2);
  UndoLastEdit(s);
  UndoLastEdit(s);
  EXPECT_EQ(Shown(1, 1), "");
  EXPECT_EQ(PlayersAt(s, At(1, 1)), "");
  RedoEdit(s);
  EXPECT_EQ(Shown(1, 1), "1");
  EXPECT_EQ(PlayersAt(s, At(1, 1)), "1");
  EXPECT_TRUE(BoldAt(s, At(1, 1)));
  EXPECT_EQ(GivenAt(s, At(1, 1)), 0);
  RedoEdit(s);
  EXPECT_EQ(Shown(3, 3), "2");
  RedoEdit(s);  // nothing more to put back
  EXPECT_EQ(s.Edits.undo.size(), 2u);
  UndoLastEdit(s);
  Number(1, 3, 3);  // a new change ends what could be redone
  EXPECT_TRUE(s.Edits.redo.empty());
  RedoEdit(s);
  EXPECT_EQ(Shown(3, 3), "");
}

TEST_F(Play, TheBoardSaysSolvedWithTheTimeTheMomentItIsFilledAndRight) {
  const char* square[3] = {"123", "231", "312"};
  clockNow = 10'000 + 187'000;  // 3:07 after the puzzle was shown
  EXPECT_EQ(PlayClock(s), "3:07");
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      if (r == 2 && c == 2) continue;
      if (r == 3 && c == 3) {
        EXPECT_EQ(port.status, "");
        EXPECT_EQ(s.PlaySolvedAfter, -1);
      }
      Number(r, c, square[r - 1][c - 1] - '0');
    }
  EXPECT_EQ(port.status, "Solved in 3:07");
  EXPECT_TRUE(port.messages.empty());
  clockNow += 60'000;
  EXPECT_EQ(PlayClock(s), "3:07");  // the clock stopped

  // A full board that breaks a sign is not solved.
  EXPECT_TRUE(BoardSolved(s));
  s.Board.places[At(1, 1) + 1].sign = Sign::Greater;
  EXPECT_FALSE(BoardSolved(s));
  EXPECT_EQ(ClockText(3'600'000 + 5'000), "60:05");
}

TEST_F(Play, ARefusedDigitMarksWhatItConflictsWith) {
  Number(1, 1, 3);  // 3, the largest digit, on the small side of "<"
  EXPECT_EQ(port.status, "Invalid entry");
  EXPECT_EQ(s.ConflictMarks, std::vector<int>{At(1, 1) + 1});
  Number(2, 1, 3);  // the given 3 in row 2
  EXPECT_EQ(s.ConflictMarks, std::vector<int>{At(2, 2)});
  Number(2, 1, 2);  // an entry that goes in clears both
  EXPECT_EQ(port.status, "");
  EXPECT_TRUE(s.ConflictMarks.empty());
  // A 1 on the large side of "^" breaks it, besides the 1 above it in the column.
  Number(2, 3, 1);
  EXPECT_EQ(ConflictsOf(s, At(3, 3), 1), (std::vector<int>{At(2, 3), At(2, 3) + s.LayoutSize}));
  EXPECT_EQ(ConflictsOf(s, At(1, 3), 1), (std::vector<int>{At(2, 3)}));
}

TEST_F(Play, ABoardPutUpStartsAfreshAndNewGridStartsEditing) {
  Number(1, 1, 1);
  port.status = "Invalid entry";
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(port.status, "");
  EXPECT_FALSE(s.EditingPuzzle);
  EXPECT_EQ(Shown(1, 1), "");
  port.answers = {true};
  ClearGrid(s);
  EXPECT_TRUE(s.EditingPuzzle);
  NewGrid(s, 2);
  EXPECT_TRUE(s.EditingPuzzle);
  EXPECT_EQ(PlayClock(s), "");
}

// The colours of the player's numbers: readable on the number cells of every shipped scheme,
// with the cell colour option off and on, and clearly apart from the givens.
TEST(PlayerColour, ReadsWellAndStandsApartInEveryShippedScheme) {
  const std::string shipped = std::string(MELNOKA_SOURCE_DIR) + "/data/all.col";
  ASSERT_TRUE(std::ifstream(shipped)) << "data/all.col";
  TempFolder tmp;
  WriteBytes(tmp.file("all.col"), ReadBytes(shipped));
  bool ok = false;
  const std::vector<std::string> names = ReadSchemeNames(tmp.file("all.col"), ok);
  ASSERT_TRUE(ok);
  ASSERT_GE(names.size(), 9u);
  ProgramState s;
  ScriptedPort port;
  s.Port = &port;
  s.AppPath = tmp.dir();
  for (const std::string& name : names) {
    LoadColourScheme(s, name + ".col", ok);
    ASSERT_TRUE(ok) << name;
    for (int entry : {2, 5}) {
      const Colour back = s.SchemeColours[entry];
      const Colour mine = PlayerColourOn(s, back), given = GivenTextColour(back);
      EXPECT_GE(ContrastRatio(mine, back), 4.5) << name << " entry " << entry;
      EXPECT_GE(std::abs(RedOf(mine) - RedOf(given)) + std::abs(GreenOf(mine) - GreenOf(given)) +
                    std::abs(BlueOf(mine) - BlueOf(given)),
                120)
          << name << " entry " << entry;
    }
  }
}

TEST_F(Play, ThePausedClockStandsStillAndGoesOnFromWhereItStood) {
  clockNow = 10'000 + 60'000;
  PauseClock(s, true);
  clockNow += 300'000;  // five minutes away from the window
  EXPECT_EQ(PlayClock(s), "1:00");
  PauseClock(s, true);  // a second pause changes nothing
  PauseClock(s, false);
  clockNow += 5'000;
  EXPECT_EQ(PlayClock(s), "1:05");
  // Kept progress sets the time played; a pause keeps it there.
  SetPlayElapsed(s, 125'000);
  EXPECT_EQ(PlayClock(s), "2:05");
  PauseClock(s, true);
  clockNow += 9'000;
  EXPECT_EQ(PlayElapsed(s), 125'000);
}

}  // namespace
}  // namespace melnoka::testing
