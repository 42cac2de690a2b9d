#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <numeric>
#include <vector>

#include "support/board_text.h"
#include "file_fixture.h"
#include "core/text_file.h"
#include "puzzlefile/writer.h"

namespace melnoka::testing {
namespace {

class WriterTest : public FileTest {
 protected:
  void ReadExample() {
    WriteBytes(tmp.file("example.fut"), kExample);
    ASSERT_TRUE(Read(tmp.file("example.fut"), 1));
  }
};

// The record holds the puzzle as posed: numbers the user entered and candidate lists become "?",
// signs and other single characters stay, and an unknown solution is a row of dots. The info
// line counts the givens and signs the record holds.
TEST_F(WriterTest, WritesThePosedPuzzleNotTheProgress) {
  ReadExample();
  PutSolvers(s, 0, "1");   // entered by the user
  PutSolvers(s, 2, "23");  // candidates
  PutSign(s, 3, ">");      // a sign the user set
  PutChar(s, 20, ' ');
  PutSolution(s, 0, '?');  // a solution of more than one character is unknown
  for (int i = 5; i <= 9; ++i) PutSolution(s, i, 0);
  const std::string record = PuzzleRecord(s, "Mine", 8);
  EXPECT_EQ(record,
            "#8\r\nMine\r\n3 3 1\r\n?<?>.|?<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n ....|3.1.2\r\n");

  const std::string name = tmp.file("mine.fut");
  ASSERT_TRUE(WritePuzzle(s, "Mine", 8, name));
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(TextAt(s, 0), "");  // the user's number did not go into the file
  EXPECT_EQ(TextAt(s, 2), "");
  EXPECT_EQ(SolutionAt(s, 0), "?");
  EXPECT_EQ(SolutionAt(s, 5), ".");
}

// Titles that a plain line would not give back are quoted, and read back as typed.
TEST_F(WriterTest, TitlesReadBackAsTyped) {
  ReadExample();
  const std::string name = tmp.file("titles.fut");
  const std::vector<std::string> titles = {"plain",        "with, comma", "#7 hash",
                                           "  leading",    "trailing  ",  "inner \"quotes\" ok",  "",
                                           "Auto (Easy)"};
  for (std::size_t k = 0; k < titles.size(); ++k)
    ASSERT_TRUE(WritePuzzle(s, titles[k], static_cast<std::int32_t>(k + 1), name)) << titles[k];
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(CountPuzzles(s, name), static_cast<std::int32_t>(titles.size()));
  for (std::size_t k = 0; k < titles.size(); ++k) {
    ASSERT_TRUE(Read(name, static_cast<std::int32_t>(k + 1)));
    EXPECT_EQ(s.Board.title, titles[k]);
  }
  EXPECT_NE(ReadBytes(name).find("\r\n\"#7 hash\"\r\n"), std::string::npos);
}

TEST_F(WriterTest, RefusesTitlesThatCannotBeProtected) {
  ReadExample();
  const std::string name = tmp.file("kept.fut");
  WriteBytes(name, kExample);
  for (const std::string title : {"a, \"b\"", "\"starts with a quote", "\"both\", ends", "two\r\nlines", "line\nfeed"}) {
    port.messages.clear();
    EXPECT_FALSE(WritePuzzle(s, title, 2, name));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].rfind("Puzzle# 2 not written to file: " + name + "\r\n", 0), 0u);
  }
  EXPECT_EQ(ReadBytes(name), kExample);
}

