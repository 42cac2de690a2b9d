// The aids to play on the worked 3 x 3 example: a digit typed over the player's number, Check,
// the repeated digit Verify reports, the marks that follow the numbers placed, Fill In All
// Marks and Clear All Marks, and an undo that reopens a solved board.
#include <gtest/gtest.h>

#include <functional>

#include "support/board_text.h"
#include "core/board.h"
#include "core/play.h"
#include "edit/cell_edit.h"
#include "edit/play_aids.h"
#include "edit/undo.h"
#include "edit/example_on_board.h"
#include "puzzlefile/file_fixture.h"
#include "solver/commands.h"

namespace melnoka::testing {
namespace {

class Aids : public ExampleOnBoard {
 protected:
  void Enter(int r, int c, int d) { EnterDigit(s, CellId(At(r, c)), d); }
  void Mark(int r, int c, const char* digits) {
    for (const char* d = digits; *d; ++d) ToggleMark(s, CellId(At(r, c)), *d - '0');
  }
  std::string Marks(int r, int c) const { return s.Board[CellId(At(r, c))].marks.Text(); }
  void SolveByHand() {
    const char* square[3] = {"123", "231", "312"};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c)
        if (!(r == 2 && c == 2)) Enter(r, c, square[r - 1][c - 1] - '0');
  }
};

// A digit typed over the cell's own number or its marks takes their place, as one step, after
// the same check as on an empty cell.
TEST_F(Aids, ADigitTypedOverTheCellReplacesWhatItHeld) {
  struct Case {
    const char* what;
    std::function<void()> before;
    int digit;
    const char* shown;  // what the cell shows after the digit
    const char* status;
  };
  const Case cases[] = {
      {"the player's number", [&] { Enter(1, 1, 1); }, 2, "2", ""},
      {"marks without the digit", [&] { Mark(1, 1, "2"); }, 1, "1", ""},
      {"the solver's number", [&] { PutSolvers(s, At(1, 1), "2"); }, 1, "1", ""},
      {"a number the check refuses", [&] { Enter(1, 1, 1); }, 3, "1", "Invalid entry"},  // 3 < ... cannot be
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Read(name, 1));
    c.before();
    const std::size_t steps = s.Edits.undo.size();
    Enter(1, 1, c.digit);
    EXPECT_EQ(TextAt(s, At(1, 1)), c.shown);
    EXPECT_EQ(port.status, c.status);
    const bool taken = std::string(c.status).empty();
    EXPECT_EQ(s.Edits.undo.size(), steps + (taken ? 1 : 0));
    if (taken) EXPECT_EQ(OwnerOf(s, At(1, 1)), CellOwner::Player);
  }
}

