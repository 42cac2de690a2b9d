#include "puzzlefile/reader.h"

#include "puzzlefile/record_index.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_scanner.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/colours.h"
#include "core/play.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

std::int32_t CountHeaders(LineReader& in) {
  RecordScanner scanner(in);
  std::string_view header;
  while (scanner.NextHeader(header)) {
  }
  return scanner.Puzzles();
}

void EmptyBoard(ProgramState& s) {
  s.Board.Clear();
  s.Board.size = s.GridSize;
  s.SmallerSides.fill(0);
}

// The info line: grid size, sign count and (in the current form with exactly three fields) the
// given count. False when the size is not one the board can take.
bool ParseInfoLine(ProgramState& s, std::string_view line, std::int32_t& size) {
  const std::string trimmed = Trim(line);
  if (trimmed.find(' ') == std::string::npos) {
    size = 5;
    s.ConstraintTotal = ValWhole(trimmed);
    return true;
  }
  std::vector<std::string_view> fields;
  std::string_view rest(trimmed);
  for (;;) {
    const std::size_t blank = rest.find(' ');
    fields.push_back(rest.substr(0, blank));
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  if (!InfoSize(line, size)) return false;
  s.ConstraintTotal = ValWhole(fields[1]);
  if (fields.size() == 3) s.ClueTotal = ValWhole(fields[2]);
  return true;
}

}  // namespace

void SeekPuzzle(LineReader& in, std::int64_t K, std::int32_t& HeaderNumber, bool& Failed,
                std::int32_t* Counted) {
  RecordScanner scanner(in);
  std::int64_t passed = 0;
  std::string_view header;
  while (scanner.NextHeader(header)) {
    ++passed;
    if (Counted && CountsAsPuzzle(header) && *Counted < INT32_MAX) ++*Counted;
    HeaderNumber = RoundWhole(HeaderValue(header));
    if (K < 0 || passed > K) return;
  }
  Failed = true;
}

std::int32_t CountPuzzles(LineReader& in) { return CountHeaders(in); }

std::int32_t CountPuzzles(ProgramState& s, const std::string& FileName) {
  BusyPointer(s, true);
  std::int32_t count = 0;
  LineReader in;
  if (FileLength(FileName) > 0 && in.Open(FileName)) count = CountHeaders(in);
  BusyPointer(s, false);
  return count;
}

std::int32_t CountPositions(ProgramState& s, const std::string& FileName) {
  BusyPointer(s, true);
  std::int32_t count = 0;
  LineReader in;
  if (FileLength(FileName) > 0 && in.Open(FileName)) {
    RecordScanner scanner(in);
    std::string_view header;
    while (count < INT32_MAX && scanner.NextHeader(header)) ++count;
  }
  BusyPointer(s, false);
  return count;
}

void PutRecord(ProgramState& s, const RecordLines& rec, const std::string& FileName, std::string& Title,
               bool& Failed) {
  // The name may be the caller's own PuzzleFile, which this read replaces.
  const std::string file = FileName;
  Failed = false;
  if (rec.Opened) {
    s.Board.headerNumber = rec.HeaderNumber;
    s.Board.headerRead = true;
  }
  bool ok = rec.Opened && rec.Found && !rec.ReadFailed;
  std::string title;
  if (ok && rec.LineCount() >= 1) {
    title = FirstField(rec.Line(0));
  } else {
    ok = false;
  }
  if (ok && rec.LineCount() >= 2) {
    s.ClueTotal = -1;
    std::int32_t size = 0;
    // A size the board cannot take refuses the record before the board changes.
    ok = ParseInfoLine(s, rec.Line(1), size);
    if (ok) {
      s.GridSize = size;
      BuildBoard(s);
    }
  } else {
    ok = false;
  }
  const int L = s.LayoutSize;
  Puzzle& board = s.Board;
  board.Clear();
  board.size = s.GridSize;
  for (int r = 1; ok && r <= L; ++r) {
    // A record that ends before its last row was cut short.
    if (rec.LineCount() < static_cast<std::size_t>(r) + 2) {
      ok = false;
      break;
    }
    const std::string_view line = rec.Line(static_cast<std::size_t>(r) + 1);
    for (int c = 1; c <= L; ++c) {
      Place& p = board[board.At(r, c)];
      // The character after the puzzle half only separates the two halves.
      const std::size_t at = static_cast<std::size_t>(L + c);
      if (at < line.size()) p.solution = line[at] == 'V' ? 'v' : line[at];
      if (static_cast<std::size_t>(c) <= line.size()) PutRecordChar(p, KindAt(r, c), line[c - 1]);
    }
  }
  s.PuzzleCount = rec.Count;

  if (!ok) {
    Failed = true;
    Title.clear();
    s.Board.title.clear();
    EmptyBoard(s);
    s.SolutionShown = false;
    // The board that was played is gone, and no record took its place.
    s.PlayedPuzzle = {};
    ++s.BoardSerial;
    return;
  }

  s.PuzzleNow = rec.Number;
  s.port().ShowPosition(rec.Number);
  s.PuzzleFile = file;
  s.SolutionShown = false;
  s.port().ShowCount(s.PuzzleCount);
  Title = "#" + DecimalText(rec.HeaderNumber) + " " + title;
  s.port().ShowCaption(s.PuzzleFile);
  ApplyCellColours(s);
  if (s.ClueTotal == -1) {
    std::int32_t clues = 0;
    for (int i = 0; i <= s.LastCell; ++i)
      if (GivenDigitOf(board.places[static_cast<std::size_t>(i)]) > 0) ++clues;
    s.ClueTotal = clues;
  }
  board.title = title;
  board.signCount = s.ConstraintTotal;
  board.givenCount = s.ClueTotal;
  ClearUndoList(s);
  s.port().ShowPuzzleInfo(s.GridSize, s.ConstraintTotal, s.ClueTotal);
  s.PausedSolveRunning = false;
  StartPlaying(s, {s.PuzzleFile, s.PuzzleNow, BoardFingerprint(s)});
}

void ReadPuzzle(ProgramState& s, const std::string& FileName, std::int32_t Number, std::string& Title,
                bool& Failed) {
  BusyPointer(s, true);
  if (Number == -1) {
    // Only the board is emptied; the caller puts the pointer back.
    EmptyBoard(s);
    Failed = false;
    return;
  }
  // The file's index gives the count and the place of the record: one short read, however
  // large the file, once the index is built (in one pass) for the file as it is now.
  LineReader in;
  RecordLines rec;
  rec.Number = Number;
  const RecordIndex& index = s.PuzzleIndex;
  OpenIndexed(s.PuzzleIndex, FileName, in);
  rec.Opened = in.IsOpen();
  std::int32_t count = 0;
  if (rec.Opened && !in.Failed()) {
    count = index.Count;
    // A position below 1 stands for the first record.
    const std::uint64_t k = Number < 1 ? 0 : static_cast<std::uint64_t>(Number) - 1;
    RecordScanner scanner(in);
    if (k < index.Offsets.size()) {
      rec.Found = scanner.RecordAt(index.Offsets[k], rec);
    } else if (!index.Offsets.empty()) {
      // A position past the end still reports the number of the last header passed.
      scanner.HeaderAt(index.Offsets.back(), rec.HeaderNumber);
    }
  }
  rec.ReadFailed = in.Failed();
  rec.Count = count;
  in.Close();
  PutRecord(s, rec, FileName, Title, Failed);
  BusyPointer(s, false);
}

}  // namespace melnoka
