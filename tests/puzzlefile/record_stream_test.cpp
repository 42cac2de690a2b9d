/*
 * Checks that a record stream, reading a file or a pipe front to back, leaves the same board,
 * display and title as ReadPuzzle does for each position. The parameterized test crosses a table
 * of regular and odd files with four kinds of line ends and compares the two readers step by step,
 * each step starting from the state the previous one left. Further tests cover skipping, refused
 * paths and named pipes, where a second thread writes while the stream reads. The puzzle count is
 * compared apart from the board, since on a pipe it grows as headers arrive.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/board_text.h"
#include "file_fixture.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_stream.h"

namespace melnoka::testing {
namespace {

// Everything a read puts on the board and the puzzle display.
void ExpectSameBoard(const ProgramState& a, const ProgramState& b, const std::string& where) {
  // Adds the position to each failure below, which would otherwise not tell which record differed.
  SCOPED_TRACE(where);
  EXPECT_EQ(a.GridSize, b.GridSize);
  EXPECT_EQ(a.LayoutSize, b.LayoutSize);
  EXPECT_EQ(a.LastCell, b.LastCell);
  EXPECT_TRUE(a.Board.places == b.Board.places);
  EXPECT_EQ(a.SmallerSides, b.SmallerSides);
  EXPECT_EQ(a.Highlights, b.Highlights);
  EXPECT_EQ(a.NumberCellColour, b.NumberCellColour);
  EXPECT_EQ(a.PuzzleFile, b.PuzzleFile);
  EXPECT_EQ(a.PuzzleNow, b.PuzzleNow);
  EXPECT_EQ(a.ConstraintTotal, b.ConstraintTotal);
  EXPECT_EQ(a.ClueTotal, b.ClueTotal);
  EXPECT_EQ(a.SolutionShown, b.SolutionShown);
  EXPECT_EQ(a.PausedSolveRunning, b.PausedSolveRunning);
  EXPECT_EQ(a.Board.title, b.Board.title);
  EXPECT_EQ(a.Board.headerNumber, b.Board.headerNumber);
  EXPECT_EQ(a.Edits, b.Edits);
  EXPECT_EQ(a.LayoutBuiltFor, b.LayoutBuiltFor);
}

// Kept out of ExpectSameBoard because a pipe's count covers only the headers read so far and
// differs from the whole file's.
void ExpectSameCount(const ProgramState& a, const ProgramState& b) {
  EXPECT_EQ(a.PuzzleCount, b.PuzzleCount);
}

std::string ToLf(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

// Nine rows of a 5 x 5 record, its puzzle half and solution half.
std::string Rows5() {
  std::string rows;
  // Odd rows hold the numbers and even rows the signs between them; size 5 gives 2 * 5 - 1 = 9
  // rows, each half 9 characters wide.
  for (int r = 1; r <= 9; ++r) rows += (r % 2 ? "1.2<3.4.5|1.2<3.4.5" : ".........|^.......v") + std::string("\r\n");
  return rows;
}

struct StreamCase {
  const char* name;
  std::string bytes;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// whole file content.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

// Each entry strains one rule on where records begin and end: headers that do not count, headers
// in place of a title, info line or row, records cut short, refused sizes, and files with no
// header at all.
std::vector<StreamCase> Cases() {
  const std::string cut = "#5\r\nCut\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n";
  return {
      {"Plain", Records(3)},
      {"ZeroAndOddHeaders", Record("#1") + Record("#0", "zero") + Record("#x") + Record("#-4") + Record("#2.6")},
      {"CutShortBeforeHeader", Record("#1") + cut + Record("#2", "after")},
      {"CutShortAtEnd", Record("#1") + cut},
      {"LegacyInfo", Record("#1") + "#2\r\nOld\r\n 12 \r\n" + Rows5() + "#3\r\nOld five\r\n5 6\r\n" + Rows5()},
      {"SizeRefused", Record("#1") + Record("#2", "big", "12 3 4") + Record("#3", "tiny", "1 0")},
      {"HeaderAsTitleOrInfo", Record("#1", "#9 title") + "#2\r\n#3\r\n3 0 0\r\n" + Record("#4")},
      {"HeaderInsideRows", Record("#1") + "#2\r\nT\r\n3 2 1\r\n.<...|1<2.3\r\n#7 row\r\n" + Records(2)},
      {"TextBeforeFirstHeader", "junk line\r\n\r\n" + Records(2) + "trailing\r\n"},
      {"QuotedTitles", Record("#1", "\"a, b\"") + Record("#2", "  lead, rest")},
      {"ShortRowsNoSolution", "#1\r\nT\r\n3 0\r\n.<\r\n\r\n..3\r\n....^\r\n.....\r\n"},
      {"NoHeader", "just text\r\n"},
      {"Empty", ""},
  };
}

enum class Ends { CrLf, Lf, CrLfNoLastEnd, LfNoLastEnd };

// Converts the line ends first and then drops the last one, so the final line ends at the end of
// the file. With CR LF both characters go; an empty file stays empty.
std::string WithEnds(std::string bytes, Ends e) {
  if (e == Ends::Lf || e == Ends::LfNoLastEnd) bytes = ToLf(bytes);
  if ((e == Ends::CrLfNoLastEnd || e == Ends::LfNoLastEnd) && !bytes.empty() && bytes.back() == '\n') {
    bytes.pop_back();
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  }
  return bytes;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<StreamCase, Ends>>& info) {
  // Indexed by the value of Ends, so the order must match the enum. The names are joined without a
  // separator because GoogleTest accepts only letters, digits and underscores in them.
  static const char* const kEnds[] = {"CrLf", "Lf", "CrLfNoLastEnd", "LfNoLastEnd"};
  return std::string(std::get<0>(info.param).name) + kEnds[static_cast<int>(std::get<1>(info.param))];
}

class RecordStreamTest : public FileTest, public ::testing::WithParamInterface<std::tuple<StreamCase, Ends>> {};

// Position by position, the stream leaves the board exactly as ReadPuzzle on the same board
// does, and it ends where the header lines end.
TEST_P(RecordStreamTest, GivesEachPositionAsReadPuzzle) {
  const auto& [c, ends] = GetParam();
  const std::string name = tmp.file("f.fut");
  const std::string bytes = WithEnds(c.bytes, ends);
  WriteBytes(name, bytes);
  // Counts the headers straight from the bytes, a "#" at the start or right after a line feed, so
  // the expected end does not depend on the readers under test. Without headers the loop below is
  // skipped and the first Next must already report the end.
  std::int32_t headers = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '#' && (i == 0 || bytes[i - 1] == '\n')) ++headers;

  s.GridSize = 5;  // a board of another size than the first record
  BuildBoard(s);
  // An undo entry before the first read shows whether both readers treat pending edits alike.
  s.Edits.undo.emplace_back();
  RecordStream stream;
  ASSERT_TRUE(stream.Open(name));
  EXPECT_TRUE(stream.CountsWholeFile());
  for (std::int32_t n = 1; n <= headers; ++n) {
    // The copy is taken before the stream moves, so both readers start from the same board,
    // including whatever a failed read leaves standing.
    ProgramState expected = s;
    // The copied state still points to the fixture's port; it gets one of its own, or both readers
    // would report to the same place. The shown values are carried over so that those a read does
    // not touch compare equal.
    ScriptedPort expectedPort;
    expectedPort.caption = port.caption;
    expectedPort.positions = port.positions;
    expectedPort.info = port.info;
    expectedPort.count = port.count;
    expected.Port = &expectedPort;
    // Both titles start as "old", so a read that leaves the title alone can be told from one that
    // clears it.
    std::string expectedTitle = "old", title = "old";
    bool expectedFailed = false, failed = false;
    ReadPuzzle(expected, name, n, expectedTitle, expectedFailed);
    ASSERT_TRUE(stream.Next(s, title, failed)) << n;
    EXPECT_EQ(stream.Position(), n);
    const std::string where = "position " + std::to_string(n);
    ExpectSameBoard(expected, s, where);
    EXPECT_EQ(port.caption, expectedPort.caption) << where;
    EXPECT_EQ(port.position(), expectedPort.position()) << where;
    EXPECT_EQ(port.info, expectedPort.info) << where;
    EXPECT_EQ(port.count, expectedPort.count) << where;
    ExpectSameCount(expected, s);
    EXPECT_EQ(title, expectedTitle) << where;
    EXPECT_EQ(failed, expectedFailed) << where;
  }
  // The state and the port are saved because a Next past the end must change neither.
  const ProgramState before = s;
  const ScriptedPort told = port;
  std::string title;
  bool failed = false;
  EXPECT_FALSE(stream.Next(s, title, failed));
  ExpectSameBoard(before, s, "after the end");
  EXPECT_EQ(port.caption, told.caption);
  EXPECT_EQ(port.positions, told.positions);
  EXPECT_EQ(port.info, told.info);
  EXPECT_EQ(port.count, told.count);
}

INSTANTIATE_TEST_SUITE_P(Files, RecordStreamTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()),
                                            ::testing::Values(Ends::CrLf, Ends::Lf, Ends::CrLfNoLastEnd,
                                                              Ends::LfNoLastEnd)),
                         CaseName);

class RecordStreamSkip : public FileTest {};

// SkipTo lands on the asked position, forward and back, and says when the file ends first.
TEST_F(RecordStreamSkip, ReachesPositionsForwardAndBack) {
  const std::string name = tmp.file("f.fut");
  WriteBytes(name, Record("#1") + Record("#0", "zero") + Records(3));
  RecordStream stream;
  ASSERT_TRUE(stream.Open(name));
  std::string title;
  bool failed = true;
  // The order mixes directions: ahead to 4, back to 2, ahead to 5, the last, and back to 1.
  for (std::int32_t to : {4, 2, 5, 1}) {
    ASSERT_TRUE(stream.SkipTo(to)) << to;
    ASSERT_TRUE(stream.Next(s, title, failed));
    ProgramState expected = s;
    std::string expectedTitle;
    ReadPuzzle(expected, name, to, expectedTitle, failed);
    EXPECT_EQ(stream.Position(), to);
    EXPECT_EQ(title, expectedTitle);
    EXPECT_EQ(s.Board.headerNumber, expected.Board.headerNumber);
  }
  // The file has five positions, so 6 lies past its end, and 0 is no position for the stream
  // although ReadPuzzle takes it as the first. After the refused skips Next gives no record.
  EXPECT_FALSE(stream.SkipTo(6));
  EXPECT_FALSE(stream.SkipTo(0));
  EXPECT_FALSE(stream.Next(s, title, failed));
}

// Only a regular file or a pipe is read; a folder or a device is turned away.
TEST_F(RecordStreamSkip, RefusesWhatIsNeitherFileNorPipe) {
  RecordStream stream;
  EXPECT_FALSE(stream.Open(tmp.dir()));
  // This device never runs out of bytes, so reading it for a header would not end.
  EXPECT_FALSE(stream.Open("/dev/zero"));
  EXPECT_FALSE(stream.Open(tmp.file("missing.fut")));
}

// A named pipe is read once: every board as from the file, the count being that of the
// headers read so far; a pipe nobody writes to ends at once.
TEST_F(RecordStreamSkip, ReadsAPipeOnce) {
  const std::string bytes = Record("#1") + Record("#0", "zero") + Records(2) + "#9\r\ncut\r\n";
  const std::string file = tmp.file("f.fut");
  WriteBytes(file, bytes);
  const std::string fifo = tmp.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  {
    // Opened before anyone writes, the pipe is read as cat reads it: the open waits for the
    // writer, and what it writes is read to the end.
    std::thread late([&] {
      // The delay lets the stream reach its open before there is a writer.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const int w = ::open(fifo.c_str(), O_WRONLY);
      const std::string one = Record("#7");
      EXPECT_EQ(::write(w, one.data(), one.size()), static_cast<ssize_t>(one.size()));
      ::close(w);
    });
    RecordStream early;
    ASSERT_TRUE(early.Open(fifo));
    std::string title;
    bool failed = true;
    EXPECT_TRUE(early.Next(s, title, failed));
    EXPECT_FALSE(failed);
    EXPECT_EQ(s.Board.headerNumber, 7);
    // The end shows only once the writer has closed its side, so by then the thread has finished
    // writing and the join is short.
    EXPECT_FALSE(early.Next(s, title, failed));
    late.join();
  }

  // Read and write at once, so the pipe has a writer before the stream opens it.
  const int writer = ::open(fifo.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  RecordStream stream;
  ASSERT_TRUE(stream.Open(fifo));
  EXPECT_FALSE(stream.CountsWholeFile());
  // Writing from a second thread lets the stream drain the pipe meanwhile. The close is needed as
  // well: while a writer stays open the last Next would wait for more bytes instead of reporting
  // the end.
  std::thread feed([&] {
    EXPECT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(writer);
  });
  ProgramState fromFile = s;
  ScriptedPort filePort;
  fromFile.Port = &filePort;
  std::string title, fileTitle;
  bool failed = false, fileFailed = false;
  std::int32_t n = 0;
  while (stream.Next(s, title, failed)) {
    ++n;
    // The last record is cut short and fails, so the values a failed read may leave alone must
    // match beforehand.
    filePort.positions = port.positions;
    filePort.info = port.info;
    ReadPuzzle(fromFile, file, n, fileTitle, fileFailed);
    // A read that succeeds stores the path it read from; the pipe's path is put in its place so
    // that the two states can be equal.
    if (!fileFailed) fromFile.PuzzleFile = fifo;
    ExpectSameBoard(fromFile, s, "position " + std::to_string(n));
    EXPECT_EQ(filePort.position(), port.position()) << n;
    EXPECT_EQ(filePort.info, port.info) << n;
    EXPECT_EQ(title, fileTitle);
    EXPECT_EQ(failed, fileFailed);
    // The headers are #1, #0, #1, #2 and #9. The second does not count, so the totals run 1, 1, 2,
    // 3, 4, which is n - 1 from the second position on.
    EXPECT_EQ(s.PuzzleCount, n == 1 ? 1 : n - 1);
    // The next comparison starts from the stream's state; the copy brings the fixture's port
    // along, so the file's own port is set again.
    fromFile = s;
    fromFile.Port = &filePort;
  }
  feed.join();
  EXPECT_EQ(n, 5);
  EXPECT_EQ(s.PuzzleCount, 4);
  // What was read from a pipe is gone, so going back to position 1 is refused.
  EXPECT_FALSE(stream.SkipTo(1));
}

}  // namespace
}  // namespace melnoka::testing
