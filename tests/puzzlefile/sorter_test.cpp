#include "puzzlefile/sorter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_fixture.h"

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

// A record of size n whose rows are dots, with a mark in its first row so records differ.
std::string SizedRecord(const std::string& header, const std::string& title, int n, int signs = 0) {
  const int l = 2 * n - 1;
  std::string r = header + "\r\n" + title + "\r\n" + std::to_string(n) + " " + std::to_string(signs) + " 0\r\n";
  for (int i = 0; i < l; ++i) r += std::string(l, '.') + "|" + std::string(l, '.') + "\r\n";
  return r;
}

// The header lines of a file, in order.
std::vector<std::string> Headers(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    const std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line[0] == '#') out.push_back(line);
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return out;
}

class SorterTest : public FileTest {
 protected:
  SorterTest() {
    d.sourceFile = tmp.file("in.fut");
    d.outputFile = tmp.file("out.fut");
  }
  SortResult Sort(const std::string& input) {
    WriteBytes(d.sourceFile, input);
    return SortPuzzleFile(s, d);
  }
  std::string Output() const { return ReadBytes(d.outputFile); }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp.dir())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  SortDialogState d;
};

TEST(SortKeys, CriteriaPutTheirValueFirstInItsWrittenForm) {
  struct Case {
    int criterion;
    std::string info;
    std::int64_t number;
    std::string prefix;
  } cases[] = {
      {0, "3 2 1", 0, "Title"},   {1, "7 7 12", 0, "07"},   {1, "9 144 20", 0, "144"}, {1, " 12 ", 0, "12"},
      {2, "3 2 1", 12, "00012"},  {2, "3 2 1", -1, "-00001"}, {2, "3 2 1", 123456, "123456"},
      {3, "7 18 12", 0, "7"},     {3, "12", 0, "5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SortKeyPrefix(c.criterion, "Title", c.info, c.number), c.prefix) << c.criterion << " " << c.info;
  EXPECT_EQ(CurrentInfoLine(" 12 "), "5 12");
  EXPECT_EQ(CurrentInfoLine("12"), "5 12");
  EXPECT_EQ(CurrentInfoLine("5 10 3"), "5 10 3");
}

TEST_F(SorterTest, EachCriterionAndOrder) {
  // Headers, titles, sizes and sign counts chosen so that every criterion gives another order.
  const std::string input = SizedRecord("#12", "beta", 4, 20) + SizedRecord("#9", "Alpha", 3, 144) +
                            SizedRecord("#30", "gamma", 5, 7) + SizedRecord("#10", "ALPHA", 3, 2);
  struct Case {
    int criterion, order;
    std::vector<std::string> headers;
  } cases[] = {
      // By title without regard to case; equal titles by their header text, so #10 before #9.
      {0, 0, {"#10", "#9", "#12", "#30"}},
      {0, 1, {"#30", "#12", "#9", "#10"}},
      // Sign counts compare as text: "02" < "07" < "144" < "20".
      {1, 0, {"#10", "#30", "#9", "#12"}},
      // Numbers with five digits: 00009 < 00010 < 00012 < 00030; headers stay as they were.
      {2, 0, {"#9", "#10", "#12", "#30"}},
      {2, 1, {"#30", "#12", "#10", "#9"}},
      {3, 0, {"#10", "#9", "#12", "#30"}},
      {3, 1, {"#30", "#12", "#9", "#10"}},
      // Random with another criterion than the number walks in ascending order.
      {3, 2, {"#10", "#9", "#12", "#30"}},
  };
  for (const Case& c : cases) {
    d.criterion = c.criterion;
    d.order = c.order;
    port.answers = {true};  // the output of the case before is overwritten
    EXPECT_EQ(Sort(input), SortResult::Sorted) << c.criterion << "/" << c.order;
    EXPECT_EQ(Headers(Output()), c.headers) << c.criterion << "/" << c.order;
    EXPECT_FALSE(d.renumber);
  }
  // Every record comes out whole, line for line.
  const std::string out = Output();
  EXPECT_EQ(out.size(), input.size());
  EXPECT_NE(out.find(SizedRecord("#30", "gamma", 5, 7)), std::string::npos);
  EXPECT_EQ(port.messages.back(), "4 puzzles sorted to file:\r\n" + d.outputFile);
  EXPECT_FALSE(port.busy);
}

TEST_F(SorterTest, RenumberingAndTheLegacyInfoLine) {
  // The legacy record is a 5 x 5 one: nine rows.
  std::string legacy = "#3\r\na\r\n 12 \r\n";
  for (int r = 0; r < 9; ++r) legacy += ".........|.........\r\n";
  d.renumber = true;
  d.firstNumber = "0";
  ASSERT_EQ(Sort(Record("#7", "b") + legacy), SortResult::Sorted);
  EXPECT_EQ(d.firstNumber, "1");
  const std::string out = Output();
  EXPECT_EQ(Headers(out), (std::vector<std::string>{"#1", "#2"}));
  EXPECT_EQ(out.substr(0, 16), "#1\r\na\r\n5 12\r\n...");

  d.firstNumber = "41";
  port.answers = {true};
  ASSERT_EQ(SortPuzzleFile(s, d), SortResult::Sorted);
  EXPECT_EQ(Headers(Output()), (std::vector<std::string>{"#41", "#42"}));
}

TEST_F(SorterTest, RandomNumbersAlwaysRenumberAndRepeatWithASeed) {
  std::string input;
  for (int k = 1; k <= 40; ++k) input += Record("#" + std::to_string(k), "P" + std::to_string(k));
  d.criterion = 2;
  d.order = 2;
  d.firstNumber = "5";
  s.Rng.Seed(99);
  ASSERT_EQ(Sort(input), SortResult::Sorted);
  EXPECT_TRUE(d.renumber);
  const std::string first = Output();
  std::vector<std::string> expected;
  for (int k = 5; k < 45; ++k) expected.push_back("#" + std::to_string(k));
  EXPECT_EQ(Headers(first), expected);
  EXPECT_NE(first.substr(0, 20), input.substr(0, 20)) << "the order should be shuffled";

  s.Rng.Seed(99);
  port.answers = {true};
  ASSERT_EQ(SortPuzzleFile(s, d), SortResult::Sorted);
  EXPECT_EQ(Output(), first);
}

TEST_F(SorterTest, ChecksBeforeTheSortSpeakInOrder) {
  WriteBytes(d.sourceFile, Records(2));
  const std::string old = "old content\r\n";
  struct Case {
    std::string output, source;
    std::deque<bool> answers;
    std::vector<std::string> log;
  } cases[] = {
      {"  ", d.sourceFile, {}, {"ok: Specify output file name"}},
      {d.outputFile, tmp.file("missing.fut"), {}, {"ok: Input file does not exist"}},
      {tmp.file("old.fut"), d.sourceFile, {false}, {"ask: OverWrite file: " + tmp.file("old.fut") + " ?"}},
      {d.sourceFile, d.sourceFile, {true}, {"ask: OverWrite file: " + d.sourceFile + " ?", "ok: Input and output files cannot be same"}},
      // Another spelling of the same path, and a link to it, are the same file too.
      {tmp.dir() + "./in.fut", d.sourceFile, {true},
       {"ask: OverWrite file: " + tmp.dir() + "./in.fut ?", "ok: Input and output files cannot be same"}},
      {tmp.file("link.fut"), d.sourceFile, {true},
       {"ask: OverWrite file: " + tmp.file("link.fut") + " ?", "ok: Input and output files cannot be same"}},
  };
  WriteBytes(tmp.file("old.fut"), old);
  fs::create_symlink(d.sourceFile, tmp.file("link.fut"));
  for (const Case& c : cases) {
    port.log.clear();
    port.answers = c.answers;
    d.outputFile = c.output;
    d.sourceFile = c.source;
    EXPECT_EQ(SortPuzzleFile(s, d), SortResult::Refused) << c.output;
    EXPECT_EQ(port.log, c.log);
    d.sourceFile = tmp.file("in.fut");
  }
  EXPECT_EQ(ReadBytes(tmp.file("old.fut")), old);
  EXPECT_EQ(ReadBytes(tmp.file("in.fut")), Records(2));

  // Names that differ in letter case alone are two files here.
  d.outputFile = tmp.file("IN.fut");
  port.log.clear();
  EXPECT_EQ(SortPuzzleFile(s, d), SortResult::Sorted);
  EXPECT_EQ(ReadBytes(tmp.file("IN.fut")), Records(2));
}

TEST_F(SorterTest, ASourceWithoutHeadersHasNoPuzzles) {
  EXPECT_EQ(Sort("no header\r\nhere\r\n"), SortResult::NoPuzzles);
  EXPECT_EQ(port.messages, std::vector<std::string>{"There are no puzzles in this file"});
  EXPECT_FALSE(fs::exists(d.outputFile));
  EXPECT_FALSE(port.busy);
}

TEST_F(SorterTest, AFailedSortLeavesTheOutputAsItWasAndNoTemporaryFile) {
  const std::string old = Records(1);
  std::string cut = Records(3);
  cut.resize(cut.size() - 30);  // the last record ends inside its rows
  struct Case {
    std::string name, input, output;
    bool protect;
  } cases[] = {
      {"source ends inside a record", cut, tmp.file("out.fut"), false},
      {"a size the board cannot take", Record("#1", "T", "2 0 0"), tmp.file("out.fut"), false},
      {"a write-protected output", Records(2), tmp.file("out.fut"), true},
      {"a folder that does not exist", Records(2), tmp.file("nowhere/out.fut"), false},
  };
  for (const Case& c : cases) {
    WriteBytes(tmp.file("out.fut"), old);
    fs::permissions(tmp.file("out.fut"), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    if (c.protect) fs::permissions(tmp.file("out.fut"), fs::perms::owner_read, fs::perm_options::replace);
    port.messages.clear();
    port.answers = {true};
    d.outputFile = c.output;
    EXPECT_EQ(Sort(c.input), SortResult::Failed) << c.name;
    EXPECT_EQ(port.messages, std::vector<std::string>{"Unable to sort file:\r\n" + d.sourceFile}) << c.name;
    EXPECT_EQ(ReadBytes(tmp.file("out.fut")), old) << c.name;
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"in.fut", "out.fut"})) << c.name;
    EXPECT_FALSE(port.busy);
  }
}