// The new record starts on a line of its own, whatever the end of the file looks like, and is
// then the last position of the file.
TEST_F(WriterTest, AnAppendStartsOnANewLine) {
  ReadExample();
  const std::string noEnd = kExample.substr(0, kExample.size() - 2);
  std::string bareLf = kExample;
  for (std::size_t at; (at = bareLf.find("\r\n")) != std::string::npos;) bareLf.erase(at, 1);
  const std::string record = PuzzleRecord(s, "Second", 2);
  const struct {
    std::string before, added;
  } cases[] = {{kExample, record}, {noEnd, "\r\n" + record}, {bareLf, record},
               {bareLf.substr(0, bareLf.size() - 1), "\r\n" + record}, {noEnd + "\r", "\r\n" + record}};
  const std::string name = tmp.file("ends.fut");
  for (const auto& c : cases) {
    WriteBytes(name, c.before);
    ASSERT_TRUE(WritePuzzle(s, "Second", 2, name));
    EXPECT_EQ(ReadBytes(name), c.before + c.added);
    EXPECT_EQ(CountPuzzles(s, name), 2);
    ASSERT_TRUE(Read(name, 2));
    EXPECT_EQ(s.Board.title, "Second");
    ASSERT_TRUE(Read(name, 1));
    EXPECT_EQ(PuzzleRecord(s, s.Board.title, 1), kExample);
    EXPECT_TRUE(port.messages.empty());
  }
}

// A device takes no records: the write is refused with the reason on the next line.
TEST_F(WriterTest, ADeviceReportsTheFailure) {
  ReadExample();
  EXPECT_FALSE(WritePuzzle(s, "T", 7, "/dev/full"));
  EXPECT_EQ(port.messages, std::vector<std::string>{"Error writing puzzle# 7 to file: /dev/full\r\nIt is not a regular file"});
}

