#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/board_text.h"
#include "export/excel_file.h"
#include "export/sheet_export.h"
#include "export/windows_1252.h"
#include "export_fixture.h"

namespace melnoka::testing {
namespace {

using SheetExport = ExportTest;

std::string Bytes(std::initializer_list<int> b) {
  std::string out;
  for (int v : b) out += static_cast<char>(v);
  return out;
}

// The records of a sheet, as a reader of the format sees them.
struct Rec {
  int number;
  std::string data;
};

std::vector<Rec> Records(const std::string& bytes) {
  std::vector<Rec> out;
  auto word = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  for (std::size_t at = 0; at + 4 <= bytes.size();) {
    const int number = word(at), length = word(at + 2);
    EXPECT_LE(at + 4 + length, bytes.size());
    out.push_back({number, bytes.substr(at + 4, length)});
    at += 4 + length;
  }
  return out;
}

struct TextCell {
  int row, col, hidden, font, align;
  std::string text;
};

TextCell Decode(const Rec& r) {
  auto u = [&](std::size_t k) { return static_cast<unsigned char>(r.data[k]); };
  TextCell c{u(0) | (u(1) << 8), u(2) | (u(3) << 8), u(4), u(5), u(6), r.data.substr(8)};
  EXPECT_EQ(u(7), r.data.size() - 8) << "text length byte";
  return c;
}

std::vector<TextCell> TextCells(const std::vector<Rec>& recs) {
  std::vector<TextCell> cells;
  for (const auto& r : recs)
    if (r.number == 4) cells.push_back(Decode(r));
  return cells;
}

// The sheet of the example starts with the fixed records and the bold header, byte for byte,
// and ends with the end record.
TEST_F(SheetExport, BeginsWithTheFixedRecords) {
  ExampleWithProgress();
  const std::string name = tmp.file("x.xls");
  ASSERT_TRUE(WritePuzzleSheet(s, "Example", 1, name));
  const std::string margin = Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // 1.5
  const std::string expected = Bytes({9, 0, 4, 0, 2, 0, 10, 0}) +  // begin, version 2, type 10
                               Bytes({0x2B, 0, 2, 0, 0, 0}) +      // no grid lines
                               Bytes({40, 0, 8, 0}) + margin + Bytes({38, 0, 8, 0}) + margin +
                               Bytes({39, 0, 8, 0}) + margin + Bytes({41, 0, 8, 0}) + margin +
                               Bytes({0x31, 0, 10, 0, 200, 0, 0, 0, 5}) + "Arial" +
                               Bytes({0x31, 0, 10, 0, 200, 0, 1, 0, 5}) + "Arial" +
                               Bytes({0x24, 0, 4, 0, 0, 31, 0, 3}) +  // columns 1 to 32, 3 wide
                               Bytes({4, 0, 16, 0, 0, 0, 1, 0, 0, 64, 1, 8}) + "Puzzle#1";
  const std::string bytes = ReadBytes(name);
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), Bytes({10, 0, 0, 0}));
}

// Every layout position has its cell in both blocks, in row order: the puzzle as posed (a blank
// for the typed number and the candidates) from B3, the solution texts as stored from row 2N+5.
TEST_F(SheetExport, PutsEveryPositionInItsCell) {
  ExampleWithProgress();
  PutSolution(s, 5, 0);
  const std::string name = tmp.file("x.xls");
  ASSERT_TRUE(WritePuzzleSheet(s, "Example", 7, name));
  const auto recs = Records(ReadBytes(name));
  const auto cells = TextCells(recs);
  ASSERT_EQ(cells.size(), 2u + 25u + 2u + 25u);
  auto header = [](const TextCell& c, int row, const std::string& text) {
    EXPECT_EQ(c.row, row);
    EXPECT_EQ(c.col, 1);
    EXPECT_EQ(c.font, 64);
    EXPECT_EQ(c.align, 1);
    EXPECT_EQ(c.text, text);
  };
  header(cells[0], 0, "Puzzle#7");
  header(cells[1], 1, "Example");
  header(cells[27], 8, "Solution#7");
  header(cells[28], 9, "Example");
  const char* posed[5] = {" <   ", "     ", "  3  ", "    ^", "     "};
  const char* solved[5] = {"1<2.3", ".....", "2.3.1", "....^", "3.1.2"};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const TextCell& p = cells[2 + i * 5 + j];
      const TextCell& q = cells[29 + i * 5 + j];
      EXPECT_EQ(p.row, i + 2);
      EXPECT_EQ(q.row, i + 10);
      EXPECT_EQ(p.col, j + 1);
      EXPECT_EQ(q.col, j + 1);
      EXPECT_EQ(p.font, 0);
      EXPECT_EQ(p.align, 122);
      EXPECT_EQ(p.hidden, 0);
      EXPECT_EQ(p.text, std::string(1, posed[i][j])) << i << "," << j;
      if (i == 1 && j == 0) continue;  // the emptied solution text
      EXPECT_EQ(q.text, std::string(1, solved[i][j])) << i << "," << j;
    }
  }
  EXPECT_EQ(cells[29 + 5].text, "");
  // A blank (the typed 1) is a record of length 9, an empty solution text one of length 8.
  std::vector<std::size_t> lengths;
  for (const auto& r : recs)
    if (r.number == 4) lengths.push_back(r.data.size());
  EXPECT_EQ(lengths[2], 9u);
  EXPECT_EQ(lengths[29 + 5], 8u);
}

