#include "puzzlefile/writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_scanner.h"

namespace melnoka {

namespace {

// A plain title line reads back unchanged unless the field reader would take it otherwise (a
// comma, a leading double quote, blanks at either end) or it starts with "#" (a header line).
// Such titles go in quotes, which they may then not contain.
bool NeedsQuotes(const std::string& t) { return !t.empty() && (t.front() == '#' || FieldNeedsQuotes(t)); }

std::string TitleLine(const std::string& t) { return NeedsQuotes(t) ? "\"" + t + "\"" : t; }

}  // namespace

bool TitleFitsFile(const std::string& Title) {
  if (Title.find_first_of("\r\n") != std::string::npos) return false;
  return !NeedsQuotes(Title) || Title.find('"') == std::string::npos;
}

std::string PuzzleRecord(const ProgramState& s, const std::string& Title, std::int32_t Number) {
  std::string record = "#";
  record += DecimalText(Number);
  record += "\r\n";
  record += PuzzleRecordBody(s, Title);
  return record;
}

std::string PuzzleRecordBody(const ProgramState& s, const std::string& Title) {
  return PuzzleRecordBody(BoardPuzzle(s), Title);
}

std::string PuzzleRecordBody(const Puzzle& b, const std::string& Title) {
  const int L = b.LayoutSize();
  std::string rows;
  rows.reserve(static_cast<std::size_t>(L) * (2 * L + 3));
  // The counts are those of the record as written: the givens and the signs it holds.
  std::int32_t clues = 0, signs = 0;
  for (int r = 1; r <= L; ++r) {
    for (int c = 1; c <= L; ++c) {
      const char p = RecordChar(b[b.At(r, c)]);
      if (p >= '1' && p <= '9') ++clues;
      if (p == '<' || p == '>' || p == '^' || p == 'v') ++signs;
      rows += p;
    }
    rows += '|';
    for (int c = 1; c <= L; ++c) rows += SolutionChar(b[b.At(r, c)]);
    rows += "\r\n";
  }
  std::string record = TitleLine(Title);
  record += "\r\n";
  record += DecimalText(b.size);
  record += WithBlank(signs);
  record += WithBlank(clues);
  record += "\r\n";
  record += rows;
  return record;
}

namespace {

// The checks before an append; the record's number (a function giving it, as it may take a
// count of the file) is asked for only when there is something to say.
template <class NumberOf>
bool TitleAccepted(ProgramState& s, const std::string& Title, const NumberOf& Number, const std::string& FileName) {
  if (TitleFitsFile(Title)) return true;
  s.port().MessageOk(MELNOKA_TEXT("Files", "Puzzle#%1 not written to file: %2"
                                           "\r\nIts title cannot be stored as it stands: a title with a comma, or one that starts "
                                           "with a blank, \"#\" or a double quote, must not hold a double quote, and no title "
                                           "may hold a line break.")
                         .Arg(WithBlank(Number()))
                         .Arg(FileName));
  return false;
}

// Only a regular file takes records: opening a named pipe to write would wait for a reader,
// and a device would swallow them.
template <class NumberOf>
bool TakesRecords(UserPort& port, const NumberOf& Number, const std::string& FileName) {
  if (!NotRegularFile(FileName) || std::filesystem::is_directory(FileName)) return true;
  port.MessageOk(MELNOKA_TEXT("Files", "Error writing puzzle#%1 to file: %2\r\nIt is not a regular file")
                     .Arg(WithBlank(Number()))
                     .Arg(FileName));
  return false;
}

void AppendFailed(UserPort& port, std::int32_t Number, const std::string& FileName, int error) {
  port.MessageOk(MELNOKA_TEXT("Files", "Error writing puzzle#%1 to file: %2\r\n%3")
                     .Arg(WithBlank(Number))
                     .Arg(FileName)
                     .Arg(FailureText(error)));
}

// True when the byte before `size` of fd ends a line.
bool EndsALine(int fd, std::int64_t size) {
  char last = 0;
  ssize_t got;
  while ((got = ::pread(fd, &last, 1, size - 1)) < 0 && errno == EINTR) {
  }
  return got == 1 && last == '\n';
}

// Where the last line of fd before `size` starts, at `from` (a line start) or after.
std::int64_t LastLineStart(int fd, std::int64_t from, std::int64_t size) {
  char window[4096];
  for (std::int64_t to = size; to > from;) {
    const std::int64_t at = std::max(from, to - static_cast<std::int64_t>(sizeof window));
    ssize_t got;
    while ((got = ::pread(fd, window, static_cast<std::size_t>(to - at), at)) < 0 && errno == EINTR) {
    }
    if (got <= 0) break;
    if (const void* nl = ::memrchr(window, '\n', static_cast<std::size_t>(got)))
      return at + (static_cast<const char*>(nl) - window) + 1;
    to = at;
  }
  return from;
}

// The puzzles among the lines of fd from `from` (a line start) to `size`, as CountPuzzles
// counts them. `end` becomes the start of the last line when it has no line end yet (it may
// still grow); that line is counted in `unfinished` alone.
std::int32_t CountHeadersBetween(int fd, std::int64_t from, std::int64_t size, std::int64_t& end,
                                 bool& unfinished) {
  end = from;
  unfinished = false;
  LineReader in;
  if (from >= size || !in.OpenShared(fd, from)) return 0;
  const bool lastLineEnded = EndsALine(fd, size);
  RecordScanner scanner(in);
  std::int32_t count = 0;
  std::int64_t counted = from;  // after the last header line counted
  std::string_view header;
  while (scanner.NextHeader(header) && scanner.HeaderStart() < size) {
    const std::int64_t start = scanner.HeaderStart(), after = in.Offset();
    if (after > size || (after == size && !lastLineEnded)) {
      // The header so far, up to `size`.
      std::string_view part = header.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(
                                                   static_cast<std::int64_t>(header.size()), size - start)));
      if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
      unfinished = CountsAsPuzzle(part);
      end = start;
      return count;
    }
    if (CountsAsPuzzle(header) && count < INT32_MAX) ++count;
    counted = after;
  }
  // What could not be read is counted from the last header on next time.
  if (in.Failed()) end = counted;
  else end = lastLineEnded ? size : LastLineStart(fd, counted, size);
  return count;
}

}  // namespace

