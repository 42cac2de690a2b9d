// The colour-scheme chooser and the cell colour option.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/board.h"
#include "core/program_state.h"
#include "core/window_colours.h"
#include "edit/scheme_chooser.h"
#include "support/scripted_port.h"

namespace melnoka {
namespace {

namespace fs = std::filesystem;

// Runs scheme choice and the cell colour toggle against a scratch all.col holding two schemes of
// 13 entries. Each entry carries its own index in one channel, blue in default and red in night,
// so an expected colour tells which entry was used. The scripted port records the messages and
// colourings that the tests then check.
class SchemeChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests of this fixture out of each other's folder,
    // which TearDown deletes whole.
    dir = fs::temp_directory_path() / ("melnoka_scheme_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    std::ofstream f(dir / "all.col", std::ios::binary);
    f << "default.col\r\n";
    for (int i = 0; i < 13; ++i) f << "200;200;" << i << "\r\n";
    f << "night.col\r\n";
    for (int i = 0; i < 13; ++i) f << i << ";0;0\r\n";
    // Closing flushes the stream, so a scheme loaded later finds all 26 colour lines.
    f.close();
    SetStartupValues(s);
    s.Port = &port;
    s.AppPath = dir.string() + "/";
    BuildBoard(s);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  ProgramState s;
  testing::ScriptedPort port;
};

TEST_F(SchemeChooser, ChoosingAnEntryLoadsAndAppliesIt) {
  ChooseScheme(s, "night");
  EXPECT_EQ(s.ColourSchemeFile, "night.col");
  EXPECT_EQ(s.SchemeColours[5], RGB(5, 0, 0));
  ASSERT_EQ(port.colourings.size(), 1u);
  EXPECT_EQ(port.colourings.back()[2], RGB(2, 0, 0));
  EXPECT_EQ(port.colourings.back()[5], RGB(5, 0, 0));  // the board frame
  // The option starts off, so number cells take entry 2, here 2;0;0.
  EXPECT_EQ(s.NumberCellColour, RGB(2, 0, 0));
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(SchemeChooser, AnUnknownEntryIsReportedAndItsNameStillStays) {
  ChooseScheme(s, "missing");
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0], "Color Scheme: missing.col not found");
  // The name changes though nothing was loaded, so it does not prove that SchemeColours match it.
  EXPECT_EQ(s.ColourSchemeFile, "missing.col");
}

TEST_F(SchemeChooser, CellColourGivesNumberCellsEntryFiveAndBack) {
  ChooseScheme(s, "default");
  ToggleCellColour(s);
  EXPECT_EQ(s.CellColourOn, kCellColourOn);
  EXPECT_EQ(s.NumberCellColour, RGB(200, 200, 5));
  EXPECT_EQ(s.SchemeColours[2], RGB(200, 200, 2));  // the signs stay on the board colour
  ToggleCellColour(s);
  EXPECT_EQ(s.CellColourOn, kCellColourOff);
  EXPECT_EQ(s.NumberCellColour, RGB(200, 200, 2));
}

}  // namespace
}  // namespace melnoka
