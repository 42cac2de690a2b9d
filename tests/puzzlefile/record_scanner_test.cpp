// The record scanner: walked once through a file, by the header offsets of an index, and over
// the same bytes in memory, it gives each record position the same header number and lines.
#include "puzzlefile/record_scanner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_value.h"
#include "file_fixture.h"

namespace melnoka::testing {
namespace {

// What one record position yields, in a form the three ways of reading can be compared in; the
// defaulted equality compares the header number and every line in order.
struct Taken {
  std::int32_t header = 0;
  std::vector<std::string> lines;
  bool operator==(const Taken&) const = default;
};

// Copies the lines into strings of their own, since the same RecordLines is filled again for the
// next record.
Taken LinesOf(std::int32_t header, const RecordLines& rec) {
  Taken t{header, {}};
  for (std::size_t i = 0; i < rec.LineCount(); ++i) t.lines.emplace_back(rec.Line(i));
  return t;
}

std::string WithoutCr(const std::string& bytes) {
  std::string lf;
  for (char c : bytes)
    if (c != '\r') lf += c;
  return lf;
}

class RecordScannerTest : public FileTest {};

TEST_F(RecordScannerTest, EveryWayThroughAFileTakesTheSameLines) {
  const std::string rows5 = [] {
    std::string r;
    for (int i = 0; i < 9; ++i) r += ".........|.........\r\n";
    return r;
  }();
  // Size 3 needs five rows and only two follow, so the record ends at the next header or at the
  // end of the file.
  const std::string cut = "#5\r\nCut\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n";
  // Positions count each header line, puzzles only those whose number is above zero. OddHeaders
  // has five headers, of which #1 and #2.6 count, giving 5 and 2.
  const struct {
    const char* name;
    std::string bytes;
    int positions, puzzles;
  } cases[] = {
      {"NotesFirst", "notes\r\n\r\n" + Record("#5") + "a note\r\n" + Record("#6"), 2, 2},
      {"OddHeaders", Record("#1") + Record("#0") + Record("#x") + Record("#-4") + Record("#2.6"), 5, 2},
      {"CutShort", Record("#1") + cut + Record("#2") + "#9\r\ncut", 4, 4},
      {"Legacy", "#2\r\nOld\r\n 12 \r\n" + rows5 + "#3\r\nOld five\r\n5 6\r\n" + rows5, 2, 2},
      {"SizeRefused", Record("#1", "big", "12 3 4") + Record("#2", "two", "2 1 1") + Record("#3"), 3, 3},
      {"HeaderAsTitleOrInfo", Record("#1", "#9 title") + "#2\r\n#3\r\n3 0 0\r\n" + Record("#4"), 5, 5},
      {"HeaderInRows", "#2\r\nT\r\n3 2 1\r\n.<...|1<2.3\r\n#7 row\r\n" + Records(2), 4, 4},
      {"NoLineEndAtTheEnd", Record("#1") + Record("#2").substr(0, Record("#2").size() - 2), 2, 2},
  };
  for (const auto& c : cases) {
    // Each case runs with both line ends, as header offsets differ between them while the lines
    // taken must not.
    for (const bool crlf : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (crlf ? " CR LF" : " LF"));
      const std::string bytes = crlf ? c.bytes : WithoutCr(c.bytes);
      const std::string name = tmp.file("scan.fut");
      WriteBytes(name, bytes);

      // Once through the file, position by position.
      std::vector<Taken> walked;
      LineReader in;
      ASSERT_TRUE(in.Open(name));
      RecordScanner scanner(in);
      RecordLines rec;
      while (scanner.NextRecord(rec)) walked.push_back(LinesOf(rec.HeaderNumber, rec));
      EXPECT_EQ(static_cast<int>(walked.size()), c.positions);
      EXPECT_EQ(scanner.Puzzles(), c.puzzles);

      // By the offsets of the headers, as the index finds them.
      ASSERT_TRUE(in.Open(name));
      RecordScanner headers(in);
      std::vector<std::int64_t> offsets;
      std::string_view header;
      while (headers.NextHeader(header)) offsets.push_back(headers.HeaderStart());
      EXPECT_EQ(headers.Puzzles(), c.puzzles);
      std::vector<Taken> seeked;
      // The header walk has already reached the end of the file, so each RecordAt has to go back
      // to its offset on the same open reader.
      for (std::int64_t at : offsets) {
        ASSERT_TRUE(headers.RecordAt(at, rec));
        seeked.push_back(LinesOf(rec.HeaderNumber, rec));
      }
      EXPECT_EQ(seeked, walked);

      // In memory, from each header on.
      const MemoryLines lines(bytes.data(), bytes.size());
      std::vector<Taken> inMemory;
      // The search goes on from the line after the header, not from the end of the record, so a
      // header standing as a title, an info line or a row gets a position of its own, as in
      // HeaderAsTitleOrInfo with its five.
      for (std::size_t at = lines.HeaderFrom(0); at < bytes.size(); at = lines.HeaderFrom(lines.LineAfter(at))) {
        // A separate cursor reads the record while at stays on the header, from which the loop
        // steps on.
        std::size_t p = at;
        std::string_view line;
        lines.Line(p, line);
        Taken t{RoundWhole(HeaderValue(line)), {}};
        // ScanRecord pulls lines through the first callable and hands those belonging to the
        // record to the second, so the rules for where a record ends are the same over memory as
        // over a file.
        ScanRecord([&](std::string_view& l) { return lines.Line(p, l); },
                   [&](std::string_view l) { t.lines.emplace_back(l); });
        inMemory.push_back(t);
      }
      EXPECT_EQ(inMemory, walked);
    }
  }
}

// A board of size n has 2n - 1 rows: 3 gives 5 and 9 gives 17. A lone number or an empty line is
// taken as the legacy 5 x 5 form with 9 rows, while 0 means the size is refused.
TEST(RecordScanner, InfoLinesGiveTheRowsTheBoardCanTake) {
  const struct {
    const char* info;
    int rows;
  } cases[] = {{"3 2 1", 5}, {"9 20 30", 17}, {" 12 ", 9}, {"12", 9}, {"", 9},
               {"2 1 1", 0}, {"12 3 4", 0},  {" 3 2 1", 0}, {"x 2 1", 0}, {"# 2 1", 0}};
  for (const auto& c : cases) EXPECT_EQ(RowsOfInfoLine(c.info), c.rows) << '"' << c.info << '"';
}

}  // namespace
}  // namespace melnoka::testing
