#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/board.h"
#include "core/config.h"
#include "support/other_user.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka::testing {
namespace {

class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() {
    SetStartupValues(s);
    s.AppPath = tmp.dir();
    s.Port = &port;
  }
  std::string cfg() const { return tmp.dir() + "Melnoka.cfg"; }
  void WriteConfigLines(const std::string& line5) {
    WriteBytes(cfg(), "12-17-2026 15:33:07\r\nocean.col\r\n 1 \r\n/puzzles/mine.fut\r\n" + line5 + "\r\n");
  }
  TempFolder tmp;
  ScriptedPort port;
  ProgramState s;
};

struct IntervalCase {
  const char* line;
  int interval;
};

class PauseLine : public ConfigTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(PauseLine, IsLimited) {
  WriteConfigLines(GetParam().line);
  ReadConfig(s);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(s.PauseTimer.Interval, GetParam().interval);
  EXPECT_EQ(s.ColourSchemeFile, "ocean.col");
  EXPECT_EQ(s.CellColourOn, kCellColourOn);
  EXPECT_EQ(s.PuzzleFile, "/puzzles/mine.fut");
}

INSTANTIATE_TEST_SUITE_P(Table, PauseLine,
                         ::testing::Values(IntervalCase{"5", 10}, IntervalCase{"99999", 20000}, IntervalCase{"", 10},
                                           IntervalCase{"4000", 4000}, IntervalCase{" 4000", 4000},
                                           IntervalCase{"250.5", 250}, IntervalCase{"-3", 10}));

TEST_F(ConfigTest, LineEndsOfEitherKindRead) {
  WriteBytes(cfg(), "stamp\nforest.col, extra\n 0 \nC:\\old\\puzzles.fut\n 1500\n");
  ReadConfig(s);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(s.ColourSchemeFile, "forest.col");
  EXPECT_EQ(s.CellColourOn, kCellColourOff);
  EXPECT_EQ(s.PuzzleFile, "C:\\old\\puzzles.fut");
  EXPECT_EQ(s.PauseTimer.Interval, 1500);
}

// Missing, or shorter than five lines: the message, defaults, and a fresh file that reads back.
TEST_F(ConfigTest, AFileThatCannotBeReadIsMadeAfresh) {
  const std::string message = "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, new file will be created";
  ReadConfig(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{message});
  EXPECT_EQ(s.ColourSchemeFile, "default.col");
  EXPECT_EQ(s.PuzzleFile, "");  // not set here: start-up falls back to the default file
  const std::string fresh = ReadBytes(cfg());
  EXPECT_NE(fresh.find("\r\ndefault.col\r\n 0 \r\n" + tmp.dir() + "puzzles.fut\r\n4000\r\n"), std::string::npos);

  // Four lines only: what was read before the failure stays.
  WriteBytes(cfg(), "stamp\r\nocean.col\r\n 1 \r\n/kept.fut\r\n");
  port.messages.clear();
  ReadConfig(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{message});
  EXPECT_EQ(s.PuzzleFile, "/kept.fut");
  EXPECT_EQ(s.ColourSchemeFile, "default.col");
  EXPECT_EQ(s.CellColourOn, kCellColourOff);

  // The fresh file reads without a message, "4000" without its blank included.
  port.messages.clear();
  ReadConfig(s);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(s.PauseTimer.Interval, 4000);
}

TEST_F(ConfigTest, AFolderThatCannotBeMadeSaysSoInsteadOfPromisingAFile) {
  WriteBytes(tmp.file("plain"), "a file, not a folder");
  s.AppPath = tmp.dir() + "plain/Melnoka/";
  ReadConfig(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Configuration file:\r\n" + s.AppPath +
                                                    "Melnoka.cfg\r\ncould not be accessed, and its folder cannot be "
                                                    "created or written: options will not be saved"});
  EXPECT_EQ(s.ColourSchemeFile, "default.col");
}

