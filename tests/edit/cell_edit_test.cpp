// Editing by hand: the context menus with their checks, the status text of the mouse, the Edit
// menu questions, New Grid and Undo.
#include <gtest/gtest.h>

#include "support/board_text.h"
#include "core/board.h"
#include "core/program_state.h"
#include "core/text_value.h"
#include "edit/cell_edit.h"
#include "edit/undo.h"
#include "solver/commands.h"
#include "support/scripted_port.h"
#include "support/cell_menus.h"

namespace melnoka {
namespace {
using namespace melnoka::testing;

class CellEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    SetStartupValues(s);
    s.Port = &port;
    Board(4);
  }
  void Board(int n) {
    s.GridSize = n;
    BuildBoard(s);
  }
  // The layout index of grid cell (r, c).
  int At(int r, int c) const { return s.CellIndex[2 * r - 1][2 * c - 1]; }
  int Right(int r, int c) const { return At(r, c) + 1; }
  int Below(int r, int c) const { return At(r, c) + s.LayoutSize; }
  void Number(int r, int c, int item) {
    ASSERT_EQ(OpenCellMenu(s, At(r, c)), CellMenu::Number);
    OnNumberMenu(s, item);
  }

  ProgramState s;
  testing::ScriptedPort port;
};

TEST_F(CellEdit, RightClickOpensTheMenuOfTheCellKind) {
  EXPECT_EQ(OpenCellMenu(s, At(2, 3)), CellMenu::Number);
  EXPECT_EQ(OpenCellMenu(s, Right(1, 1)), CellMenu::Horizontal);
  EXPECT_EQ(OpenCellMenu(s, Below(1, 1)), CellMenu::Vertical);
  EXPECT_EQ(OpenCellMenu(s, Below(1, 1) + 1), CellMenu::None);  // a corner
}

TEST_F(CellEdit, MouseMoveShowsRowColumnAndTextOfNumberCellsOnly) {
  PutShown(s, At(1, 3), "245");
  DescribeCell(s, At(1, 3));
  EXPECT_EQ(port.status, "Row= 1, Col= 3, Candidates= 245");
  DescribeCell(s, At(2, 2));  // empty
  EXPECT_EQ(port.status, "");
  port.status = "x";
  DescribeCell(s, Right(1, 1));
  EXPECT_EQ(port.status, "");
  port.status = "step";
  s.PausedSolveRunning = true;
  DescribeCell(s, At(1, 3));
  EXPECT_EQ(port.status, "step");
}

TEST_F(CellEdit, DigitEntryMakesAGivenAndRecordsTheOldText) {
  Number(1, 1, 3);
  const int i = At(1, 1);
  EXPECT_EQ(CaptionAt(s, i), "3");
  EXPECT_TRUE(BoldAt(s, i));
  EXPECT_EQ(FontSizeAt(s, i), 13);
  EXPECT_EQ(TextAt(s, i), "3");
  EXPECT_EQ(GivenAt(s, i), 3);
  ASSERT_EQ(s.Edits.undo.size(), 1u);
  ASSERT_EQ(s.Edits.undo.back().size(), 1u);
  EXPECT_EQ(s.Edits.undo.back()[0].cell, CellId(0));
  EXPECT_TRUE(s.Edits.undo.back()[0].before.HoldsNothing());
  EXPECT_EQ(s.Edits.undo.back()[0].after.given, 3);
}

TEST_F(CellEdit, DigitThatIsNoCandidateIsRefused) {
  Number(1, 1, 3);
  Number(1, 4, 3);  // 3 is already in row 1
  EXPECT_EQ(port.status, "Invalid entry");
  EXPECT_EQ(CaptionAt(s, At(1, 4)), "");
  EXPECT_EQ(GivenAt(s, At(1, 4)), 0);
  EXPECT_EQ(s.Edits.undo.size(), 1u);
  Number(2, 2, 7);  // not offered on a 4 x 4 board
  EXPECT_EQ(s.Edits.undo.size(), 1u);
}

TEST_F(CellEdit, ClearEmptiesLabelAndModel) {
  Number(2, 2, 4);
  Number(2, 2, 0);
  const int i = At(2, 2);
  EXPECT_EQ(CaptionAt(s, i), "");
  EXPECT_EQ(TextAt(s, i), "");
  EXPECT_EQ(GivenAt(s, i), 0);
  ASSERT_EQ(s.Edits.undo.size(), 2u);
  EXPECT_EQ(s.Edits.undo.back()[0].cell, CellId(i));
  EXPECT_EQ(s.Edits.undo.back()[0].before.given, 4);
  EXPECT_TRUE(s.Edits.undo.back()[0].after.HoldsNothing());
}

