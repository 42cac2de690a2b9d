#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/board_text.h"
#include "file_fixture.h"
#include "core/colours.h"
#include "puzzlefile/startup.h"
#include "puzzlefile/writer.h"

namespace melnoka::testing {
namespace {

const std::string kSchemes =
    "default.col\r\n" + [] {
      std::string lines;
      for (int i = 0; i < 13; ++i) lines += std::to_string(10 * i) + ";1;2\r\n";
      return lines;
    }() + "dark.col\r\n" + [] {
      std::string lines;
      for (int i = 0; i < 13; ++i) lines += "0;0;0\r\n";
      return lines;
    }();

class StartUpTest : public FileTest {
 protected:
  StartUpTest() { fresh.Port = &port; }
  ProgramState fresh;  // as the program starts: nothing set yet
};

// No configuration and no puzzle file: the two messages in order, a fresh configuration, and an
// empty 4 x 4 board.
TEST_F(StartUpTest, WithoutConfigurationOrPuzzles) {
  WriteBytes(tmp.file("all.col"), kSchemes);
  fresh.AppPath = tmp.dir();
  StartUp(fresh);
  const std::string cfg = tmp.dir() + "Melnoka.cfg";
  EXPECT_EQ(port.messages,
            (std::vector<std::string>{
                "Configuration file:\r\n" + cfg + "\r\ncould not be accessed, new file will be created",
                "Error reading puzzle# 1 in file:\r\n" + tmp.dir() + "puzzles.fut"}));
  const std::string written = ReadBytes(cfg);
  EXPECT_NE(written.find("\r\ndefault.col\r\n 0 \r\n" + tmp.dir() + "puzzles.fut\r\n4000\r\n"), std::string::npos);
  EXPECT_EQ(fresh.GridSize, 4);
  EXPECT_EQ(fresh.LastCell, 48);
  EXPECT_EQ(fresh.PuzzleFile, tmp.dir() + "puzzles.fut");
  const SchemeEntries chooser = SchemeChooserEntries(fresh);
  EXPECT_EQ(chooser.names, (std::vector<std::string>{"default", "dark"}));
  EXPECT_EQ(chooser.choice, "default");
  EXPECT_EQ(fresh.SchemeColours[12], RGB(120, 1, 2));
  EXPECT_EQ(fresh.NumberCellColour, RGB(20, 1, 2));
  EXPECT_FALSE(port.busy);
}

// Start-up never waits on files that are not regular files: a named pipe as the puzzle file, the
// colour list or the configuration is taken as a file that cannot be read.
TEST_F(StartUpTest, NamedPipesInTheDataFolderAreNotWaitedFor) {
  fresh.AppPath = tmp.dir();
  for (const char* name : {"puzzles.fut", "all.col", "Melnoka.cfg"})
    ASSERT_EQ(::mkfifo(tmp.file(name).c_str(), 0600), 0);
  StartUp(fresh);
  ASSERT_FALSE(port.messages.empty());
  EXPECT_EQ(port.messages.back(), "Error reading puzzle# 1 in file:\r\n" + tmp.dir() + "puzzles.fut");
  EXPECT_EQ(fresh.GridSize, 4);
  EXPECT_FALSE(port.busy);
}

// The remembered settings come back; a remembered puzzle file that is gone gives way to the
// default one.
TEST_F(StartUpTest, WithConfiguration) {
  WriteBytes(tmp.file("all.col"), kSchemes);
  WriteBytes(tmp.file("puzzles.fut"), Records(2));
  WriteBytes(tmp.file("Melnoka.cfg"), "then\r\ndark.col\r\n 1 \r\n" + tmp.file("gone.fut") + "\r\n 250\r\n");
  fresh.AppPath = tmp.dir();
  StartUp(fresh);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(fresh.ColourSchemeFile, "dark.col");
  EXPECT_EQ(SchemeChooserEntries(fresh).choice, "dark");
  EXPECT_EQ(fresh.CellColourOn, kCellColourOn);
  EXPECT_EQ(fresh.PauseIntervalMs, 250);
  EXPECT_EQ(fresh.PuzzleFile, tmp.file("puzzles.fut"));
  EXPECT_EQ(fresh.Board.title, "P1");
  EXPECT_EQ(fresh.GridSize, 3);
}

TEST_F(StartUpTest, ExitWritesTheConfigurationOnlyOnYes) {
  s.ColourSchemeFile = "dark.col";
  s.PuzzleFile = "/some/file.fut";
  s.PauseIntervalMs = 900;
  port.answers = {false, true};
  EXPECT_FALSE(ExitCommand(s));
  EXPECT_FALSE(FileExists(tmp.file("Melnoka.cfg")));
  EXPECT_TRUE(ExitCommand(s));
  EXPECT_EQ(port.questions, (std::vector<std::string>{"Exit?", "Exit?"}));
  const std::string written = ReadBytes(tmp.file("Melnoka.cfg"));
  EXPECT_NE(written.find("\r\ndark.col\r\n 0 \r\n/some/file.fut\r\n 900\r\n"), std::string::npos);
}

// The help page in the data folder is the program's: whatever is not the shipped page as a
// regular file is replaced by it, a link itself and never its target, and a pipe or a device
// without being read. A folder under its name is the user's and stays.
TEST_F(StartUpTest, TheHelpPageReplacesWhatStandsUnderItsName) {
  namespace fs = std::filesystem;
  TempFolder shipped;
  const std::string page = "<html><body>Melnoka help</body></html>\r\n";
  WriteBytes(shipped.file("Melnoka.htm"), page);
  WriteBytes(shipped.file("all.col"), kSchemes);
  WriteBytes(shipped.file("puzzles.fut"), Records(1));
  const std::string help = tmp.file("Melnoka.htm"), notes = tmp.file("notes.htm");
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"missing", [] {}},
      {"an older copy", [&] { WriteBytes(help, "<html>old</html>"); }},
      {"a link to the user's notes", [&] { fs::create_symlink(notes, help); }},
      {"a link to nothing", [&] { fs::create_symlink(tmp.file("gone.htm"), help); }},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(help.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", help); }},
      {"a link to a pipe", [&] {
         ASSERT_EQ(::mkfifo(tmp.file("fifo").c_str(), 0600), 0);
         fs::create_symlink(tmp.file("fifo"), help);
       }},
  };
  ::alarm(60);  // a start-up that waits on a pipe ends the test instead of holding it
  for (const auto& c : cases) {
    WriteBytes(notes, "my own notes");
    fs::remove(help);
    c.make();
    CopyShippedFiles(shipped.dir(), tmp.dir());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(help))) << c.what;
    EXPECT_EQ(ReadBytes(help), page) << c.what;
    EXPECT_EQ(ReadBytes(notes), "my own notes") << c.what;
    EXPECT_FALSE(fs::exists(tmp.file("gone.htm"))) << c.what;
    EXPECT_EQ(ReadBytes(tmp.file("all.col")), kSchemes) << c.what;
  }
  ::alarm(0);
  fs::remove(help);
  fs::create_directory(help);
  CopyShippedFiles(shipped.dir(), tmp.dir());
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(help)));
}

