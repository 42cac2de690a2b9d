#include "puzzlefile/sorter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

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

// Counts the changes a sort tells and runs onChange at each.
struct CountingProgress : SortProgress {
  void Changed(const SortDialogState& d) override {
    ++calls;
    shown.push_back(d.progress);
    if (onChange) onChange();
  }
  int calls = 0;
  std::vector<std::string> shown;
  std::function<void()> onChange;
};

class SorterTest : public FileTest {
 protected:
  SorterTest() {
    d.sourceFile = tmp.file("in.fut");
    d.outputFile = tmp.file("out.fut");
  }
  SortResult Sort(const std::string& input) {
    WriteBytes(d.sourceFile, input);
    return SortPuzzleFile(s, d, &progress);
  }
  std::string Output() const { return ReadBytes(d.outputFile); }

  SortDialogState d;
  CountingProgress progress;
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

TEST_F(SorterTest, AFailedSortSaysWhyAndLeavesTheOutputAsItWasAndNoTemporaryFile) {
  const std::string old = Records(1);
  std::string cut = Records(3);
  cut.resize(cut.size() - 30);  // the last record ends inside its rows
  const std::string out = tmp.file("out.fut");
  fs::create_directory(tmp.file("folder"));
  ASSERT_EQ(::mkfifo(tmp.file("pipe").c_str(), 0644), 0);
  struct Case {
    std::string name, source, input, output;
    bool protect;
    std::string reason;  // the line after the source's name
  } cases[] = {
      {"source ends inside a record", "", cut, out, false, "Error reading puzzle# 3"},
      {"a size the board cannot take", "", Record("#1", "T", "2 0 0"), out, false, "Error reading puzzle# 1"},
      // The reader would take the line starting with "#" as the next record's header.
      {"a row that is a header", "", Record("#1").substr(0, 27) + Records(1), out, false,
       "Error reading puzzle# 1"},
      {"a write-protected output", "", Records(2), out, true, out + ": It is write-protected"},
      {"a folder that does not exist", "", Records(2), tmp.file("nowhere/out.fut"), false,
       tmp.file("nowhere/out.fut") + ": No such file or folder"},
      {"an output that is a folder", "", Records(2), tmp.file("folder"), false, tmp.file("folder") + ": It is a folder"},
      {"an output that is a pipe", "", Records(2), tmp.file("pipe"), false, tmp.file("pipe") + ": It is not a regular file"},
      // A pipe without a writer and an endless device are turned away at once.
      {"a source that is a pipe", tmp.file("pipe"), "", out, false,
       "It is a pipe: sorting needs a file that can be read twice"},
      {"a source that is a device", "/dev/zero", "", out, false, "It is not a regular file"},
      {"a source that is a folder", tmp.file("folder"), "", out, false, "It is a folder"},
  };
  for (const Case& c : cases) {
    WriteBytes(out, old);
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    if (c.protect) fs::permissions(out, fs::perms::owner_read, fs::perm_options::replace);
    port.messages.clear();
    port.answers = {true};
    d.outputFile = c.output;
    SortResult result;
    if (c.source.empty()) {
      d.sourceFile = tmp.file("in.fut");
      result = Sort(c.input);
    } else {
      d.sourceFile = c.source;
      result = SortPuzzleFile(s, d);
    }
    EXPECT_EQ(result, SortResult::Failed) << c.name;
    EXPECT_EQ(port.messages, std::vector<std::string>{"Unable to sort file:\r\n" + d.sourceFile + "\r\n" + c.reason})
        << c.name;
    EXPECT_EQ(ReadBytes(out), old) << c.name;
    EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"folder", "in.fut", "out.fut", "pipe"})) << c.name;
    EXPECT_TRUE(fs::is_fifo(tmp.file("pipe"))) << c.name;
    EXPECT_FALSE(port.busy);
  }
}

// The records are those the reader sees by their positions: lines before the first header,
// notes between records and empty lines at the end are no part of any record, and the output
// reads back record for record.
TEST_F(SorterTest, SortsTheRecordsTheReaderSees) {
  const std::string b = Record("#2", "b"), a = Record("#1", "a"), c = Record("#3", "c");
  struct Case {
    std::string name, input;
  } cases[] = {
      {"lines before the first header", "A note\r\n\r\n  about these\r\n" + b + a + c},
      {"empty lines at the end", b + a + c + "\r\n\r\n"},
      {"an empty line at the end, LF", b + a + c + "\n"},
      {"a note between records", b + "a note\r\n" + a + "\r\n" + c},
      {"a \"#\" inside a line is no header", "x##y\r\n" + b + "a ##2 note\r\n" + a + c},
  };
  for (const Case& k : cases) {
    port.answers = {true};
    port.messages.clear();
    d.criterion = 0;
    EXPECT_EQ(Sort(k.input), SortResult::Sorted) << k.name;
    EXPECT_EQ(Output(), a + b + c) << k.name;
    EXPECT_EQ(port.messages, std::vector<std::string>{"3 puzzles sorted to file:\r\n" + d.outputFile}) << k.name;
  }
}

