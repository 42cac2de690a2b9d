// The lines of one record position as the record scanner took them, apart from putting them on a
// board: what ReadPuzzle, the record stream and the whole-file solve put on their boards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"

namespace melnoka {

struct RecordLines {
  bool Opened = false;            // the file could be opened
  bool Found = false;             // its header was reached
  bool ReadFailed = false;        // reading the file failed
  std::int32_t Number = 0;        // the position asked for (PuzzleNow after a good read)
  std::int32_t HeaderNumber = 0;  // the number in the header, rounded
  std::int32_t Count = 0;         // the puzzle count the board reports

  // The title, info and row lines after the header, as far as the record goes: it ends at the
  // end of the file, at an info line whose size the board cannot take, or at a row line that is
  // a header (which is not kept).
  std::size_t LineCount() const { return ends_.size(); }
  std::string_view Line(std::size_t i) const {
    const std::size_t b = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(b, ends_[i] - b);
  }
  void ClearLines() {
    bytes_.clear();
    ends_.clear();
  }
  void AddLine(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
  }

 private:
  std::string bytes_;  // the lines one after another, so a record costs no allocation per line
  std::vector<std::size_t> ends_;
};

// Puts a record read from FileName on the board and the puzzle display, as ReadPuzzle does,
// with the same failures. The busy pointer is left to the caller.
void PutRecord(ProgramState& s, const RecordLines& rec, const std::string& FileName, std::string& Title,
               bool& Failed);

}  // namespace melnoka

// The scanner that takes these lines from a file, for the users of both.
#include "puzzlefile/record_scanner.h"