TEST_F(CellEdit, HintWritesTheCandidatesOrRefusesOnASingleCharacter) {
  Number(1, 1, 11);
  EXPECT_EQ(CaptionAt(s, At(1, 1)), "1234");
  EXPECT_EQ(FontSizeAt(s, At(1, 1)), 6);
  EXPECT_EQ(GivenAt(s, At(1, 1)), 1234);
  Number(2, 1, 1);
  Number(2, 2, 2);
  Number(2, 3, 3);
  Number(2, 4, 11);  // the row shows 1, 2 and 3
  EXPECT_EQ(CaptionAt(s, At(2, 4)), "4");
  EXPECT_TRUE(BoldAt(s, At(2, 4)));
  const auto undoCount = s.Edits.undo.size();
  Number(2, 4, 11);
  EXPECT_EQ(port.status, "No need for a hint here");
  EXPECT_EQ(s.Edits.undo.size(), undoCount);
}

TEST_F(CellEdit, SignsAreCheckedBeforeTheyArePlaced) {
  const int h = Right(1, 1), v = Below(1, 1);
  ASSERT_EQ(OpenCellMenu(s, h), CellMenu::Horizontal);
  OnHorizontalSignMenu(s, 2);
  EXPECT_EQ(CaptionAt(s, h), "<");
  EXPECT_EQ(TextAt(s, h), "<");
  ASSERT_EQ(OpenCellMenu(s, v), CellMenu::Vertical);
  OnVerticalSignMenu(s, 2);
  EXPECT_EQ(TextAt(s, v), "v");
  EXPECT_EQ(s.Edits.undo.size(), 2u);

  // The largest digit cannot sit on the smaller side of a sign.
  Number(1, 3, 4);
  const int h2 = Right(1, 3);
  OpenCellMenu(s, h2);
  OnHorizontalSignMenu(s, 2);
  EXPECT_EQ(TextAt(s, h2), "");
  EXPECT_NE(port.status, "");
  EXPECT_EQ(s.Edits.undo.size(), 3u);

  // Cancel and the separator do nothing; a number item on a sign cell does nothing either.
  OpenCellMenu(s, h);
  OnHorizontalSignMenu(s, 3);
  OnHorizontalSignMenu(s, 4);
  OnNumberMenu(s, 1);
  EXPECT_EQ(TextAt(s, h), "<");
  EXPECT_EQ(s.Edits.undo.size(), 3u);
}

TEST_F(CellEdit, UndoTakesBackNewestFirst) {
  const int n = At(1, 2), h = Right(1, 1);
  Number(1, 2, 2);
  OpenCellMenu(s, h);
  OnHorizontalSignMenu(s, 2);
  UndoLastEdit(s);
  EXPECT_EQ(CaptionAt(s, h), "");
  EXPECT_EQ(TextAt(s, h), "");
  EXPECT_EQ(TextAt(s, n), "2");
  UndoLastEdit(s);
  EXPECT_EQ(CaptionAt(s, n), "");
  EXPECT_EQ(TextAt(s, n), "");
  EXPECT_EQ(GivenAt(s, n), 0);
  EXPECT_TRUE(s.Edits.empty());
  UndoLastEdit(s);  // nothing left: nothing happens
  EXPECT_EQ(TextAt(s, n), "");
}

// Undo puts back the given value and the font with the text: an undone digit or hint leaves no
// given behind, and a cell that showed candidates shows them small again.
TEST_F(CellEdit, UndoPutsBackTheGivenValueAndTheFont) {
  struct Case {
    const char* shown;  // what the cell shows before the edit
    int given, size;
    bool bold;
    int item;  // the menu item of the edit
  };
  for (const Case c : {Case{"23", 0, 6, false, 3}, Case{"", 0, 8, false, 11}, Case{"3", 3, 13, true, 0}}) {
    SCOPED_TRACE(c.item);
    Board(3);
    // Every other cell given, so the hint has one answer: 3.
    const char* const rows[] = {"123", "231", "312"};
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 3; ++col) {
        const std::string digit(1, rows[r - 1][col - 1]);
        PutGiven(s, At(r, col), digit[0] - '0');
      }
    const int i = At(2, 2);
    if (c.given)
      PutGiven(s, i, c.given);
    else
      PutShown(s, i, c.shown);
    Number(2, 2, c.item);
    ASSERT_EQ(s.Edits.undo.size(), 1u);
    UndoLastEdit(s);
    EXPECT_EQ(CaptionAt(s, i), c.shown);
    EXPECT_EQ(TextAt(s, i), c.shown);
    EXPECT_EQ(GivenAt(s, i), c.given);
    // An empty cell shows no font.
    if (*c.shown) {
      EXPECT_EQ(FontSizeAt(s, i), c.size);
      EXPECT_EQ(BoldAt(s, i), c.bold);
    }
  }
}