// A configuration that is a link to the user's notes is read at no start and written at no
// Exit; each says the options are not saved.
TEST_F(StartUpTest, AConfigurationLinkToNotesSurvivesStartAndExit) {
  const std::string notes = tmp.file("notes.txt");
  const std::string text = "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6\r\n";
  WriteBytes(notes, text);
  std::filesystem::create_symlink(notes, tmp.file("Melnoka.cfg"));
  WriteBytes(tmp.file("puzzles.fut"), Records(1));
  WriteBytes(tmp.file("all.col"), kSchemes);
  fresh.AppPath = tmp.dir();
  for (int start = 0; start < 2; ++start) {
    port.messages.clear();
    StartUp(fresh);
    port.answers = {true};
    EXPECT_TRUE(ExitCommand(fresh));
    ASSERT_EQ(port.messages.size(), 2u) << ::testing::PrintToString(port.messages);
    EXPECT_NE(port.messages[0].find("options will not be saved\r\nIt is a link to a file that is not a configuration"),
              std::string::npos);
    EXPECT_NE(port.messages[1].find("options not saved\r\nIt is a link to a file that is not a configuration"),
              std::string::npos);
  }
  EXPECT_EQ(ReadBytes(notes), text);
  EXPECT_TRUE(std::filesystem::is_symlink(tmp.file("Melnoka.cfg")));
}

// The program starts on the puzzle it showed last, where that file still holds it; else on
// puzzle 1 of that file, and without the file on the remembered one.
TEST_F(StartUpTest, StartsOnThePuzzleShownLast) {
  WriteBytes(tmp.file("all.col"), kSchemes);
  WriteBytes(tmp.file("puzzles.fut"), Records(3));
  WriteBytes(tmp.file("other.fut"), Records(2));
  struct Case {
    const char* file;
    std::int32_t position;
    const char* expectedFile;
    std::int32_t expected;
  };
  const Case cases[] = {{"other.fut", 2, "other.fut", 2},
                        {"other.fut", 9, "other.fut", 1},
                        {"gone.fut", 2, "puzzles.fut", 1},
                        {"", 0, "puzzles.fut", 1}};
  for (const Case& c : cases) {
    ProgramState s;
    s.Port = &port;
    s.AppPath = tmp.dir();
    if (*c.file) s.ShownLast = {tmp.dir() + c.file, c.position, 0};
    port.messages.clear();
    StartUp(s);
    EXPECT_EQ(s.PuzzleFile, tmp.dir() + c.expectedFile) << c.file << " " << c.position;
    EXPECT_EQ(s.PuzzleNow, c.expected) << c.file << " " << c.position;
  }
}

}  // namespace
}  // namespace melnoka::testing
