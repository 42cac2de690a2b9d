/*
 * Cuts a puzzle file into record positions, either by walking forward or by seeking to the byte
 * offset of a header. The forward walk must also work on a pipe, so lines that may open later
 * positions wait in ahead_ instead of being read again; the offset methods move the reader and
 * leave that queue alone.
 */
#include "puzzlefile/record_scanner.h"

#include "core/text_value.h"

namespace melnoka {

// Headers the program writes are plain digits, read here directly; anything else takes the
// general rule.
double HeaderValue(std::string_view header) {
  const std::string_view text = header.substr(1);
  // Nine digits reach 999999999 at most, which fits std::int32_t; longer text goes to Val.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t v = 0;
    bool digits = true;
    for (char c : text) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (digits) return v;
  }
  return Val(text);
}

bool HasInnerBlank(std::string_view info) {
  std::size_t b = 0, e = info.size();
  while (b < e && info[b] == ' ') ++b;
  while (e > b && info[e - 1] == ' ') --e;
  return info.substr(b, e - b).find(' ') != std::string_view::npos;
}

bool InfoSize(std::string_view info, std::int32_t& size) {
  // An empty line takes this branch too, so info[0] below exists.
  if (!HasInnerBlank(info)) {
    size = 5;
    return true;
  }
  // The size is the first character, a digit (ValWhole of one character is its digit value).
  size = DigitValue(info[0]);
  return size >= 3 && size <= 9;
}

int RowsOfInfoLine(std::string_view info) {
  std::int32_t size = 0;
  return InfoSize(info, size) ? 2 * size - 1 : 0;
}

void RecordScanner::Restart() {
  puzzles_ = 0;
  ahead_.clear();
}

bool RecordScanner::HeaderAt(std::int64_t offset, std::int32_t& number) {
  std::string_view header;
  if (!in_.SeekTo(offset) || !in_.ReadLine(header)) return false;
  number = RoundWhole(HeaderValue(header));
  return true;
}

bool RecordScanner::RecordAt(std::int64_t offset, RecordLines& rec) {
  if (!HeaderAt(offset, rec.HeaderNumber)) return false;
  CaptureRecord([this](std::string_view& l) { return in_.ReadLine(l); }, rec);
  return true;
}

bool RecordScanner::RecordOfHeader(RecordLines& rec) {
  // Both places are noted first, because RecordAt moves the reader.
  const std::int64_t start = in_.LineStart(), after = in_.Offset();
  if (!RecordAt(start, rec) || in_.Failed()) return false;
  in_.SeekTo(after);
  return true;
}

bool RecordScanner::HaveHeader() {
  if (!ahead_.empty()) return true;
  std::string_view line;
  if (!NextHeader(line)) return false;
  ahead_.emplace_back(line);
  return true;
}

void RecordScanner::PassHeader() {
  // When the title of the record just passed is "#8", that title comes to the front and heads the
  // next position, with the lines after it still queued.
  ahead_.pop_front();
  while (!ahead_.empty() && !IsHeader(ahead_.front())) ahead_.pop_front();
}

bool RecordScanner::SkipRecord() {
  if (!HaveHeader()) return false;
  PassHeader();
  return true;
}

bool RecordScanner::NextRecord(RecordLines& rec) {
  if (!HaveHeader()) return false;
  rec.HeaderNumber = RoundWhole(HeaderValue(ahead_.front()));
  // The lines are taken from those read ahead first, then from the file, kept for the
  // positions after this one.
  std::size_t at = 1;
  CaptureRecord(
      [&](std::string_view& line) {
        if (at == ahead_.size()) {
          if (!in_.ReadLine(line)) return false;
          // Counted only on first reading, so a header replayed from ahead_ does not raise
          // puzzles_ twice.
          if (IsHeader(line)) Counted(line);
          ahead_.emplace_back(line);
        }
        // The view points into a queued string, which stays in place when emplace_back grows the
        // deque.
        line = ahead_[at++];
        return true;
      },
      rec);
  PassHeader();
  return true;
}

std::size_t MemoryLines::HeaderFrom(std::size_t at) const {
  if (at >= size_ || data_[at] == '#') return std::min(at, size_);
  for (++at; at < size_; ++at) {
    const void* hit = std::memchr(data_ + at, '#', size_ - at);
    if (!hit) return size_;
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - data_);
    // Only a '#' right after a LF opens a line: in "a#b\n#2" the hit at 1 is passed over and 4 is
    // returned.
    if (data_[at - 1] == '\n') return at;
  }
  return size_;
}

}  // namespace melnoka
