// The one reader of the record format: which lines of a puzzle file make a record position,
// for every part of the program that walks a file (reading, streaming, indexing, sorting).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "core/text_file.h"
#include "puzzlefile/record_lines.h"

namespace melnoka {

// A header line starts with "#"; every header starts a record position, lines before the first
// one belong to none.
inline bool IsHeader(std::string_view line) { return !line.empty() && line[0] == '#'; }

// The number after the "#" of a header line.
double HeaderValue(std::string_view header);
// A header counts as a puzzle when the number after its "#" is greater than 0; the others are
// record positions all the same.
inline bool CountsAsPuzzle(std::string_view header) { return HeaderValue(header) > 0; }

// True when the line, its blanks at either end aside, has a blank inside: an info line in the
// current form.
bool HasInnerBlank(std::string_view info);
// The grid size of an info line; false when it is not one the board can take. A line without an
// inner blank is the legacy form: only the number of signs, on a 5 x 5 board.
bool InfoSize(std::string_view info, std::int32_t& size);
// The row lines a record with this info line has; 0 when the board cannot take its size.
int RowsOfInfoLine(std::string_view info);

// The lines of a record after its header, from next (a function filling a string_view and
// returning false at the end of the input), each handed to take: the title, the info line and
// the rows it asks for. The record ends at the end of the input, at an info line whose size the
// board cannot take, or at a row line that is a header (which is not taken). True when every
// row was taken.
template <class NextLine, class TakeLine>
bool ScanRecord(NextLine&& next, TakeLine&& take) {
  std::string_view line;
  if (!next(line)) return false;
  take(line);
  if (!next(line)) return false;
  take(line);
  const int rows = RowsOfInfoLine(line);
  if (rows == 0) return false;
  for (int r = 1; r <= rows; ++r) {
    if (!next(line) || IsHeader(line)) return false;
    take(line);
  }
  return true;
}

// Takes the lines after a header into rec.
template <class NextLine>
void CaptureRecord(NextLine&& next, RecordLines& rec) {
  rec.ClearLines();
  ScanRecord(next, [&rec](std::string_view line) { rec.AddLine(line); });
}

// Walks an opened file (a pipe too) once, record position by record position.
class RecordScanner {
 public:
  explicit RecordScanner(LineReader& in) : in_(in) {}

  // Starts again with nothing read: after the reader was opened or rewound.
  void Restart();

  // The next header line, passing every other line; valid until the next call. Only for a walk
  // over the headers alone (counting, indexing, seeking), not mixed with NextRecord.
  bool NextHeader(std::string_view& header) {
    if (!in_.NextLineStartingWith('#', header)) return false;
    Counted(header);
    return true;
  }
  // Where the header last given starts in the file.
  std::int64_t HeaderStart() const { return in_.LineStart(); }
  // The record of the header last given, of a regular file: its header number and lines into
  // rec. The walk goes on from the line after that header, so the lines of one record may be the
  // headers of those after it. False when reading failed.
  bool RecordOfHeader(RecordLines& rec);

  // The number of the header that starts at byte offset of a regular file; false when no header
  // can be read there.
  bool HeaderAt(std::int64_t offset, std::int32_t& number);
  // The record whose header starts at byte offset of a regular file, into rec (its header number
  // and lines); false when no header can be read there.
  bool RecordAt(std::int64_t offset, RecordLines& rec);

  // The next record position: its header number and lines into rec; false at the end of the
  // file. The lines of one record may be the headers of those after it, which then come next.
  bool NextRecord(RecordLines& rec);
  // Passes the next record position without its lines; false at the end of the file.
  bool SkipRecord();
  // True when a record position is left (its header is then read ahead).
  bool HasRecord() { return HaveHeader(); }

  // The headers read so far whose number is greater than 0 (at most INT32_MAX): those passed
  // and those among the lines of the records read.
  std::int32_t Puzzles() const { return puzzles_; }

 private:
  void Counted(std::string_view header) {
    if (CountsAsPuzzle(header) && puzzles_ < INT32_MAX) ++puzzles_;
  }
  bool HaveHeader();  // the header of the next position is ahead_[0]; false at the end
  void PassHeader();  // drops it and the lines that are not headers after it

  LineReader& in_;
  std::int32_t puzzles_ = 0;
  // Lines read but not yet passed; when not empty, the first is the next position's header.
  std::deque<std::string> ahead_;
};

// The high bit of each of the eight bytes of w that is a LF, and of no other.
constexpr std::uint64_t LineFeeds(std::uint64_t w) {
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL, kLf = 0x0a0a0a0a0a0a0a0aULL;
  const std::uint64_t x = w ^ kLf;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The first byte after the text of the line [at, next) of data: its LF and a CR right before
// that are not text.
inline std::size_t TextEnd(const char* data, std::size_t at, std::size_t next) {
  if (next > at && data[next - 1] == '\n') --next;
  if (next > at && data[next - 1] == '\r') --next;
  return next;
}

// The lines of a file held in memory (a mapped file), read in place: a line is its text without
// the LF that ends it and a CR right before that, as the file reader gives it.
class MemoryLines {
 public:
  MemoryLines(const char* data, std::size_t size) : data_(data), size_(size) {}

  // Where the line starting at `at` ends: the offset after its LF, or the end of the data.
  std::size_t LineAfter(std::size_t at) const {
    const void* nl = std::memchr(data_ + at, '\n', size_ - at);
    return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data_) + 1 : size_;
  }
  // The first byte after the text of the line [at, next).
  std::size_t TextEnd(std::size_t at, std::size_t next) const { return melnoka::TextEnd(data_, at, next); }
  // The first header at or after `at` (the start of a line), or the size.
  std::size_t HeaderFrom(std::size_t at) const;

  // The line at `at` (false when the data has ended there); at moves to the line after it.
  bool Line(std::size_t& at, std::string_view& line) const {
    if (at >= size_) return false;
    const std::size_t next = LineAfter(at);
    line = std::string_view(data_ + at, TextEnd(at, next) - at);
    at = next;
    return true;
  }

  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  const char* data_;
  std::size_t size_;
};

}  // namespace melnoka
