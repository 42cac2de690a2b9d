#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/board_text.h"
#include "file_fixture.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"

namespace melnoka::testing {
namespace {

class ReaderTest : public FileTest {};

std::string ToLf(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

class WorkedExample : public ReaderTest, public ::testing::WithParamInterface<bool> {};

// The example record fills the board and the display, and is written back byte for byte, from
// a CR LF file and from a bare-LF file alike.
TEST_P(WorkedExample, ReadsAndWritesBackByteForByte) {
  const std::string name = tmp.file("example.fut");
  WriteBytes(name, GetParam() ? ToLf(kExample) : kExample);
  s.Edits.undo.emplace_back();
  s.PausedSolveRunning = true;
  ASSERT_TRUE(Read(name, 1));

  EXPECT_EQ(s.GridSize, 3);
  EXPECT_EQ(s.LastCell, 24);
  EXPECT_EQ(TextAt(s, 1), "<");
  EXPECT_EQ(TextAt(s, 12), "3");
  EXPECT_EQ(GivenAt(s, 12), 3);
  EXPECT_EQ(TextAt(s, 19), "^");
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_EQ(CaptionAt(s, 12), "3");
  EXPECT_EQ(SolutionAt(s, 0), "1");
  EXPECT_EQ(SolutionAt(s, 3), ".");
  EXPECT_EQ(SolutionAt(s, 24), "2");
  EXPECT_EQ(s.Board.headerNumber, 1);
  EXPECT_EQ(port.position(), 1);
  EXPECT_EQ(s.PuzzleNow, 1);
  EXPECT_EQ(s.PuzzleCount, 1);
  EXPECT_EQ(port.count, 1);
  EXPECT_EQ(s.Board.title, "Example");
  EXPECT_EQ(lastTitle, "#1 Example");
  EXPECT_EQ(s.PuzzleFile, name);
  EXPECT_EQ(port.caption, name);
  EXPECT_EQ(s.ConstraintTotal, 2);
  EXPECT_EQ(s.ClueTotal, 1);
  EXPECT_EQ(port.info, (std::array<std::int32_t, 3>{3, 2, 1}));
  EXPECT_TRUE(s.Edits.empty());
  EXPECT_FALSE(s.PausedSolveRunning);
  EXPECT_FALSE(port.busy);

  EXPECT_EQ(s.Board[CellId(12)].given, 3);
  EXPECT_EQ(s.Board[CellId(1)].sign, Sign::Less);
  EXPECT_EQ(s.Board[CellId(19)].sign, Sign::Up);
  EXPECT_EQ(s.Board[CellId(0)].solution, '1');
  EXPECT_EQ(PuzzleRecordBody(s.Board, s.Board.title), kExample.substr(4));
  EXPECT_EQ(PuzzleRecord(s, s.Board.title, 1), kExample);
  const std::string copy = tmp.file("copy.fut");
  ASSERT_TRUE(WritePuzzle(s, s.Board.title, 1, copy));
  EXPECT_EQ(ReadBytes(copy), kExample);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, WorkedExample, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BareLf" : "CrLf"; });

struct InfoCase {
  const char* line;
  bool reads;
  int size;
  int signs;
  int clues;  // the example board has one given
};

class InfoLine : public ReaderTest, public ::testing::WithParamInterface<InfoCase> {};

// Current and legacy info lines; a size the board cannot take refuses the record.
TEST_P(InfoLine, GivesSizeSignsAndGivens) {
  const InfoCase c = GetParam();
  const std::string name = tmp.file("info.fut");
  // The legacy form always means 5 x 5: give it rows of that size.
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += (r == 4 ? "....2....|" : ".........|") + std::string(9, '.') + "\r\n";
  WriteBytes(name, "#1\r\nT\r\n" + std::string(c.line) + "\r\n" + rows);
  const int sizeBefore = s.GridSize;
  EXPECT_EQ(Read(name, 1), c.reads) << c.line;
  if (!c.reads) {
    EXPECT_EQ(s.GridSize, sizeBefore);
    EXPECT_TRUE(BoardEmpty());
    return;
  }
  EXPECT_EQ(s.GridSize, c.size);
  EXPECT_EQ(s.ConstraintTotal, c.signs);
  EXPECT_EQ(s.ClueTotal, c.clues);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, InfoLine,
    ::testing::Values(InfoCase{"5 10 3", true, 5, 10, 3},       // givens as recorded
                      InfoCase{"5 10", true, 5, 10, 1},         // givens counted from the board
                      InfoCase{" 12 ", true, 5, 12, 1},         // legacy: signs only
                      InfoCase{"12", true, 5, 12, 1},
                      InfoCase{"5 18 12 x", true, 5, 18, 1},    // four fields: counted
                      InfoCase{"5  10 3", true, 5, 0, 1},       // two blanks make an empty field
                      InfoCase{"1 2 3", false, 0, 0, 0}, InfoCase{"0 2 1", false, 0, 0, 0},
                      InfoCase{"x 2 1", false, 0, 0, 0}, InfoCase{"# 2 1", false, 0, 0, 0}));

// Headers number 0 (or not a number) still take a position but are not counted.
TEST_F(ReaderTest, PositionsCountEveryHeaderButTheCountOnlyPositiveOnes) {
  const std::string name = tmp.file("zero.fut");
  WriteBytes(name, "notes before the first record\r\n\r\n" + Record("#5", "A") + Record("#0", "B") +
                       Record("#x", "C") + Record("#-2", "D") + Record("#7", "E"));
  EXPECT_EQ(CountPuzzles(s, name), 2);
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(s.Board.title, "A");
  EXPECT_EQ(s.Board.headerNumber, 5);
  EXPECT_EQ(s.PuzzleCount, 2);
  EXPECT_EQ(port.count, 2);
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(s.Board.title, "B");
  EXPECT_EQ(s.Board.headerNumber, 0);
  ASSERT_TRUE(Read(name, 5));
  EXPECT_EQ(lastTitle, "#7 E");
  EXPECT_FALSE(Read(name, 6));
  EXPECT_TRUE(BoardEmpty());
  EXPECT_EQ(s.PuzzleNow, 5);  // a failed read keeps the position
}

TEST_F(ReaderTest, PositionZeroReadsTheFirstRecordAndMinusOneOnlyEmpties) {
  const std::string name = tmp.file("three.fut");
  WriteBytes(name, Records(3));
  ASSERT_TRUE(Read(name, 0));
  EXPECT_EQ(s.Board.title, "P1");
  EXPECT_EQ(s.PuzzleNow, 0);
  EXPECT_EQ(port.position(), 0);
  EXPECT_FALSE(port.positions.empty());

  ASSERT_TRUE(Read(name, 2));
  s.Board.title = "kept";
  EXPECT_TRUE(Read(name, -1));
  EXPECT_TRUE(BoardEmpty());
  EXPECT_EQ(s.Board.title, "kept");
  EXPECT_EQ(s.PuzzleNow, 2);
}

// "V" is "v" in both halves; "?" is an empty cell in the puzzle half and stays in the solution;
// rows without a solution half and short rows give empty texts; other characters stand as they are.
TEST_F(ReaderTest, MapsPuzzleAndSolutionCharacters) {
  const std::string name = tmp.file("chars.fut");
  WriteBytes(name, "#1\r\nT\r\n3 1 0\r\n?<x..|?<2.V\r\n....V|....?\r\n..0\r\n\r\n. ...\r\n");
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(TextAt(s, 0), "");
  EXPECT_EQ(SolutionAt(s, 0), "?");
  EXPECT_EQ(TextAt(s, 2), "x");
  EXPECT_EQ(GivenAt(s, 2), 0);
  EXPECT_EQ(SolutionAt(s, 4), "v");
  EXPECT_EQ(TextAt(s, 9), "v");
  EXPECT_EQ(SolutionAt(s, 9), "?");
  EXPECT_EQ(TextAt(s, 12), "0");
  EXPECT_EQ(SolutionAt(s, 12), "");  // no solution half
  EXPECT_EQ(TextAt(s, 13), "");      // beyond the end of a short row
  EXPECT_EQ(TextAt(s, 21), " ");
  EXPECT_EQ(CaptionAt(s, 21), " ");
  EXPECT_EQ(s.ClueTotal, 0);

  // The board model holds what the format does not produce as it was read ...
  const Puzzle& b = s.Board;
  EXPECT_EQ(b.size, 3);
  EXPECT_EQ(b[CellId(1)].sign, Sign::Less);
  EXPECT_EQ(b[CellId(2)].foreign, 'x');
  EXPECT_EQ(b[CellId(9)].sign, Sign::Down);
  EXPECT_EQ(b[CellId(12)].foreign, '0');
  EXPECT_EQ(b[CellId(21)].foreign, ' ');
  EXPECT_EQ(b[CellId(0)].solution, '?');
  EXPECT_EQ(b[CellId(12)].solution, 0);
  EXPECT_EQ(b.title, "T");
  EXPECT_EQ(b.headerNumber, 1);
  // ... and writes it back so: "?" without an entry is ".", "V" is "v", short rows are full.
  EXPECT_EQ(PuzzleRecord(s, s.Board.title, 1),
            "#1\r\nT\r\n3 2 0\r\n.<x..|?<2.v\r\n....v|....?\r\n..0..|.....\r\n.....|.....\r\n. ...|.....\r\n");
  EXPECT_EQ(PuzzleRecordBody(b, "T"), PuzzleRecordBody(s, "T"));
}

// A given comes out in the given font, whatever the cell showed in the puzzle before (here a
// hint's candidate list in the small font).
TEST_F(ReaderTest, GivensTakeTheGivenFont) {
  const std::string name = tmp.file("fonts.fut");
  WriteBytes(name, "#1\r\nT\r\n3 0 1\r\n2....\r\n.....\r\n.....\r\n.....\r\n.....\r\n");
  s.GridSize = 3;
  BuildBoard(s);
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(CaptionAt(s, 0), "2");
  EXPECT_EQ(FontSizeAt(s, 0), 13);
  EXPECT_TRUE(BoldAt(s, 0));
}

// The end of the file, or the next header, before the last row line: the record does not read,
// and the count is still the whole file's.
TEST_F(ReaderTest, ARecordCutShortFails) {
  const std::string name = tmp.file("short.fut");
  WriteBytes(name, Record("#1") + "#2\r\nT\r\n3 2 1\r\n.<...|1<2.3\r\n" + Record("#3") +
                       "#4\r\nT\r\n3 2 1\r\n.....|.....\r\n");
  EXPECT_FALSE(Read(name, 2));
  EXPECT_TRUE(BoardEmpty());
  EXPECT_EQ(s.PuzzleCount, 4);
  EXPECT_EQ(s.Board.title, "");
  EXPECT_FALSE(port.busy);
  EXPECT_TRUE(Read(name, 3));
  EXPECT_FALSE(Read(name, 4));
}

TEST_F(ReaderTest, AMissingFileFailsAndKeepsTheCurrentFile) {
  const std::string name = tmp.file("one.fut");
  WriteBytes(name, Records(2));
  ASSERT_TRUE(Read(name, 2));
  EXPECT_FALSE(Read(tmp.file("missing.fut"), 1));
  EXPECT_FALSE(Read(tmp.dir(), 1));  // a folder is no puzzle file either
  EXPECT_EQ(s.PuzzleFile, name);
  EXPECT_EQ(s.PuzzleNow, 2);
  EXPECT_EQ(s.PuzzleCount, 0);
  EXPECT_TRUE(BoardEmpty());
  EXPECT_FALSE(port.busy);
  EXPECT_EQ(CountPuzzles(s, tmp.file("missing.fut")), 0);
  WriteBytes(tmp.file("empty.fut"), "");
  EXPECT_EQ(CountPuzzles(s, tmp.file("empty.fut")), 0);
}

// Titles: the text before the first comma without its leading blanks, or a quoted field without
// its quotes; a header number too large for 32 bits is held at the limit.
TEST_F(ReaderTest, ReadsTitleFieldsAndHugeHeaderNumbers) {
  const std::string name = tmp.file("titles.fut");
  WriteBytes(name, Record("#99999999999999999999", "  Easy one, second part") +
                       Record("#2", "\"Quoted, with comma\" rest") + Record("#3", "#not a header") +
                       Record("#4", "\"unclosed"));
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(s.Board.title, "Easy one");
  EXPECT_EQ(s.Board.headerNumber, 2147483647);
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(s.Board.title, "Quoted, with comma");
  // An old file's title that starts with "#" is a header line as well, yet its record reads.
  ASSERT_TRUE(Read(name, 3));
  EXPECT_EQ(s.Board.title, "#not a header");
  ASSERT_TRUE(Read(name, 5));
  EXPECT_EQ(s.Board.title, "unclosed");
}

// Lines far longer than the reader's buffer are read through, keeping the memory fixed.
TEST_F(ReaderTest, ReadsPastVeryLongLines) {
  const std::string name = tmp.file("long.fut");
  const std::string longTitle(3 * LineReader::kBufferSize + 17, 'a');
  WriteBytes(name, std::string(2 * LineReader::kBufferSize, 'x') + "\r\n" + Record("#1", longTitle) +
                       Record("#2", "after"));
  ASSERT_TRUE(Read(name, 1));
  EXPECT_EQ(s.Board.title, longTitle);
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(s.Board.title, "after");
  EXPECT_EQ(s.PuzzleCount, 2);
}

// Headers, and "#" characters inside lines, on either side of the edge of the reader's buffer.
TEST_F(ReaderTest, FindsHeadersAtTheEdgeOfTheBuffer) {
  const std::string name = tmp.file("edge.fut");
  for (int shift = -3; shift <= 3; ++shift) {
    // The second header starts shift bytes after the end of the first buffer.
    const std::string first = Record("#1", "A");
    const std::size_t fill = LineReader::kBufferSize + shift - first.size() - 2;
    std::string filler(fill, 'x');
    filler[fill - 1] = '#';  // a "#" inside a line is no header
    WriteBytes(name, first + filler + "\r\n" + Record("#2", "B") + Record("#3", "C"));
    EXPECT_EQ(CountPuzzles(s, name), 3) << shift;
    ASSERT_TRUE(Read(name, 2)) << shift;
    EXPECT_EQ(s.Board.title, "B");
    ASSERT_TRUE(Read(name, 3)) << shift;
    EXPECT_EQ(s.PuzzleCount, 3);
  }
}

// A small file gets a small buffer; should it grow after it was opened, the lines that come
// later, however long, are still read whole, and so are headers at the edge of the buffer.
TEST_F(ReaderTest, ASmallFileThatGrowsWhileOpenReadsWhole) {
  const std::string name = tmp.file("grows.fut");
  WriteBytes(name, "first\r\n");
  LineReader in;
  ASSERT_TRUE(in.Open(name));
  const std::string longLine(3 * LineReader::kSmallBuffer + 5, 'y');
  const std::string edge(LineReader::kSmallBuffer - 3, 'z');
  WriteBytes(name, "first\r\n" + longLine + "\r\n" + edge + "\r\n#2\r\nlast");
  std::string_view line;
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, longLine);
  ASSERT_TRUE(in.NextLineStartingWith('#', line));
  EXPECT_EQ(line, "#2");
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_FALSE(in.Failed());
}

// The reader keeps where each record lies, but always reads the file as it is now: appended to,
// written over in place at the same size, or replaced by another file.
TEST_F(ReaderTest, AChangedFileIsReadAsItIsNow) {
  const std::string name = tmp.file("changing.fut");
  WriteBytes(name, Record("#1", "one") + Record("#2", "two"));
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(lastTitle, "#2 two");

  { std::ofstream(name, std::ios::binary | std::ios::app) << Record("#3", "three"); }
  ASSERT_TRUE(Read(name, 3));
  EXPECT_EQ(lastTitle, "#3 three");
  EXPECT_EQ(s.PuzzleCount, 3);

  const std::int64_t size = FileLength(name);
  { std::fstream(name, std::ios::binary | std::ios::in | std::ios::out) << Record("#4", "a") + Record("#5", "bbbbb"); }
  ASSERT_EQ(FileLength(name), size);
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(lastTitle, "#5 bbbbb");

  const std::string other = tmp.file("other.fut");
  WriteBytes(other, Record("#0", "zero") + Record("#7", "seven"));
  ASSERT_EQ(std::rename(other.c_str(), name.c_str()), 0);
  ASSERT_TRUE(Read(name, 2));
  EXPECT_EQ(lastTitle, "#7 seven");
  EXPECT_EQ(s.PuzzleCount, 1);
  EXPECT_FALSE(Read(name, 3));
}

}  // namespace
}  // namespace melnoka::testing