// The record counts and the fixed column widths do not depend on the size.
TEST_F(SheetExport, NineByNineHasTwoBlocksOf289Cells) {
  EmptyBoard(9);
  const std::string name = tmp.file("nine.xls");
  ASSERT_TRUE(WritePuzzleSheet(s, "Nine", 1, name));
  const auto recs = Records(ReadBytes(name));
  const auto cells = TextCells(recs);
  ASSERT_EQ(cells.size(), 2u + 289u + 2u + 289u);
  EXPECT_EQ(cells[2 + 288].row, 18);
  EXPECT_EQ(cells[2 + 288].col, 17);
  EXPECT_EQ(cells[2 + 288].text, "9");
  EXPECT_EQ(cells[2 + 287].text, ">");
  EXPECT_EQ(cells[291].row, 20);  // "Solution#1" in row 2N + 3
  EXPECT_EQ(cells.back().row, 38);
  for (const auto& r : recs)
    if (r.number == 0x24) EXPECT_EQ(r.data, Bytes({0, 31, 0, 3}));
  EXPECT_EQ(recs.back().number, 10);
}

// Titles go in Windows-1252: UTF-8 is converted, what has no form there becomes "?", and bytes
// that are not UTF-8 stay as they are.
TEST(Windows1252, ConvertsUtf8AndKeepsOtherBytes) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xE2\x82\xAC 5 \xE2\x80\x94", "\x80 5 \x97"},
      {"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "?? ?"},
      {"caf\xE9", "caf\xE9"},      // Windows-1252 already
      {"\xC0\xAF", "\xC0\xAF"},    // an overlong form is no UTF-8
      {"\xE2\x82", "\xE2\x82"},    // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(ToWindows1252(c.in), c.out) << c.in;
}

// A cell holds 255 characters: of a longer title the first 255 are written, in both title
// cells, and the caller is told; one of 255 is written whole. The limit is on the characters
// the file holds: 300 accented e are 600 bytes of UTF-8 and 255 bytes there.
TEST_F(SheetExport, ATitleTooLongForItsCellIsCutToItsFirst255Characters) {
  ExampleWithProgress();
  const std::string name = tmp.file("out.xls");
  std::string accents;
  for (int k = 0; k < 300; ++k) accents += "\xC3\xA9";
  struct Case {
    std::string title, written;
    bool cut;
  };
  const Case cases[] = {
      {std::string(255, 'x'), std::string(255, 'x'), false},
      {std::string(256, 'x'), std::string(255, 'x'), true},
      {accents, std::string(255, '\xE9'), true},
      {std::string(300, '\xE9'), std::string(255, '\xE9'), true},  // a title in Windows-1252 already
  };
  for (const Case& c : cases) {
    bool cut = !c.cut;
    ASSERT_TRUE(WritePuzzleSheet(s, c.title, 1, name, TargetMode::ReplaceExisting, nullptr, &cut)) << c.title.size();
    EXPECT_EQ(cut, c.cut) << c.title.size();
    const std::vector<TextCell> cells = TextCells(Records(ReadBytes(name)));
    std::size_t second = 2;
    while (second < cells.size() && cells[second].text != "Solution#1") ++second;
    ASSERT_LT(second + 1, cells.size());
    EXPECT_EQ(cells[1].text, c.written) << c.title.size();
    EXPECT_EQ(cells[second + 1].text, c.written) << c.title.size();
  }
}

// The writer's own checks: a text of 256 bytes writes nothing; a method without an open file
// says so; integers and numbers go in their own records.
TEST(ExcelFileWriter, RecordsOfEachKind) {
  TempFolder tmp;
  const std::string name = tmp.file("k.xls");
  ExcelFile x;
  EXPECT_EQ(x.WriteValue(kExcelText, 0, 0, 0, 1, 1, std::string_view("a")), kExcelNotOpen);
  ASSERT_EQ(x.CreateFile(name), kExcelOk);
  EXPECT_EQ(x.WriteValue(kExcelText, 0, 0, 0, 1, 1, std::string(256, 'a')), kExcelOverflow);
  EXPECT_EQ(x.WriteValue(kExcelInteger, 0, 2, 64, 2, 3, -5.0), kExcelOk);
  EXPECT_EQ(x.WriteValue(kExcelNumber, 64, 3, 0, 40000, 1, 1.5), kExcelOk);
  EXPECT_EQ(x.WriteValue(kExcelInteger, 0, 0, 0, 1, 1, 40000.0), kExcelOverflow);
  EXPECT_EQ(x.CloseFile(), kExcelOk);
  const auto recs = Records(ReadBytes(name));
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(recs[1].number, 2);
  EXPECT_EQ(recs[1].data, Bytes({1, 0, 2, 0, 64, 0, 2, 0xFB, 0xFF}));
  EXPECT_EQ(recs[2].number, 3);
  // Row 40000 is 39999 from zero, beyond 32767: it wraps as the 16-bit field holds it.
  EXPECT_EQ(recs[2].data, Bytes({0x3F, 0x9C, 0, 0, 0, 64, 3, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
}

}  // namespace
}  // namespace melnoka::testing