TEST_F(WriterTest, AReadOnlyFolderReportsTheFailureAndLeavesTheFileAlone) {
  ReadExample();
  const std::string folder = tmp.file("ro");
  std::filesystem::create_directory(folder);
  const std::string name = folder + "/kept.fut";
  WriteBytes(name, kExample);
  std::filesystem::permissions(name, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  const bool readOnly = MakeReadOnly(folder);
  if (!readOnly) {
    MakeWritable(folder);
    GTEST_SKIP() << "this user may write into read-only folders";
  }
  EXPECT_FALSE(WritePuzzle(s, "T", 2, name));
  EXPECT_FALSE(WritePuzzle(s, "T", 1, folder + "/new.fut"));
  MakeWritable(folder);
  // The file's owner took its write permission away: that is the reason given, for any user.
  EXPECT_EQ(port.messages, (std::vector<std::string>{"Error writing puzzle# 2 to file: " + name + "\r\nIt is write-protected",
                                                     "Error writing puzzle# 1 to file: " + folder +
                                                         "/new.fut\r\nPermission denied"}));
  EXPECT_EQ(ReadBytes(name), kExample);
  EXPECT_FALSE(std::filesystem::exists(folder + "/new.fut"));
}

// An append that runs out of room half way is cut back: the file keeps its old bytes exactly.
// (A file size limit makes the write stop part of the way through the record.)
TEST_F(WriterTest, AFailedAppendLeavesNoHalfRecord) {
  ReadExample();
  const std::string name = tmp.file("limited.fut");
  WriteBytes(name, kExample);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kExample.size() + 20;
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool wrote = WritePuzzle(s, "Second", 2, name);
        const bool said = port.messages.size() == 1 &&
                          port.messages[0] == "Error writing puzzle# 2 to file: " + name + "\r\nThe file is too large";
        std::_Exit(!wrote && said ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(name), kExample);
}

// The numbering counts on from what it read before, and still gives each record one more than
// the puzzles the file holds, whatever another writer did to the file in between.
TEST_F(WriterTest, NumberingFollowsWhatOthersDidToTheFile) {
  ReadExample();
  const std::string name = tmp.file("shared.fut");
  WriteBytes(name, Records(2));
  RecordNumbering numbering(name);
  const std::string body = PuzzleRecordBody(s, "Mine");
  const struct {
    const char* meanwhile;
    std::function<void()> act;
  } cases[] = {
      {"nothing", [] {}},
      {"another writer appends two", [&] { ASSERT_TRUE(AppendWhole(name, Record("#9") + Record("#9"))); }},
      {"headers that are no puzzle", [&] { ASSERT_TRUE(AppendWhole(name, Record("#0") + Record("#-3"))); }},
      {"a header without a line end", [&] { ASSERT_TRUE(AppendWhole(name, Record("#1") + "#2")); }},
      {"the file is cut short", [&] { WriteBytes(name, Records(1)); }},
      {"the file is replaced", [&] {
         WriteBytes(tmp.file("other.fut"), Records(5));
         std::filesystem::rename(tmp.file("other.fut"), name);
       }},
  };
  for (const auto& c : cases) {
    c.act();
    const std::int32_t expected = CountPuzzles(s, name) + 1;
    EXPECT_EQ(numbering.Append(port, body), expected) << c.meanwhile;
    EXPECT_EQ(CountPuzzles(s, name), expected) << c.meanwhile;
    EXPECT_NE(ReadBytes(name).find("#" + std::to_string(expected) + "\r\nMine\r\n"), std::string::npos) << c.meanwhile;
  }
  EXPECT_TRUE(port.messages.empty());
}

// Two writers numbering records of one file at the same time never give a number twice.
TEST_F(WriterTest, TwoWritersAtOnceGiveEveryNumberOnce) {
  ReadExample();
  const std::string name = tmp.file("both.fut");
  const std::string body = PuzzleRecordBody(s, "T");
  constexpr int kEach = 300;
  auto run = [&] {
    ScriptedPort quiet;
    RecordNumbering numbering(name);
    std::vector<std::int32_t> got;
    for (int k = 0; k < kEach; ++k) got.push_back(numbering.Append(quiet, body));
    return got;
  };
  auto other = std::async(std::launch::async, run);
  std::vector<std::int32_t> all = run();
  for (std::int32_t n : other.get()) all.push_back(n);
  std::sort(all.begin(), all.end());
  std::vector<std::int32_t> each(2 * kEach);
  std::iota(each.begin(), each.end(), 1);
  EXPECT_EQ(all, each);
}

TEST_F(WriterTest, ConfirmOverwriteAsksOnlyAboutFilesWithContent) {
  const std::string full = tmp.file("full.fut"), empty = tmp.file("empty.fut");
  WriteBytes(full, kExample);
  WriteBytes(empty, "");
  EXPECT_TRUE(ConfirmOverwrite(s, tmp.file("missing.fut")));
  EXPECT_TRUE(ConfirmOverwrite(s, empty));
  EXPECT_TRUE(port.questions.empty());
  port.answers = {true, false};
  EXPECT_TRUE(ConfirmOverwrite(s, full));
  EXPECT_FALSE(ConfirmOverwrite(s, full));
  EXPECT_EQ(port.questions, (std::vector<std::string>{"OverWrite file: " + full + " ?", "OverWrite file: " + full + " ?"}));
}

TEST_F(WriterTest, FileExists) {
  WriteBytes(tmp.file("here.fut"), "");
  EXPECT_TRUE(FileExists(tmp.file("here.fut")));
  EXPECT_FALSE(FileExists(tmp.file("gone.fut")));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(WriterTest, BackupNamesCountOnAndWrapAround) {
  const std::string x = tmp.file("x");
  EXPECT_EQ(BackupName(x + ".fut"), x + ";01.fut");
  WriteBytes(x + ";01.fut", "");
  WriteBytes(x + ";02.fut", "");
  EXPECT_EQ(BackupName(x + ".fut"), x + ";03.fut");
  EXPECT_EQ(BackupName(x + ";05.fut"), x + ";06.fut");
  EXPECT_EQ(BackupName(x + ";99.fut"), x + ";03.fut");  // 01 and 02 are taken
  EXPECT_EQ(BackupName(x + ".a.fut"), x + ".a;01.fut");
  // A name without "." in the file's own name has no backup name, whatever its folders are called.
  EXPECT_EQ(BackupName(tmp.file("noext")), "");
  EXPECT_EQ(BackupName(tmp.file("dir.d") + "/plain"), "");
  for (int n = 3; n <= 99; ++n) WriteBytes(x + ";" + (n < 10 ? "0" : "") + std::to_string(n) + ".fut", "");
  EXPECT_EQ(BackupName(x + ".fut"), "");  // all 99 taken
  EXPECT_EQ(BackupName(x + ";42.fut"), "");
}

}  // namespace
}  // namespace melnoka::testing