TEST_F(SorterTest, ProgressCountsUpWhileReadingAndDownWhileWriting) {
  std::vector<std::string> shown;
  d.Changed = [&] { shown.push_back(d.progress); };
  // Bare LF line ends read as well; the output has CR LF.
  std::string input = Records(3);
  std::string lf;
  for (char c : input)
    if (c != '\r') lf += c;
  ASSERT_EQ(Sort(lf), SortResult::Sorted);
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "2", "1", "0", ""}));
  EXPECT_EQ(port.doEventsCalls, 6);
  EXPECT_EQ(Output(), input);
  EXPECT_EQ(port.messages, std::vector<std::string>{"3 puzzles sorted to file:\r\n" + d.outputFile});
}

TEST_F(SorterTest, CancelStopsAtOnceAndWritesNothing) {
  const std::string old = "keep me\r\n";
  for (int stopAt : {2, 5}) {  // in the reading pass, and in the writing pass
    WriteBytes(d.outputFile, old);
    port.answers = {true};
    port.messages.clear();
    port.doEventsCalls = 0;
    d.CancelRequested = false;
    port.onDoEvents = [&] {
      if (port.doEventsCalls == stopAt) d.CancelRequested = true;
    };
    EXPECT_EQ(Sort(Records(3)), SortResult::Cancelled);
    EXPECT_EQ(port.doEventsCalls, stopAt);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(ReadBytes(d.outputFile), old);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"in.fut", "out.fut"}));
    EXPECT_FALSE(port.busy);
    EXPECT_EQ(d.progress, "");
  }
}

}  // namespace
}  // namespace melnoka::testing
