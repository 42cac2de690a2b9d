/*
 * Turns the text lines of a record into the places of a Puzzle. The size and the number of rows
 * are settled before p is touched, so a refused record leaves p as it was.
 */
#include "puzzlefile/record_puzzle.h"

#include "puzzlefile/record_scanner.h"

namespace melnoka {

bool PuzzleFromLines(std::string_view info, const std::string_view* rows, int rowCount, Puzzle& p) {
  std::int32_t size = 0;
  if (!InfoSize(info, size)) return false;
  const int L = 2 * size - 1;
  if (rowCount < L) return false;
  p.size = size;
  p.Clear();
  for (int r = 1; r <= L; ++r) {
    const std::string_view line = rows[r - 1];
    for (int c = 1; c <= L; ++c) {
      Place& place = p[p.At(r, c)];
      // The character after the puzzle half only separates the two halves.
      const std::size_t at = static_cast<std::size_t>(L + c);
      // Size 5 gives L = 9, so column 1 has its puzzle character at index 0 and its solution at
      // index 10. Columns a short line does not reach stay as Clear left them.
      if (at < line.size()) place.solution = line[at] == 'V' ? 'v' : line[at];
      if (static_cast<std::size_t>(c) <= line.size()) PutRecordChar(place, KindAt(r, c), line[c - 1]);
    }
  }
  return true;
}

bool PuzzleFromRecord(const RecordLines& rec, Puzzle& p) {
  if (!rec.Opened || !rec.Found || rec.ReadFailed || rec.LineCount() < 2) return false;
  std::string_view rows[17];
  int count = 0;
  for (std::size_t i = 2; i < rec.LineCount() && count < 17; ++i) rows[count++] = rec.Line(i);
  return PuzzleFromLines(rec.Line(1), rows, count, p);
}

}  // namespace melnoka
