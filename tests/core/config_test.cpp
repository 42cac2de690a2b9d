#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
  EXPECT_EQ(s.PauseIntervalMs, GetParam().interval);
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
  EXPECT_EQ(s.PauseIntervalMs, 1500);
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
  EXPECT_EQ(s.PauseIntervalMs, 4000);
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
  s.PauseIntervalMs = 20001;  // out of range: the default is kept instead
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
  EXPECT_EQ(back.PauseIntervalMs, 4000);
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

// What stands in the data folder under the configuration's name and is not the program's to
// replace is left as it is, at start and at Exit, and both messages say what is wrong with it.
TEST_F(ConfigTest, WhatIsNotAConfigurationOfThisUserIsLeftAlone) {
  namespace fs = std::filesystem;
  const std::string notes = tmp.file("notes.txt");
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a folder", [&] { fs::create_directory(cfg()); }, "It is a folder"},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(cfg().c_str(), 0600), 0); }, "It is a named pipe"},
      {"a link to a device", [&] { fs::create_symlink("/dev/null", cfg()); }, "It is a link to a device"},
      {"a link to a folder", [&] { fs::create_symlink(tmp.dir(), cfg()); }, "It is a link to a folder"},
      {"a link to nothing", [&] { fs::create_symlink(tmp.file("gone"), cfg()); },
       "It is a link to a file that is not there"},
      {"a link to notes", [&] {
         WriteBytes(notes, "My notes\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6\r\n");
         fs::create_symlink(notes, cfg());
       },
       "It is a link to a file that is not a configuration"},
  };
  for (const auto& c : cases) {
    fs::remove_all(cfg());
    c.make();
    const std::string notesBefore = ReadBytes(notes);
    port.messages.clear();
    s.PuzzleFile = "kept.fut";
    ReadConfig(s);
    EXPECT_EQ(s.PuzzleFile, "kept.fut") << c.what;  // nothing is taken from what is not a configuration
    WriteConfig(s);
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{
                  "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, options will not be saved\r\n" + c.reason,
                  "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, options not saved\r\n" + c.reason}))
        << c.what;
    EXPECT_EQ(s.ColourSchemeFile, "default.col") << c.what;
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(cfg()))) << c.what;
    EXPECT_EQ(ReadBytes(notes), notesBefore) << c.what;
    EXPECT_FALSE(WriteDefaultConfig(tmp.dir())) << c.what;
    EXPECT_FALSE(fs::exists(tmp.file("gone"))) << c.what;
  }
}

// A link to a configuration of this user's is the user's way of keeping it elsewhere: it is
// read, and Exit writes through it, the link staying a link.
TEST_F(ConfigTest, ALinkToAConfigurationIsReadAndWrittenThrough) {
  namespace fs = std::filesystem;
  fs::create_directory(tmp.file("kept"));
  const std::string target = tmp.file("kept/mine.cfg");
  WriteBytes(target, "12-17-2026 15:33:07\r\nocean.col\r\n 1 \r\n/puzzles/mine.fut\r\n 700\r\n");
  fs::create_symlink(target, cfg());
  ReadConfig(s);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(s.ColourSchemeFile, "ocean.col");
  EXPECT_EQ(s.PauseIntervalMs, 700);
  s.PuzzleFile = "/puzzles/other.fut";
  WriteConfig(s);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_TRUE(fs::is_symlink(cfg()));
  EXPECT_NE(ReadBytes(target).find("\r\n/puzzles/other.fut\r\n"), std::string::npos);
}

// Another user's configuration that this user cannot read is neither taken for a broken one
// nor replaced.
TEST_F(ConfigTest, AnotherUsersUnreadableConfigurationIsLeftAlone) {
  OpenToEverybody(tmp.dir());
  WriteConfigLines("777");
  const std::string before = ReadBytes(cfg());
  std::filesystem::permissions(cfg(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace);
  const OtherUserRun run = AsPlainUser([&]() -> std::string {
    if (::geteuid() == 0 || ::access(cfg().c_str(), R_OK) == 0) return "";  // nobody else here to be
    ReadConfig(s);
    WriteConfig(s);
    const std::string head = "Configuration file:\r\n" + cfg() + "\r\ncould not be accessed, options ";
    const std::string reason = "\r\nIt belongs to another user and cannot be read";
    return port.messages == std::vector<std::string>{head + "will not be saved" + reason, head + "not saved" + reason}
               ? ""
               : "not the messages of another user's file";
  });
  if (!run.ran || ::geteuid() != 0) GTEST_SKIP() << "skipped: no other user to own the file";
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

// A program that only reads finds the folder without making it; with no HOME the folder is in
// the home the user database gives, never in the current folder.
TEST_F(ConfigTest, TheDataFolderIsLookedUpWithoutMakingIt) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(tmp.dir());
  setenv("XDG_DATA_HOME", tmp.dir().c_str(), 1);
  const std::string lookedUp = DefaultAppPath(FolderUse::LookUp);
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const std::string homeless = DefaultAppPath(FolderUse::LookUp);
  std::filesystem::current_path(before);
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  EXPECT_EQ(lookedUp, tmp.dir() + "Melnoka/");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.dir()));
  EXPECT_TRUE(homeless.empty() || homeless.rfind(tmp.dir(), 0) != 0) << homeless;
  EXPECT_TRUE(homeless.empty() || homeless.front() == '/') << homeless;
}

}  // namespace
}  // namespace melnoka::testing
