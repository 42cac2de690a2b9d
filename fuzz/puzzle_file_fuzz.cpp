// Feeds arbitrary bytes to the puzzle file reader as a file, then does with every record what
// the program does with it: writes it back as a record, reads that again, and solves it twice
// (once quietly, once as the demonstration, stepping through every step). Any crash, sanitizer
// report or record that does not read back is a finding.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/board.h"
#include "fuzz_support.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"
#include "solver/commands.h"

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

// What the writer makes of the record must read back as the same puzzle (a title the file
// cannot hold is refused by the writer, so another one stands in for it).
void CheckWrittenBack(const ProgramState& s, ProgramState& t, const std::string& again) {
  const std::string title = TitleFitsFile(s.label3) ? s.label3 : std::string("t");
  const std::string record = PuzzleRecord(s, title, 1);
  if (!fuzz::WriteFile(again, record)) return;
  bool failed = false;
  std::string readTitle;
  ReadPuzzle(t, again, 1, readTitle, failed);
  if (failed) Finding("a written record does not read back");
  if (t.label3 != title) Finding("a written title reads back as another");
  if (PuzzleRecord(t, t.label3, 1) != record) Finding("a written record reads back as another puzzle");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string input = fuzz::ScratchFolder() + "in.fut";
  const std::string again = fuzz::ScratchFolder() + "again.fut";
  if (!fuzz::WriteFile(input, bytes)) return 0;

  ProgramState s, t;
  fuzz::CountingPort port(s), portT(t);
  Fresh(s, port);
  Fresh(t, portT);
  const std::int32_t count = CountPuzzles(s, input);
  const std::int32_t positions = HeaderLines(bytes);
  for (std::int32_t n = 1; n <= positions + 1; ++n) {
    std::string title;
    bool failed = false;
    ReadPuzzle(s, input, n, title, failed);
    if (s.PuzzleCount != count) Finding("a read counts the puzzles otherwise than CountPuzzles");
    if (n > positions && !failed) Finding("a position past the last header reads");
    if (failed) continue;
    CheckWrittenBack(s, t, again);

    // The demonstration starts from the record as read, as the quiet solve does.
    ProgramState shown = s;
    fuzz::CountingPort portShown(shown);
    shown.Port = &portShown;
    mnuautosol_Click(s);
    mnuautosolpause_Click(shown);
    std::string message;
    CheckExtremeSigns(shown, message);
    for (int i = 0; i <= shown.LastCell; ++i)
      if (shown.CellKind[i] == 1) AllowedDigits(shown, i);
  }
  return 0;
}
