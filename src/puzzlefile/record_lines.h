// The lines of one record position as they were read, apart from putting them on a board: the
// one reader of records behind both ReadPuzzle and the record stream.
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

// The number after the "#" of a header line.
double HeaderValue(std::string_view header);
// A header counts as a puzzle when the number after its "#" is greater than 0.
inline bool CountsAsPuzzle(std::string_view header) { return HeaderValue(header) > 0; }

// The row lines a record with this info line has; 0 when the board cannot take its size.
int RowsOfInfoLine(std::string_view info);

// Takes the lines after a header into rec from next (a function filling a string_view and
// returning false at the end of the input).
template <class NextLine>
void CaptureRecord(NextLine&& next, RecordLines& rec) {
  rec.ClearLines();
  std::string_view line;
  if (!next(line)) return;
  rec.AddLine(line);
  if (!next(line)) return;
  rec.AddLine(line);
  const int rows = RowsOfInfoLine(line);
  for (int r = 1; r <= rows; ++r) {
    if (!next(line) || (!line.empty() && line[0] == '#')) return;
    rec.AddLine(line);
  }
}

// Puts a record read from FileName on the board and the puzzle display, as ReadPuzzle does,
// with the same failures. The busy pointer is left to the caller.
void PutRecord(ProgramState& s, const RecordLines& rec, const std::string& FileName, std::string& Title,
               bool& Failed);

}  // namespace melnoka