bool WritePuzzle(ProgramState& s, const std::string& Title, std::int32_t Number, const std::string& FileName) {
  if (!TitleAccepted(s, Title, [Number] { return Number; }, FileName)) return false;
  return AppendRecord(s.port(), PuzzleRecord(s, Title, Number), Number, FileName);
}

bool AppendRecord(UserPort& port, const std::string& record, std::int32_t Number, const std::string& FileName) {
  // The whole record goes out in one write, and a failed write is cut back, so the file never
  // ends in half a record.
  if (!TakesRecords(port, [Number] { return Number; }, FileName)) return false;
  int error = 0;
  if (AppendWhole(FileName, record, &error)) return true;
  AppendFailed(port, Number, FileName, error);
  return false;
}

std::int32_t RecordNumbering::NumberFor(const AppendTarget& file) {
  if (file.fd < 0) {
    // Written but not read: the records this run added are all it knows of.
    if (!counted_) count_ = 0;
    counted_ = true;
    device_ = inode_ = 0;
    return count_ < INT32_MAX ? count_ + 1 : INT32_MAX;
  }
  // Another file under the name, or one cut short: counted from its start again.
  if (!counted_ || file.device != device_ || file.inode != inode_ || file.size < countedTo_) {
    counted_ = true;
    device_ = file.device;
    inode_ = file.inode;
    countedTo_ = 0;
    count_ = 0;
  }
  bool unfinished = false;
  std::int64_t end = countedTo_;
  const std::int32_t more = CountHeadersBetween(file.fd, countedTo_, file.size, end, unfinished);
  count_ = more > INT32_MAX - count_ ? INT32_MAX : count_ + more;
  countedTo_ = end;
  const std::int32_t before = unfinished && count_ < INT32_MAX ? count_ + 1 : count_;
  return before < INT32_MAX ? before + 1 : INT32_MAX;
}

