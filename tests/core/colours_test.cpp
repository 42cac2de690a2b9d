/*
 * Checks how colour schemes are read from all.col in the folder AppPath names, and how they reach
 * the window. The fixture writes that file into a temporary folder and points the program state at
 * it and at a scripted port, which records messages and colourings. Each loading test then calls
 * LoadColourScheme and compares the state's colours, the ok flag or the recorded messages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board.h"
#include "core/colours.h"
#include "core/window_colours.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka::testing {
namespace {

// Thirteen lines follow the header, and the first two parts rise with the line, so a misplaced
// line shows: base 100 gives 100;0;7 up to 112;12;7.
std::string Block(const std::string& header, int base) {
  std::string text = header + "\r\n";
  for (int i = 0; i < 13; ++i) text += std::to_string(base + i) + ";" + std::to_string(i) + ";7\r\n";
  return text;
}

class ColourSchemeTest : public ::testing::Test {
 protected:
  ColourSchemeTest() {
    SetStartupValues(s);
    s.AppPath = tmp.dir();
    s.Port = &port;
    WriteBytes(tmp.file("all.col"), "notes\r\n" + Block("default.col", 0) + Block("sea.col", 100) +
                                        "bad.col\r\n1;2;3\r\n4;5\r\n" + "wide.col\r\n300;-4;12\r\n");
  }
  // The state holds a pointer to port, so port is declared before it and destroyed after it.
  TempFolder tmp;
  ScriptedPort port;
  ProgramState s;
};

TEST_F(ColourSchemeTest, LoadsTheThirteenLinesAfterTheHeader) {
  bool ok = false;
  LoadColourScheme(s, "sea.col", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.SchemeColours[0], RGB(100, 0, 7));
  EXPECT_EQ(s.SchemeColours[12], RGB(112, 12, 7));
  EXPECT_TRUE(port.messages.empty());
}

// Not found, a short colour line, the file missing: the message, ok false, "default.col"; the
// colours read before the failure stay.
TEST_F(ColourSchemeTest, FailuresSayNotFound) {
  // Starts as true, so the first check proves that the loader clears it.
  bool ok = true;
  s.ColourSchemeFile = "bad.col";
  LoadColourScheme(s, "bad.col", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(s.SchemeColours[0], RGB(1, 2, 3));
  EXPECT_EQ(s.ColourSchemeFile, "default.col");
  LoadColourScheme(s, "sea", ok);  // the header must match whole
  EXPECT_FALSE(ok);
  s.AppPath = tmp.dir() + "elsewhere/";
  LoadColourScheme(s, "sea.col", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(port.messages, (std::vector<std::string>{"Color Scheme: bad.col not found", "Color Scheme: sea not found",
                                                      "Color Scheme: sea.col not found"}));
}

// A scheme that is missing, or found only in part, leaves the built-in colours in force
// where nothing was read: the window never turns black for want of a scheme.
TEST_F(ColourSchemeTest, WhatIsNotLoadedKeepsTheBuiltInColours) {
  const auto builtIn = ProgramState{}.SchemeColours;
  for (int i : {0, 2, 3, 5})
    EXPECT_GT(std::min({RedOf(builtIn[i]), GreenOf(builtIn[i]), BlueOf(builtIn[i])}), 160) << "entry " << i;
  bool ok = true;
  LoadColourScheme(s, "nosuch.col", ok);
  EXPECT_EQ(s.SchemeColours, builtIn);
  ApplySchemeToWindow(s);
  ASSERT_EQ(port.colourings.size(), 1u);
  EXPECT_EQ(port.colourings.back()[2], builtIn[2]);
  EXPECT_EQ(s.NumberCellColour, builtIn[2]);
  LoadColourScheme(s, "bad.col", ok);
  EXPECT_EQ(s.SchemeColours[0], RGB(1, 2, 3));
  // The second line of bad.col, "4;5", lacks a part, so entry 1 keeps its built-in colour whole.
  for (int i = 1; i < 13; ++i) EXPECT_EQ(s.SchemeColours[i], builtIn[i]) << "entry " << i;
}

TEST_F(ColourSchemeTest, ColourPartsOutsideTheRangeAreHeldAtItsEnds) {
  // substr(3) cuts off "x\r\n", leaving thirteen colour lines after the wide one; the fixture's
  // wide.col has just one line and would fail.
  WriteBytes(tmp.file("all.col"), "wide.col\r\n" + std::string("300;-4;12\r\n") + Block("x", 0).substr(3));
  bool ok = false;
  LoadColourScheme(s, "wide.col", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.SchemeColours[0], RGB(255, 0, 12));
}

TEST_F(ColourSchemeTest, ListsEveryHeaderName) {
  bool ok = false;
  EXPECT_EQ(ReadSchemeNames(tmp.file("all.col"), ok),
            (std::vector<std::string>{"default", "sea", "bad", "wide"}));
  EXPECT_TRUE(ok);
  // ok is still true from the call before, so the next check shows that a missing file resets it.
  EXPECT_TRUE(ReadSchemeNames(tmp.file("none.col"), ok).empty());
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace melnoka::testing