// Descending is ascending walked from its end: records whose keys are equal (titles that differ
// in letter case alone) come out in reverse file order. A key ends with its last row, so a
// record whose last row is a prefix of another's comes first (a tab sorts below the line end).
TEST_F(SorterTest, DescendingReversesAscendingAndAKeyEndsWithItsLastRow) {
  const std::string upper = Record("#1", "ALPHA"), lower = Record("#1", "alpha"), beta = Record("#1", "beta");
  std::string longer = Record("#1", "gamma");
  longer.insert(longer.size() - 2, "\t");
  const std::string shorter = Record("#1", "gamma");
  struct Case {
    std::string input;
    int order;
    std::string output;
  } cases[] = {
      {upper + beta + lower, 0, upper + lower + beta},
      {upper + beta + lower, 1, beta + lower + upper},
      {longer + shorter, 0, shorter + longer},
      {longer + shorter, 1, longer + shorter},
  };
  for (const Case& c : cases) {
    port.answers = {true};
    d.criterion = 0;
    d.order = c.order;
    EXPECT_EQ(Sort(c.input), SortResult::Sorted);
    EXPECT_EQ(Output(), c.output) << "order " << c.order;
  }
}

// Two sorts to one name that was free: the one that finishes second finds the name taken and
// keeps the other's file, refused as a sort to an existing file is.
TEST_F(SorterTest, AnOutputMadeMeanwhileIsKeptAndTheSortRefused) {
  fs::remove(d.outputFile);
  progress.onChange = [&] {
    if (progress.calls == 1) WriteBytes(d.outputFile, "the other sort's output");
  };
  EXPECT_EQ(Sort(Records(3)), SortResult::Refused);
  EXPECT_EQ(ReadBytes(d.outputFile), "the other sort's output");
  EXPECT_EQ(port.messages, std::vector<std::string>{"Unable to sort file:\r\n" + d.sourceFile + "\r\n" +
                                                    d.outputFile + ": The file exists"});
  EXPECT_TRUE(port.questions.empty());
  EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"in.fut", "out.fut"}));
}

// A file of several megabytes is read in parts at once: the records come out as from one
// reading of the whole file, LF lines rewritten, every record said as read, and a record that
// cannot be read is named by its place in the whole file.
TEST_F(SorterTest, ALargeFileSortsAsOneReadFromItsStart) {
  constexpr int kRecords = 8000;  // about 5 MB
  std::string input;
  std::vector<std::string> records(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    const int number = (i * 7919) % kRecords;  // each number once, in a scrambled order
    std::string r = SizedRecord("#" + std::to_string(number), "T" + std::to_string(i), 9, i % 50);
    records[number] = r;
    if (i % 5 == 1) r.erase(std::remove(r.begin(), r.end(), '\r'), r.end());
    input += r;
    if (i % 97 == 0) input += "a note between records\r\n\r\n";
  }
  std::string expected;
  for (const std::string& r : records) expected += r;
  d.criterion = 2;
  ASSERT_EQ(Sort(input), SortResult::Sorted);
  EXPECT_EQ(Output(), expected);
  EXPECT_EQ(progress.calls, 2 * kRecords + 1);  // each record read and written, and the end
  EXPECT_EQ(port.messages.back(), std::to_string(kRecords) + " puzzles sorted to file:\r\n" + d.outputFile);

  // A row that starts with "#" in a record far into the file.
  const std::size_t late = input.find("\n#", input.size() * 7 / 8) + 1;
  std::size_t row = late;
  for (int line = 0; line < 4; ++line) row = input.find('\n', row) + 1;
  std::string broken = input;
  broken[row] = '#';
  std::int64_t before = 1;  // the first record, at the very start
  for (std::size_t at = input.find("\n#"); at < late; at = input.find("\n#", at + 1)) ++before;
  port.messages.clear();
  port.answers = {true};  // the output of the first sort is replaced
  EXPECT_EQ(Sort(broken), SortResult::Failed);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Unable to sort file:\r\n" + d.sourceFile +
                                                    "\r\nError reading puzzle# " + std::to_string(before)});
}

TEST_F(SorterTest, ProgressCountsUpWhileReadingAndDownWhileWriting) {
  // Bare LF line ends read as well; the output has CR LF.
  std::string input = Records(3);
  std::string lf;
  for (char c : input)
    if (c != '\r') lf += c;
  ASSERT_EQ(Sort(lf), SortResult::Sorted);
  EXPECT_EQ(progress.shown, (std::vector<std::string>{"1", "2", "3", "2", "1", "0", ""}));
  EXPECT_EQ(Output(), input);
  EXPECT_EQ(port.messages, std::vector<std::string>{"3 puzzles sorted to file:\r\n" + d.outputFile});
}

TEST_F(SorterTest, CancelStopsAtOnceAndWritesNothing) {
  const std::string old = "keep me\r\n";
  for (int stopAt : {2, 5}) {  // in the reading pass, and in the writing pass
    WriteBytes(d.outputFile, old);
    port.answers = {true};
    port.messages.clear();
    CountingProgress cancelling;
    cancelling.onChange = [&] {
      if (cancelling.calls == stopAt) cancelling.Cancel();
    };
    WriteBytes(d.sourceFile, Records(3));
    EXPECT_EQ(SortPuzzleFile(s, d, &cancelling), SortResult::Cancelled);
    // The record after which Cancel came is the last one: then only the emptied count.
    ASSERT_EQ(cancelling.calls, stopAt + 1);
    EXPECT_EQ(cancelling.shown.back(), "");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(ReadBytes(d.outputFile), old);
    EXPECT_EQ(Entries(tmp.dir()), (std::vector<std::string>{"in.fut", "out.fut"}));
    EXPECT_FALSE(port.busy);
    EXPECT_EQ(d.progress, "");
  }
}

}  // namespace
}  // namespace melnoka::testing
