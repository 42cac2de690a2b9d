#include "puzzlefile/record_stream.h"

#include <algorithm>

#include "core/text_value.h"
#include "puzzlefile/reader.h"

namespace melnoka {

bool RecordStream::Open(const std::string& FileName, StreamCount Count) {
  name_ = FileName;
  stdin_ = false;
  return in_.OpenStream(FileName) && Start(Count);
}

bool RecordStream::OpenStandardInput(const std::string& Name, StreamCount Count) {
  name_ = Name;
  stdin_ = true;
  return in_.OpenStandardInput() && Start(Count);
}

bool RecordStream::Start(StreamCount Count) {
  scanner_.Restart();
  position_ = 0;
  next_ = 1;
  total_ = 0;
  totalKnown_ = false;
  wholeCount_ = Count == StreamCount::WholeFile;
  return true;
}

void RecordStream::CountTheRest() {
  // The scanner has counted every header from the start of the file up to the reader's place;
  // the rest is one quick look at the first character of each line, and reading goes on where
  // it was.
  const std::int64_t resume = in_.Offset();
  const std::int32_t total =
      static_cast<std::int32_t>(std::min<std::int64_t>(INT32_MAX, std::int64_t{scanner_.Puzzles()} + CountPuzzles(in_)));
  // A file that cannot be read through still gives its records; they then fail as they would alone.
  const bool failed = in_.Failed();
  in_.SeekTo(resume);
  if (failed) return;
  total_ = total;
  totalKnown_ = true;
}

bool RecordStream::SkipTo(std::int32_t Position) {
  if (Position < 1 || !in_.IsOpen()) return false;
  if (Position < next_) {
    if (!in_.IsRegular() || !in_.Rewind()) return false;
    scanner_.Restart();
    position_ = 0;
    next_ = 1;
  }
  for (; next_ < Position; ++next_)
    if (!scanner_.SkipRecord()) return false;
  return scanner_.HasRecord();
}

bool RecordStream::NextLines(RecordLines& rec) {
  if (!in_.IsOpen() || !scanner_.NextRecord(rec)) return false;
  rec.Opened = true;
  rec.Found = true;
  rec.Number = next_;
  const bool whole = wholeCount_ && in_.IsRegular();
  if (whole && !totalKnown_) CountTheRest();
  rec.ReadFailed = in_.Failed();
  rec.Count = whole ? total_ : scanner_.Puzzles();
  position_ = next_++;
  return true;
}

bool RecordStream::Next(ProgramState& s, std::string& Title, bool& Failed) {
  if (!NextLines(lines_)) return false;
  PutRecord(s, lines_, name_, Title, Failed);
  return true;
}

}  // namespace melnoka