std::int32_t RecordNumbering::Expected() {
  if (!counted_) {
    // Nothing counted yet: the file as it is now, without waiting for its lock.
    LineReader in;
    const std::int32_t n = FileLength(file_) > 0 && in.Open(file_) ? CountPuzzles(in) : 0;
    return n < INT32_MAX ? n + 1 : INT32_MAX;
  }
  return next_;
}

std::int32_t RecordNumbering::Append(UserPort& port, std::string_view body) {
  if (!TakesRecords(port, [this] { return Expected(); }, file_)) return 0;
  std::int32_t number = 0;
  bool readable = true;
  auto make = [&](const AppendTarget& target) {
    number = NumberFor(target);
    readable = target.fd >= 0;
    std::string record = "#";
    record += DecimalText(number);
    record += "\r\n";
    record += body;
    return record;
  };
  int error = 0;
  if (AppendWhole(file_, make, &error)) {
    // The next append reads this record again with whatever follows it; a file that cannot be
    // read counts only its own records.
    if (!readable) count_ = number;
    next_ = number < INT32_MAX ? number + 1 : INT32_MAX;
    return number;
  }
  AppendFailed(port, number != 0 ? number : Expected(), file_, error);
  return 0;
}

std::int32_t WriteNumberedPuzzle(ProgramState& s, const std::string& Title, RecordNumbering& numbering) {
  if (!TitleAccepted(s, Title, [&numbering] { return numbering.Expected(); }, numbering.File())) return 0;
  return numbering.Append(s.port(), PuzzleRecordBody(s, Title));
}

bool ConfirmOverwrite(ProgramState& s, const std::string& FileName) {
  const std::int64_t length = FileLength(FileName);
  if (length > 0 && !s.port().AskYesNo(MELNOKA_TEXT("Files", "OverWrite file: %1 ?").Arg(FileName))) return false;
  return true;
}

bool SettleTarget(ProgramState& s, const std::string& target, const std::string& source, const Text& refusal,
                  TargetMode& mode) {
  if (!source.empty() && SameFile(target, source)) {
    s.port().MessageOk(refusal);
    return false;
  }
  mode = TargetModeNow(target);
  return ConfirmOverwrite(s, target);
}

bool FileExists(const std::string& FileName) {
  if (FileName.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(FileName, ec));
}

std::string BackupName(const std::string& FileName) {
  // The "." and ";" that count are those of the file's own name, not of its folders.
  const std::size_t sep = FileName.find_last_of('/');
  const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  const std::size_t d = FileName.find_last_of('.');
  if (d == std::string::npos || d < nameStart) return "";
  std::size_t semi = FileName.find_last_of(';', d);
  if (semi != std::string::npos && semi < nameStart) semi = std::string::npos;

  std::string head;
  int n = 0;
  if (semi != std::string::npos) {
    head = FileName.substr(0, semi + 1);
    n = ValWhole(std::string_view(FileName).substr(semi + 1, d - semi - 1));
    if (n < 0 || n > 99) n = 0;
  } else {
    head = FileName.substr(0, d) + ";";
  }
  const std::string tail = FileName.substr(d);
  // 01..99 and round again from 01; when every one of them is taken there is no free name.
  for (int tries = 0; tries < 99; ++tries) {
    n = n + 1;
    if (n >= 100) n = 1;
    const char digits[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    std::string candidate = head + digits + tail;
    if (!FileExists(candidate)) return candidate;
  }
  return "";
}

}  // namespace melnoka