// New Grid replaces the board, so the edits recorded on the old one go with it; Clear Grid
// keeps them, as the board stays.
TEST_F(CellEdit, NewGridEmptiesTheUndoListAndClearGridKeepsIt) {
  Board(5);
  const int i = At(3, 3);
  PutGiven(s, i, 5);
  Number(3, 3, 0);
  port.answers = {true, true};
  ClearGrid(s);
  EXPECT_EQ(s.Edits.undo.size(), 1u);
  NewGrid(s, 0);
  EXPECT_TRUE(s.Edits.empty());
  UndoLastEdit(s);
  for (int k = 0; k <= s.LastCell; ++k) {
    EXPECT_EQ(TextAt(s, k), "") << k;
    EXPECT_EQ(GivenAt(s, k), 0) << k;
  }
}

TEST_F(CellEdit, UndoOfALongCandidateListKeepsThePlainListInTheModel) {
  Board(7);
  const int i = At(1, 1);
  PutShown(s, i, "1234567");
  Number(1, 1, 0);
  UndoLastEdit(s);
  EXPECT_EQ(CaptionAt(s, i), "12345\r\n67");
  EXPECT_EQ(TextAt(s, i), "1234567");
}

struct EditMenuCase {
  const char* name;
  void (*command)(ProgramState&);
  const char* question;
  bool keepsNumbers, keepsGivens, keepsSigns;
};

class EditMenu : public CellEdit, public ::testing::WithParamInterface<EditMenuCase> {};