TEST_F(ConfigTest, WriteConfigWritesFiveLinesAndReadsBack) {
  s.ColourSchemeFile = "ocean.col";
  s.CellColourOn = kCellColourOn;
  s.PuzzleFile = "/p/q.fut";
  s.PauseTimer.Interval = 20001;  // out of range: the default is kept instead
  WriteConfig(s);
  const std::string text = ReadBytes(cfg());
  ASSERT_GE(text.size(), 21u);
  EXPECT_EQ(text[2], '-');
  EXPECT_EQ(text[5], '-');
  EXPECT_EQ(text.substr(text.find("\r\n")), "\r\nocean.col\r\n 1 \r\n/p/q.fut\r\n 4000\r\n");
  ProgramState back;
  back.AppPath = tmp.dir();
  back.Port = &port;
  ReadConfig(back);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(back.PuzzleFile, "/p/q.fut");
  EXPECT_EQ(back.CellColourOn, kCellColourOn);
  EXPECT_EQ(back.PauseTimer.Interval, 4000);
  // Nothing but the configuration is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.dir())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Line 2 is read as a comma field; every name the chooser can make comes back as it was.
class SchemeName : public ConfigTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SchemeName, ReadsBackAsWritten) {
  s.ColourSchemeFile = GetParam();
  WriteConfig(s);
  ProgramState back;
  back.AppPath = tmp.dir();
  back.Port = &port;
  ReadConfig(back);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(back.ColourSchemeFile, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, SchemeName,
                         ::testing::Values("ocean.col", "Sea, dark.col", " lead.col", "\tTab.col", "trail.col ",
                                           "\"quote.col", "in\"side.col", "Sea \"x\", dark.col"));

TEST_F(ConfigTest, AFailedWriteKeepsTheOldFile) {
  s.AppPath = tmp.dir() + "missing-folder/";
  WriteConfig(s);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Configuration file:\r\n" + s.AppPath +
                                                    "Melnoka.cfg\r\ncould not be accessed, options not saved"});

  s.AppPath = tmp.dir();
  WriteConfigLines("777");
  const std::string before = ReadBytes(cfg());
  port.messages.clear();
  if (!MakeReadOnly(tmp.dir())) {
    MakeWritable(tmp.dir());
    GTEST_SKIP() << "this user may write into read-only folders";
  }
  WriteConfig(s);
  MakeWritable(tmp.dir());
  EXPECT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(cfg()), before);
}

// The configuration is the program's own file: whatever the mode of the file it replaces, the
// new one can be read and written by its owner, so the next start does not fail the same way.
TEST_F(ConfigTest, AWrittenConfigurationIsReadableAndWritableByItsOwner) {
  namespace fs = std::filesystem;
  const std::function<void()> writers[] = {[&] { WriteConfig(s); },
                                           [&] { WriteBytes(cfg(), "too short\r\n"); ReadConfig(s); }};
  for (const auto& write : writers) {
    WriteConfigLines("4000");
    fs::permissions(cfg(), fs::perms::owner_write, fs::perm_options::replace);  // not readable
    write();
    EXPECT_EQ(fs::status(cfg()).permissions() & (fs::perms::owner_read | fs::perms::owner_write),
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

// A configuration of mode 000 is of no use as it is: it is replaced with the defaults, and the
// new file can be read at the next start, also by a user without special rights.
TEST_F(ConfigTest, AConfigurationThatCannotBeReadIsReplacedByAReadableOne) {
  namespace fs = std::filesystem;
  OpenToEverybody(tmp.dir());
  const OtherUserRun run = AsPlainUser([&]() -> std::string {
    WriteConfigLines("777");
    fs::permissions(cfg(), fs::perms::none, fs::perm_options::replace);
    ReadConfig(s);
    const std::string said = "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, new file will be created";
    if (port.messages != std::vector<std::string>{said}) return "not the message of a new file";
    if ((fs::status(cfg()).permissions() & fs::perms::owner_read) == fs::perms::none) return "still unreadable";
    port.messages.clear();
    ReadConfig(s);
    return port.messages.empty() ? "" : "the next start fails again";
  });
  if (!run.ran) GTEST_SKIP() << "skipped: cannot run as a user without special rights";
  EXPECT_EQ(run.failure, "");
}

TEST_F(ConfigTest, AConfigurationTheUserMayNotWriteIsLeftAlone) {
  OpenToEverybody(tmp.dir());
  WriteConfigLines("777");
  const std::string before = ReadBytes(cfg());
  std::filesystem::permissions(cfg(), std::filesystem::perms::owner_read | std::filesystem::perms::others_read,
                               std::filesystem::perm_options::replace);
  const OtherUserRun run = AsPlainUser([&]() -> std::string {
    WriteConfig(s);
    const std::string expected = "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, options not saved";
    return port.messages == std::vector<std::string>{expected} ? "" : "not the configuration's own message";
  });
  if (!run.ran) GTEST_SKIP() << "skipped: cannot run as a user without special rights";
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(ReadBytes(cfg()), before);
}

TEST_F(ConfigTest, TheDataFolderFollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", tmp.dir().c_str(), 1);
  const std::string path = DefaultAppPath();
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path, tmp.dir() + "Melnoka/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace melnoka::testing