TEST_F(Aids, CheckMarksThePlayersWrongNumbersAndFillsNothingIn) {
  struct Case {
    const char* what;
    bool storedSolution;
  };
  for (const Case c : {Case{"the stored solution", true}, Case{"the solver's solution", false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Read(name, 1));
    if (!c.storedSolution)
      for (Place& p : s.Board.places) p.solution = 0;
    CheckNumbers(s);
    EXPECT_EQ(port.status, "You have placed no numbers yet");
    Enter(1, 1, 1);  // right
    Enter(1, 3, 2);  // wrong: 3 goes there
    Enter(3, 1, 2);  // wrong: 3
    PutSolvers(s, At(3, 2), "2");  // the solver's, wrong or not, is no business of Check
    const Puzzle before = s.Board;
    CheckNumbers(s);
    EXPECT_EQ(port.status, "2 of your numbers are wrong");
    EXPECT_EQ(s.WrongMarks, (std::vector<int>{At(1, 3), At(3, 1)}));
    EXPECT_TRUE(s.Board.places == before.places);
    EXPECT_TRUE(port.messages.empty());
    // The next change ends the marks; a single wrong number is counted so.
    Enter(1, 3, 3);
    EXPECT_TRUE(s.WrongMarks.empty());
    CheckNumbers(s);
    EXPECT_EQ(port.status, "1 of your numbers is wrong");
    ClearCell(s, CellId(At(3, 1)));
    CheckNumbers(s);
    EXPECT_EQ(port.status, "Your numbers are all right");
    EXPECT_TRUE(s.WrongMarks.empty());
  }
  // A board with no single solution has nothing to check against.
  for (Place& p : s.Board.places) p.solution = 0;
  s.Board[CellId(At(2, 2))].given = 0;
  s.Board[CellId(At(1, 1) + 1)].sign = Sign::None;
  s.Board[CellId(At(2, 3) + s.LayoutSize)].sign = Sign::None;
  CheckNumbers(s);
  EXPECT_EQ(port.status, "There is no single solution to check against");
}

TEST_F(Aids, VerifyNamesADigitRepeatedInARowOrAColumn) {
  struct Case {
    int r1, c1, r2, c2;
    const char* message;
  };
  const Case cases[] = {
      {1, 1, 1, 3, "The digit 1 is twice in row 1"},
      {1, 1, 3, 1, "The digit 1 is twice in column 1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(name, 1));
    port.messages.clear();
    // As a file or an edit of the puzzle may leave it: the check of an entry would refuse it.
    PlaceAt(s, At(c.r1, c.c1)).entry = 1;
    PlaceAt(s, At(c.r2, c.c2)).entry = 1;
    VerifyBoard(s);
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(Aids, ANumberPlacedLeavesTheMarksOfItsRowAndColumnInTheSameStep) {
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow ? "on" : "off");
    ASSERT_TRUE(Read(name, 1));
    s.MarksFollowEntries = follow;
    Mark(1, 3, "12");
    Mark(3, 1, "13");
    Mark(3, 3, "12");
    const std::size_t steps = s.Edits.undo.size();
    Enter(1, 1, 1);
    EXPECT_EQ(Marks(1, 3), follow ? "2" : "12");
    EXPECT_EQ(Marks(3, 1), follow ? "3" : "13");
    EXPECT_EQ(Marks(3, 3), "12");  // neither in its row nor in its column
    EXPECT_EQ(s.Edits.undo.size(), steps + 1);
    UndoLastEdit(s);
    EXPECT_EQ(Marks(1, 3), "12");
    EXPECT_EQ(Marks(3, 1), "13");
  }
}

TEST_F(Aids, FillInAllMarksWritesWhatEachOpenCellMayTakeAndClearAllMarksTakesThem) {
  Enter(3, 2, 1);
  Mark(1, 3, "3");
  PutSolvers(s, At(3, 3), "23");  // the solver's list gives way to the marks
  const std::size_t steps = s.Edits.undo.size();
  FillInAllMarks(s);
  EXPECT_EQ(s.Edits.undo.size(), steps + 1);
  // Row, column and signs decide; the marks and lists that were there do not.
  const char* expected[3][3] = {{"12", "2", "123"}, {"12", "", "12"}, {"23", "", "23"}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Marks(r, c), expected[r - 1][c - 1]) << r << "," << c;
  EXPECT_EQ(TextAt(s, At(3, 2)), "1");  // a number stays a number
  EXPECT_EQ(TextAt(s, At(2, 2)), "3");
  EXPECT_EQ(WhatShows(s.Board[CellId(At(3, 3))]), Shows::Marks);
  ClearAllMarks(s);
  EXPECT_EQ(s.Edits.undo.size(), steps + 2);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Marks(r, c), "");
  EXPECT_EQ(TextAt(s, At(3, 2)), "1");
  UndoLastEdit(s);
  EXPECT_EQ(Marks(2, 3), "12");
  UndoLastEdit(s);
  EXPECT_EQ(Marks(1, 3), "3");
  EXPECT_EQ(TextAt(s, At(3, 3)), "23");
}

// Solved by hand or by Auto solve, the clock stops; an Undo goes back to playing, the clock on
// from where it stopped and "Solved" gone.
TEST_F(Aids, AnUndoOfASolvedBoardGoesBackToPlaying) {
  const std::function<void()> solves[] = {[&] { SolveByHand(); }, [&] { SolveAtOnce(s); }};
  for (const auto& solve : solves) {
    clockNow = 10'000;
    ASSERT_TRUE(Read(name, 1));
    clockNow += 187'000;
    solve();
    EXPECT_EQ(s.PlaySolvedAfter, 187'000);
    EXPECT_NE(port.status.find("Solved"), std::string::npos);
    clockNow += 60'000;
    EXPECT_EQ(PlayClock(s), "3:07");
    UndoLastEdit(s);
    EXPECT_EQ(s.PlaySolvedAfter, -1);
    EXPECT_EQ(port.status, "");
    EXPECT_EQ(PlayClock(s), "3:07");
    clockNow += 5'000;
    EXPECT_EQ(PlayClock(s), "3:12");
    RedoEdit(s);
    EXPECT_EQ(s.PlaySolvedAfter, 192'000);
    port.messages.clear();
  }
}

TEST_F(Aids, SolutionLeavesTheStatusLineWhenTheSolutionGoes) {
  ShowSolution(s);
  EXPECT_EQ(port.status, "Solution");
  ShowSolution(s);
  EXPECT_EQ(port.status, "");
  ShowSolution(s);
  UndoLastEdit(s);  // as the window's Undo does, after it takes the solution away
  EndSolutionView(s);
  EXPECT_EQ(port.status, "");
}

}  // namespace
}  // namespace melnoka::testing