TEST_P(EditMenu, AsksFirstAndClearsOnlyOnYes) {
  const auto& c = GetParam();
  const int given = At(1, 1), entered = At(1, 2), sign = Right(2, 1);
  Number(1, 1, 1);
  PutShown(s, entered, "34");
  PutShown(s, sign, ">");
  s.SolutionShown = true;
  PutSolution(s, given, '1');
  port.status = "status";

  port.answers = {false};
  c.command(s);
  EXPECT_EQ(port.questions.back(), c.question);
  EXPECT_EQ(TextAt(s, entered), "34");
  EXPECT_EQ(port.status, "status");

  port.answers = {true};
  c.command(s);
  EXPECT_EQ(TextAt(s, given) == "1", c.keepsGivens);
  EXPECT_EQ(CaptionAt(s, given) == "1", c.keepsGivens);
  EXPECT_EQ(TextAt(s, entered) == "34", c.keepsNumbers);
  EXPECT_EQ(CaptionAt(s, entered) == "34", c.keepsNumbers);
  EXPECT_EQ(TextAt(s, sign) == ">", c.keepsSigns);
  EXPECT_EQ(CaptionAt(s, sign) == ">", c.keepsSigns);
  EXPECT_FALSE(s.SolutionShown);
  EXPECT_EQ(port.status, "");
  EXPECT_EQ(SolutionAt(s, given), "1");
  EXPECT_EQ(s.Edits.undo.size(), 1u);  // the Edit menu records nothing for Undo

  // With the solution laid over the board, the command takes it away: the window then shows
  // the puzzle, never solution digits the model does not hold.
  for (int r = 1; r <= 4; ++r)
    for (int col = 1; col <= 4; ++col) PutSolution(s, At(r, col), static_cast<char>('0' + (r + col) % 4 + 1));
  ShowSolution(s);
  port.answers = {true};
  c.command(s);
  EXPECT_FALSE(s.SolutionShown);
  for (int r = 1; r <= 4; ++r)
    for (int col = 1; col <= 4; ++col)
      EXPECT_EQ(TextShownAt(s, At(r, col)), TextAt(s, At(r, col))) << r << "," << col;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EditMenu,
    ::testing::Values(EditMenuCase{"Numbers", ClearNumbers, "Clear All Numbers?", false, true, true},
                      EditMenuCase{"Constraints", ClearConstraints, "Clear All Constraints?", true, true, false},
                      EditMenuCase{"Grid", ClearGrid, "Clear Entire Grid?", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEdit, ClearGridAlsoForgetsTheGivensAndRecolours) {
  Number(1, 1, 1);
  s.Highlights[static_cast<std::size_t>(At(2, 2))] = Highlight::StepTarget;
  port.answers = {true};
  ClearGrid(s);
  EXPECT_EQ(GivenAt(s, At(1, 1)), 0);
  EXPECT_EQ(s.Highlights[static_cast<std::size_t>(At(2, 2))], Highlight::None);
}

// While the stored solution lies over the board, an edit first takes it away and then acts on
// the puzzle: the board, the model and the givens agree afterwards, and showing and hiding the
// solution again changes nothing of the edit.
TEST_F(CellEdit, AnEditWhileTheSolutionIsShownActsOnThePuzzle) {
  const char* square[4] = {"1234", "2143", "3412", "4321"};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) PutSolution(s, At(r, c), square[r - 1][c - 1]);
  Number(1, 1, 1);
  struct Edit {
    int item;          // of the number menu; -1 a sign
    std::string text;  // what the cell then holds
  };
  for (const Edit& e : {Edit{2, "2"}, Edit{0, ""}, Edit{11, "1234"}, Edit{-1, "<"}}) {
    SCOPED_TRACE(e.text);
    ShowSolution(s);
    ASSERT_TRUE(s.SolutionShown);
    int cell = At(2, 2);
    if (e.item >= 0) {
      Number(2, 2, e.item);
    } else {
      cell = Right(2, 2);
      OpenCellMenu(s, cell);
      OnHorizontalSignMenu(s, 2);
    }
    EXPECT_FALSE(s.SolutionShown);
    EXPECT_EQ(TextShownAt(s, At(3, 3)), "");  // the overlay is gone
    EXPECT_EQ(CaptionAt(s, At(1, 1)), "1");
    EXPECT_EQ(TextAt(s, cell), e.text);
    EXPECT_EQ(CaptionAt(s, cell), e.text);
    if (e.item >= 0) EXPECT_EQ(GivenAt(s, cell), ValWhole(e.text));
    ShowSolution(s);
    ShowSolution(s);
    EXPECT_EQ(TextAt(s, cell), e.text);
    EXPECT_EQ(CaptionAt(s, cell), e.text);
  }
  // The Cancel item leaves the overlay as it is.
  ShowSolution(s);
  Number(2, 2, 13);
  EXPECT_TRUE(s.SolutionShown);
  // New Grid ends it too: the next View Solution shows, it does not put an old puzzle back.
  port.answers = {true};
  NewGrid(s, 1);
  EXPECT_FALSE(s.SolutionShown);
}

TEST_F(CellEdit, NewGridOnAChangedBoardAsksThenRebuildsForTheChosenSize) {
  Number(1, 1, 1);
  PutSolution(s, 0, '1');
  port.answers = {false, true};
  NewGrid(s, 5);  // No: the changed board stays
  EXPECT_EQ(s.GridSize, 4);
  EXPECT_EQ(TextAt(s, 0), "1");
  NewGrid(s, 5);  // "8x8"
  EXPECT_EQ(s.GridSize, 8);
  EXPECT_EQ(s.LastCell, 224);
  EXPECT_EQ(CaptionAt(s, 0), "");
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_EQ(SolutionAt(s, 0), "1");
  EXPECT_EQ(port.info, (std::array<std::int32_t, 3>{8, 0, 0}));
  EXPECT_EQ(port.questions, (std::vector<std::string>{"Discard all changes?", "Discard all changes?"}));
  NewGrid(s, 0);  // an unchanged board goes without a question
  EXPECT_EQ(port.questions.size(), 2u);
  port.answers = {};
  NewGrid(s, 5);
  NewGrid(s, 9);  // "Cancel"
  NewGrid(s, 7);  // the separator
  EXPECT_EQ(s.GridSize, 8);
}

// New Grid gives a fresh board: no title, no place in the file, Edit Puzzle on, and counts of
// signs and givens that follow what is entered.
TEST_F(CellEdit, NewGridIsAFreshBoardWhoseCountsCount) {
  s.Board.title = "#107 Puzzle from a file";
  s.PlayedPuzzle = {"file.fut", 107, 1};
  s.EditingPuzzle = false;
  port.positions = {107};
  NewGrid(s, 2);
  EXPECT_EQ(s.Board.title, "");
  EXPECT_TRUE(s.PlayedPuzzle.File.empty());
  EXPECT_TRUE(s.EditingPuzzle);
  EXPECT_EQ(port.position(), 0);  // the position box is empty, and so is its count
  EXPECT_EQ(port.count, -1);
  Number(1, 1, 2);
  OpenCellMenu(s, Right(1, 1));
  SetSign(s, CellId(Right(1, 1)), Sign::Less);
  EXPECT_EQ(port.info, (std::array<std::int32_t, 3>{5, 1, 1}));
  Number(1, 1, 0);
  EXPECT_EQ(port.info, (std::array<std::int32_t, 3>{5, 1, 0}));
}

}  // namespace
}  // namespace melnoka
