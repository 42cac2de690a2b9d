// Feeds arbitrary bytes to the puzzle file reader as a file, then does with every record what
// the program does with it: writes it back as a record, reads that again, and solves it twice
// (once quietly, once as the demonstration, stepping through every step). The record stream,
// which walks the file once, must give every position exactly as ReadPuzzle does. Any crash,
// sanitizer report, difference or record that does not read back is a finding.
#include <array>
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

// What a read tells the window: the caption, the position box, the count and the information line.
class ShownPort : public fuzz::CountingPort {
 public:
  explicit ShownPort(ProgramState& s) : CountingPort(s) {}
  void ShowCaption(const std::string& text) override { caption = text; }
  void ShowPosition(std::int32_t n) override { position = n; }
  void ShowCount(std::int32_t n) override { count = n; }
  void ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) override {
    info = {size, signs, givens};
  }
  bool operator==(const ShownPort& o) const {
    return caption == o.caption && position == o.position && count == o.count && info == o.info;
  }
  std::string caption;
  std::int32_t position = -1, count = -1;
  std::array<std::int32_t, 3> info{-1, -1, -1};
};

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
  if (!(static_cast<const ShownPort&>(*a.Port) == static_cast<const ShownPort&>(*b.Port)))
    Finding("the record stream tells the window otherwise than ReadPuzzle");
  if (ra.failed != rb.failed) Finding("the record stream differs from ReadPuzzle in Failed");
  if (ra.title != rb.title) Finding("the record stream differs from ReadPuzzle in Title");
  MELNOKA_SAME(GridSize);
  MELNOKA_SAME(LayoutSize);
  MELNOKA_SAME(LastCell);
  MELNOKA_SAME(LayoutBuiltFor);
  MELNOKA_SAME(CellKind);
  MELNOKA_SAME(Board.places);
  MELNOKA_SAME(Board.size);
  MELNOKA_SAME(Board.title);
  MELNOKA_SAME(Board.headerNumber);
  MELNOKA_SAME(Board.headerRead);
  MELNOKA_SAME(Board.signCount);
  MELNOKA_SAME(Board.givenCount);
  MELNOKA_SAME(SmallerSides);
  MELNOKA_SAME(PuzzleFile);
  MELNOKA_SAME(PuzzleCount);
  MELNOKA_SAME(PuzzleNow);
  MELNOKA_SAME(ConstraintTotal);
  MELNOKA_SAME(ClueTotal);
  MELNOKA_SAME(PlayedPuzzle.File);
  MELNOKA_SAME(PlayedPuzzle.Position);
  MELNOKA_SAME(PlayedPuzzle.Fingerprint);
  MELNOKA_SAME(BoardSerial);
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
  const std::string title = TitleFitsFile(s.Board.title) ? s.Board.title : std::string("t");
  const std::string record = PuzzleRecord(s, title, 1);
  if (!fuzz::WriteFile(again, record)) return;
  bool failed = false;
  std::string readTitle;
  ReadPuzzle(t, again, 1, readTitle, failed);
  if (failed) Finding("a written record does not read back");
  if (t.Board.title != title) Finding("a written title reads back as another");
  if (PuzzleRecord(t, t.Board.title, 1) != record) Finding("a written record reads back as another puzzle");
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
  ShownPort port(s), portQ(q), portT(t);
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
    ShownPort portA(a), portB(b);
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
