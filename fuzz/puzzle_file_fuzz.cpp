// Feeds arbitrary bytes to the puzzle file reader as a file, then does with each record what the
// program does with it: writes it back as a record, reads that again, and solves it twice (once
// quietly, once as the demonstration, stepping through every step). Any crash, sanitizer report or
// record that does not read back is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/board.h"
#include "core/user_port.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"
#include "solver/commands.h"

namespace {

using namespace melnoka;

// Answers every wait of the demonstration at once.
class SteppingPort : public SilentPort {
 public:
  explicit SteppingPort(ProgramState& s) : s_(s) {}
  void WaitForEvents() override { s_.ResumeSignal = true; }

 private:
  ProgramState& s_;
};

std::string TempName(const char* tag) {
  static const std::string dir = [] {
    const char* t = std::getenv("TMPDIR");
    return std::string(t && *t ? t : "/tmp");
  }();
  return dir + "/melnoka-fuzz-" + std::to_string(getpid()) + "-" + tag + ".fut";
}

bool WriteFile(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = TempName("in");
  const std::string again = TempName("again");
  if (!WriteFile(input, std::string(reinterpret_cast<const char*>(data), size))) return 0;

  ProgramState s;
  SteppingPort port(s);
  s.Port = &port;
  SetStartupValues(s);
  BuildBoard(s);
  const std::int32_t count = CountPuzzles(s, input);
  for (std::int32_t n = 0; n <= 3; ++n) {
    std::string title;
    bool failed = false;
    ReadPuzzle(s, input, n, title, failed);
    if (failed) continue;
    if (s.PuzzleCount != count) std::abort();

    // What the writer makes of the record must read back as the same puzzle (a title the file
    // cannot hold is refused by the writer, so it is left out of the comparison).
    const std::string title3 = TitleFitsFile(s.label3) ? s.label3 : std::string("t");
    const std::string record = PuzzleRecord(s, title3, 1);
    ProgramState t;
    t.Port = &port;
    SetStartupValues(t);
    BuildBoard(t);
    if (WriteFile(again, record)) {
      bool failedAgain = false;
      std::string titleAgain;
      ReadPuzzle(t, again, 1, titleAgain, failedAgain);
      if (failedAgain) std::abort();
      if (t.label3 != title3 || PuzzleRecord(t, t.label3, 1) != record) std::abort();
    }

    mnuautosol_Click(s);
    ReadPuzzle(s, input, n, title, failed);
    mnuautosolpause_Click(s);
    std::string message;
    CheckExtremeSigns(s, message);
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1) AllowedDigits(s, i);
  }
  std::remove(input.c_str());
  std::remove(again.c_str());
  return 0;
}
