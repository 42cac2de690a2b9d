// Feeds arbitrary bytes to the puzzle file reader as a file, then does with every record what
// the program does with it: writes it back as a record, reads that again, and solves it twice
// (once quietly, once as the demonstration, stepping through every step). The record stream,
// which walks the file once, must give every position exactly as ReadPuzzle does. Any crash,
// sanitizer report, difference or record that does not read back is a finding.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/board.h"
#include "fuzz_support.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"
#include "solver/commands.h"
#include "solver/demonstration.h"

namespace {

using namespace melnoka;
using fuzz::Finding;

// Every position is read from the start of the file, so the work grows with the square of the
// size; inputs beyond this are left to the fuzzer's other inputs.
constexpr std::size_t kMaxInput = 4096;

// Record positions: one per line that starts with "#", whatever its number.
std::int32_t HeaderLines(std::string_view bytes) {
  std::int32_t n = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at)
    if (bytes[at] == '#' && (at == 0 || bytes[at - 1] == '\n')) ++n;
  return n;
}

void Fresh(ProgramState& s, UserPort& port) {
  s.Port = &port;
  SetStartupValues(s);
  BuildBoard(s);
}

// Everything a read of a record puts on the board and the display, and what it answers.
struct ReadResult {
  std::string title;
  bool failed = false;
};

#define MELNOKA_SAME(field) \
  if (a.field != b.field) Finding("the record stream differs from ReadPuzzle in " #field)

void CheckSameRead(const ProgramState& a, const ReadResult& ra, const ProgramState& b, const ReadResult& rb) {
  if (ra.failed != rb.failed) Finding("the record stream differs from ReadPuzzle in Failed");
  if (ra.title != rb.title) Finding("the record stream differs from ReadPuzzle in Title");
  MELNOKA_SAME(GridSize);
  MELNOKA_SAME(LayoutSize);
  MELNOKA_SAME(LastCell);
  MELNOKA_SAME(LayoutBuiltFor);
  MELNOKA_SAME(CellKind);
  MELNOKA_SAME(Board.places);
  MELNOKA_SAME(SmallerNeighbours);
  MELNOKA_SAME(PuzzleFile);
  MELNOKA_SAME(PuzzleCount);
  MELNOKA_SAME(PuzzleNow);
  MELNOKA_SAME(ConstraintTotal);
  MELNOKA_SAME(ClueTotal);
  MELNOKA_SAME(TitleText);
  MELNOKA_SAME(PuzzleNumberText);
  MELNOKA_SAME(CountText);
  MELNOKA_SAME(HeaderNumberText);
  MELNOKA_SAME(PuzInfo);
  MELNOKA_SAME(WindowCaption);
  MELNOKA_SAME(SolutionShown);
  MELNOKA_SAME(NumberCellColour);
  MELNOKA_SAME(Edits);
  MELNOKA_SAME(PausedSolveRunning);
  MELNOKA_SAME(Highlights);
}

#undef MELNOKA_SAME

// What the writer makes of the record must read back as the same puzzle (a title the file
// cannot hold is refused by the writer, so another one stands in for it).
void CheckWrittenBack(const ProgramState& s, ProgramState& t, const std::string& again) {
  const std::string title = TitleFitsFile(s.TitleText) ? s.TitleText : std::string("t");
  const std::string record = PuzzleRecord(s, title, 1);
  if (!fuzz::WriteFile(again, record)) return;
  bool failed = false;
  std::string readTitle;
  ReadPuzzle(t, again, 1, readTitle, failed);
  if (failed) Finding("a written record does not read back");
  if (t.TitleText != title) Finding("a written title reads back as another");
  if (PuzzleRecord(t, t.TitleText, 1) != record) Finding("a written record reads back as another puzzle");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string input = fuzz::ScratchFolder() + "in.fut";
  const std::string again = fuzz::ScratchFolder() + "again.fut";
  if (!fuzz::WriteFile(input, bytes)) return 0;

  // s is read position by position, q is fed by the stream; t rereads what the writer made.
  ProgramState s, q, t;
  fuzz::CountingPort port(s), portQ(q), portT(t);
  Fresh(s, port);
  Fresh(q, portQ);
  Fresh(t, portT);
  RecordStream stream;
  if (!stream.Open(input)) Finding("the record stream does not open a regular file");
  const std::int32_t count = CountPuzzles(s, input);
  const std::int32_t positions = HeaderLines(bytes);
  for (std::int32_t n = 1; n <= positions + 1; ++n) {
    ReadResult read, streamed;
    ReadPuzzle(s, input, n, read.title, read.failed);
    if (s.PuzzleCount != count) Finding("a read counts the puzzles otherwise than CountPuzzles");
    if (n > positions) {
      if (!read.failed) Finding("a position past the last header reads");
      if (stream.Next(q, streamed.title, streamed.failed)) Finding("the record stream goes past the last header");
      break;
    }
    if (!stream.Next(q, streamed.title, streamed.failed)) Finding("the record stream ends before the last header");
    CheckSameRead(s, read, q, streamed);
    if (read.failed) continue;
    CheckWrittenBack(s, t, again);

    // Both solves start from the record as read; s itself stays as read for the next position.
    ProgramState quiet = s, shown = s;
    fuzz::CountingPort portQuiet(quiet), portShown(shown);
    quiet.Port = &portQuiet;
    shown.Port = &portShown;
    SolveAtOnce(quiet);
    // The demonstration played to its end without waiting.
    Demonstration demonstration;
    demonstration.Start(shown);
    while (demonstration.Running()) demonstration.Next(shown);
    std::string message;
    CheckExtremeSigns(shown, message);
    for (int i = 0; i <= shown.LastCell; ++i)
      if (shown.CellKind[i] == 1) AllowedDigits(shown, i);
  }

  // Going back: the stream starts again and gives a position as a fresh read does.
  if (positions > 0) {
    const std::int32_t k = 1 + static_cast<std::int32_t>(size % static_cast<std::size_t>(positions));
    ProgramState a, b;
    fuzz::CountingPort portA(a), portB(b);
    Fresh(a, portA);
    Fresh(b, portB);
    ReadResult read, streamed;
    ReadPuzzle(a, input, k, read.title, read.failed);
    if (!stream.SkipTo(k) || !stream.Next(b, streamed.title, streamed.failed))
      Finding("the record stream cannot go back to a position");
    CheckSameRead(a, read, b, streamed);
  }
  return 0;
}
