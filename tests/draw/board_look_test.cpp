// How the board's places look, built from the model when they are drawn: their twips geometry,
// their text and font, the colour of a number cell with its highlight.
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/colours.h"
#include "draw/board_look.h"
#include "support/board_text.h"

namespace melnoka::ui {
namespace {

using namespace melnoka::testing;

ProgramState Built(int n) {
  ProgramState s;
  SetStartupValues(s);
  s.GridSize = n;
  BuildBoard(s);
  ApplyCellColours(s);
  return s;
}

TEST(PlaceBox, GeometryOfTheLabels) {
  const int L = 7;  // a 4 x 4 board
  EXPECT_EQ(PlaceBox(L, 0), (TwipsBox{160, 950, 400, 380}));
  EXPECT_EQ(PlaceBox(L, 1).left, 500);
  EXPECT_EQ(PlaceBox(L, L).top, 1330);      // even row: 380 below
  EXPECT_EQ(PlaceBox(L, 2 * L).top, 1600);  // odd row: 270 below
}

// Every column sits 340 twips right of the one before, to the last column of a 9 x 9 board.
TEST(PlaceBox, ColumnsAreEvenlySpaced) {
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(PlaceBox(17, c - 1).left, 160 + 340 * (c - 1)) << c;
  const TwipsBox frame = BoardFrameBox(17);
  EXPECT_EQ(frame.left, 70);
  EXPECT_EQ(frame.top, 860);
  EXPECT_EQ(frame.width, 160 + 340 * 16 + 160 + 300);
  EXPECT_EQ(frame.height, PlaceBox(17, 288).top - 950 + 627);
}

// Number cells are raised, signs blend with the board, corners and places beyond the board
// show nothing.
TEST(LookOf, KindsOfPlaces) {
  ProgramState s = Built(3);
  EXPECT_TRUE(LookOf(s, 0).visible);
  EXPECT_TRUE(LookOf(s, 0).raised);
  EXPECT_TRUE(LookOf(s, 1).visible);
  EXPECT_FALSE(LookOf(s, 1).raised);
  EXPECT_FALSE(LookOf(s, 6).visible);   // a corner
  EXPECT_FALSE(LookOf(s, 25).visible);  // beyond the 3 x 3 board
}

// A digit in the given font, a list small however few its digits (one mark is a mark), a long
// list on two lines, the player's own in the player's colour; the stored solution over the
// board while it is shown.
TEST(LookOf, TextAndFontFollowTheModel) {
  ProgramState s = Built(4);
  PutGiven(s, 0, 3);
  Place& player = PlaceAt(s, 2);
  player.entry = 2;
  player.entryBy = Whose::Player;
  PlaceAt(s, 4).marks = DigitSet::Of(2);
  PutSolvers(s, 6, "1234");
  PutSign(s, 1, "<");
  struct Case {
    int i;
    const char* text;
    int size;
    bool bold, players;
  } const cases[] = {{0, "3", 13, true, false},     {2, "2", 13, true, true}, {4, "2", 6, false, true},
                     {6, "1234", 6, false, false},  {1, "<", 8, false, false}};
  for (const Case& c : cases) {
    const PlaceLook look = LookOf(s, c.i);
    EXPECT_EQ(look.text, c.text) << c.i;
    EXPECT_EQ(look.fontSize, c.size) << c.i;
    EXPECT_EQ(look.bold, c.bold) << c.i;
    EXPECT_EQ(look.players, c.players) << c.i;
  }
  ProgramState nine = Built(9);
  PutSolvers(nine, 0, "123456789");
  EXPECT_EQ(LookOf(nine, 0).text, "12345\r\n6789");

  PutSolution(s, 6, '4');
  PutSolution(s, 4, '?');
  s.SolutionShown = true;
  EXPECT_EQ(LookOf(s, 6).text, "4");
  EXPECT_TRUE(LookOf(s, 6).bold);  // a solution digit reads like a given
  EXPECT_EQ(LookOf(s, 4).text, "");
}

// A highlight gives a number cell the scheme's colour for it; the colours again end it.
TEST(LookOf, HighlightsTakeTheirColours) {
  ProgramState s = Built(4);
  const Highlight marks[] = {Highlight::None, Highlight::StepTarget, Highlight::StepPartner, Highlight::StepLine,
                             Highlight::Error};
  const Colour colours[] = {s.NumberCellColour, s.StepCellColour, s.StepLineColour, s.StepLineColour,
                            s.ErrorCellColour};
  for (int k = 0; k < 5; ++k) {
    s.Highlights[0] = marks[k];
    EXPECT_EQ(LookOf(s, 0).back, colours[k]) << k;
  }
  s.Highlights[0] = Highlight::StepTarget;
  ApplyCellColours(s);
  EXPECT_EQ(LookOf(s, 0).back, s.NumberCellColour);
}

}  // namespace
}  // namespace melnoka::ui
