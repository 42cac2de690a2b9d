// Walking a puzzle file once, record position by record position, with each board exactly as
// ReadPuzzle gives it for that position: the way to work through a whole file.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "core/text_file.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_scanner.h"

namespace melnoka {

// What the boards of a stream report as the puzzle count.
enum class StreamCount {
  WholeFile,  // that of the whole file where the file can be read again (see Next)
  SoFar,      // the headers read so far, as on a pipe: for work that never shows the count
};

class RecordStream {
 public:
  // A regular file or a pipe. False when it cannot be opened or is neither.
  bool Open(const std::string& FileName, StreamCount Count = StreamCount::WholeFile);
  // Standard input (a regular file or a pipe); Name stands for it on the boards.
  bool OpenStandardInput(const std::string& Name, StreamCount Count = StreamCount::WholeFile);

  // The next Next() reads this record position (1-based); false when the file ends first.
  // Going back to an earlier position reads a regular file again from its start; a pipe
  // cannot go back.
  bool SkipTo(std::int32_t Position);

  // Reads the next record position onto s exactly as ReadPuzzle(s, FileName, position, Title,
  // Failed) would (same cell texts, given values, solutions, labels, title, header number,
  // counts and failures); false, with s untouched, once no record position is left.
  //
  // The puzzle count is that of the whole file on a regular file: the headers passed on the way
  // to the first record read are counted then, the rest of the file after it, once, so reading
  // one record reads the file once. A pipe is read only once, so there the count is that of the
  // headers read so far, up to the end of this record: the same on the last record, smaller
  // before.
  bool Next(ProgramState& s, std::string& Title, bool& Failed);

  // The same in two halves, for work spread over threads: the lines of the next position are
  // taken here, and PutRecord(s, rec, FileName(), ...) puts them on a board anywhere later.
  bool NextLines(RecordLines& rec);

  std::int32_t Position() const { return position_; }  // the position last read
  const std::string& FileName() const { return name_; }
  bool CountsWholeFile() const { return in_.IsRegular(); }

 private:
  bool Start(StreamCount Count);
  void CountTheRest();  // total_ from the headers passed and those after the reader's place

  LineReader in_;
  RecordScanner scanner_{in_};
  std::string name_;
  bool stdin_ = false;
  bool wholeCount_ = true;
  bool totalKnown_ = false;
  std::int32_t total_ = 0;  // positive headers of a regular file, once totalKnown_
  std::int32_t position_ = 0, next_ = 1;
  RecordLines lines_;  // Next's own, kept for its room
};

}  // namespace melnoka
