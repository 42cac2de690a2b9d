#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "export/sheet_export.h"
#include "export/text_export.h"
#include "export_fixture.h"
#include "support/other_user.h"

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

struct Command {
  const char* name;
  void (*run)(ProgramState&, std::int32_t);
  const char* types;
  const char* typesName;
  const char* saved;
};

const Command kCommands[] = {
    {"text", SaveTextFile, "*.txt", "Text Files", "Puzzle saved as text file:\r\n"},
    {"xls", SaveXlsFile, "*.xls", "Excel Files", "Puzzle saved as XLS File:\r\n"},
};

class ExportCommandTest : public ExportTest, public ::testing::WithParamInterface<Command> {
 protected:
  void SetUp() override {
    ExampleWithProgress();
    shown = port.position();
  }
  void Run() { GetParam().run(s, shown); }
  std::int32_t shown = 0;  // what the position box shows
  std::string Failure(const std::string& name, const std::string& reason) {
    return "Error writing to file: " + name + "\r\n" + reason;
  }
};

TEST_P(ExportCommandTest, CancelWritesNothingAndSaysNothing) {
  port.fileNames = {""};
  Run();
  EXPECT_EQ(port.log, (std::vector<std::string>{std::string("file: Melnoka|") + GetParam().types + "|" +
                                                GetParam().typesName + "|SAVE"}));
  EXPECT_EQ(port.pickerRequests[0].DefaultDir, s.AppPath);
  EXPECT_FALSE(port.busy);
}

// No to the overwrite question leaves the file alone; Yes replaces it and says where it went.
TEST_P(ExportCommandTest, AsksBeforeReplacingAFile) {
  const std::string name = tmp.file("out");
  WriteBytes(name, "old");
  port.fileNames = {name, name};
  port.answers = {false, true};
  Run();
  EXPECT_EQ(ReadBytes(name), "old");
  EXPECT_TRUE(port.messages.empty());
  shown = 5;
  Run();
  EXPECT_EQ(port.questions, (std::vector<std::string>(2, "OverWrite file: " + name + " ?")));
  EXPECT_EQ(port.messages, (std::vector<std::string>{GetParam().saved + name}));
  EXPECT_NE(ReadBytes(name).find("Puzzle#5"), std::string::npos);
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"example.fut", "out"}));
  EXPECT_FALSE(port.busy);
}

// The puzzle file the board came from, by name or through a link, is refused before anything
// is asked, and stays as it was.
TEST_P(ExportCommandTest, RefusesThePuzzleFileItself) {
  const std::string puzzles = tmp.file("example.fut"), link = tmp.file("link.fut");
  fs::create_symlink(puzzles, link);
  for (const std::string& name : {puzzles, tmp.dir() + "./example.fut", link}) {
    port.messages.clear();
    port.fileNames = {name};
    Run();
    EXPECT_EQ(port.messages, std::vector<std::string>{"Input and output files cannot be same"}) << name;
    EXPECT_TRUE(port.questions.empty());
    EXPECT_EQ(ReadBytes(puzzles), kExample);
  }
}

// A folder that is not there, a device, and a target that is a folder: the failure message
// with its reason, and nothing else happens.
TEST_P(ExportCommandTest, ReportsAFileThatCannotBeWritten) {
  fs::create_directory(tmp.file("folder"));
  const std::pair<std::string, std::string> cases[] = {
      {tmp.file("missing/out"), "No such file or folder"},
      {"/dev/full", "It is not a regular file"},
      {tmp.file("folder"), "It is a folder"},
  };
  for (const auto& [name, reason] : cases) {
    port.messages.clear();
    port.fileNames = {name};
    port.answers = {true};
    Run();
    EXPECT_EQ(port.messages, (std::vector<std::string>{Failure(name, reason)}));
    EXPECT_FALSE(port.busy);
  }
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"example.fut", "folder"}));
  EXPECT_TRUE(fs::is_empty(tmp.file("folder")));
}

// A disk that fills up while the file is written: the old file stays byte for byte, and no
// part of the new one is left.
TEST_P(ExportCommandTest, AFullDiskKeepsTheOldFile) {
  const std::string name = tmp.file("out");
  WriteBytes(name, "old");
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &limit);
        port.fileNames = {name};
        port.answers = {true};
        Run();
        const bool said = port.messages == std::vector<std::string>{Failure(name, "The file is too large")};
        std::_Exit(said ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(name), "old");
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"example.fut", "out"}));
}

// A read-only folder and a file the user protected: the old file stays byte for byte. Root
// may write anywhere, so these run as a user without special rights.
TEST_P(ExportCommandTest, AFolderOrFileTheUserMayNotWriteKeepsTheOldFile) {
  OpenToEverybody(tmp.dir());
  const std::string folder = tmp.file("ro"), protectedFile = tmp.file("protected");
  fs::create_directory(folder);
  WriteBytes(folder + "/out", "old");
  WriteBytes(protectedFile, "old");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec, fs::perm_options::replace);
  fs::permissions(protectedFile, fs::perms::owner_read | fs::perms::others_read, fs::perm_options::replace);
  for (const auto& [name, reason] : {std::pair<std::string, std::string>{folder + "/out", "Permission denied"},
                                     {protectedFile, "It is write-protected"}}) {
    const OtherUserRun run = AsPlainUser([&]() -> std::string {
      // Run in this process when it already has no special rights: start each name afresh.
      port.messages.clear();
      port.fileNames = {name};
      port.answers = {true};
      Run();
      return port.messages == std::vector<std::string>{Failure(name, reason)} ? "" : "not the failure message";
    });
    if (!run.ran) GTEST_SKIP() << "skipped: cannot run as a user without special rights";
    EXPECT_EQ(run.failure, "") << name;
    EXPECT_EQ(ReadBytes(name), "old");
  }
  MakeWritable(folder);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"out"}));
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"example.fut", "protected", "ro"}));
}

// Save As > XLS File of a title longer than a cell holds writes its first 255 characters and
// says so in the status line; a title that fits leaves the status line as it was.
using SaveXlsTitle = ExportTest;
TEST_F(SaveXlsTitle, ACutTitleIsSaidInTheStatusLine) {
  ExampleWithProgress();
  for (const std::size_t length : {std::size_t{255}, std::size_t{400}}) {
    s.Board.title = std::string(length, 't');
    port.status = "before";
    const std::string name = tmp.file("out" + std::to_string(length) + ".xls");
    port.fileNames = {name};
    port.messages.clear();
    SaveXlsFile(s, s.PuzzleNow);
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Puzzle saved as XLS File:\r\n" + name})) << length;
    EXPECT_EQ(port.status, length > 255 ? kSheetTitleCut : "before") << length;
  }
}

INSTANTIATE_TEST_SUITE_P(Exports, ExportCommandTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melnoka::testing
