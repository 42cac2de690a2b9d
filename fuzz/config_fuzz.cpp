// Feeds arbitrary bytes to the configuration reader as "Melnoka.cfg", then writes the settings
// back and reads them again: what the writer writes must come back as it was written, both for
// the settings as read and for settings taken raw from the input's lines (any scheme name or
// puzzle file name without a line break). A file that cannot be read must be replaced by one
// that reads without complaint.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/config.h"
#include "core/text_value.h"
#include "fuzz_support.h"

namespace {

using namespace melnoka;
using fuzz::Finding;

constexpr std::size_t kMaxInput = 4096;

struct Settings {
  std::string scheme, puzzleFile;
  std::int32_t cellColour = 0, interval = 0;
  bool operator==(const Settings&) const = default;
};

Settings Of(const ProgramState& s) { return {s.ColourSchemeFile, s.PuzzleFile, s.CellColourOn, s.PauseIntervalMs}; }

void Fresh(ProgramState& s, UserPort& port) {
  SetStartupValues(s);
  s.Port = &port;
  s.AppPath = fuzz::ScratchFolder();
}

// Writes the settings through WriteConfig and reads them back into a new state.
Settings RoundTrip(const Settings& written) {
  ProgramState s;
  fuzz::CountingPort port(s);
  Fresh(s, port);
  s.ColourSchemeFile = written.scheme;
  s.PuzzleFile = written.puzzleFile;
  s.CellColourOn = written.cellColour;
  s.PauseIntervalMs = written.interval;
  WriteConfig(s);
  if (port.messages != 0) Finding("the configuration could not be written");
  ProgramState t;
  fuzz::CountingPort again(t);
  Fresh(t, again);
  ReadConfig(t);
  if (again.messages != 0) Finding("a written configuration does not read");
  return Of(t);
}

// The next line of the input, without its line end; empty once the input is used up.
std::string_view TakeLine(std::string_view& rest) {
  const std::size_t lf = rest.find('\n');
  const std::string_view line = rest.substr(0, lf);
  rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string cfg = fuzz::ScratchFolder() + "Melnoka.cfg";
  if (!fuzz::WriteFile(cfg, bytes)) return 0;

  ProgramState s;
  fuzz::CountingPort port(s);
  Fresh(s, port);
  ReadConfig(s);
  if (s.PauseIntervalMs < 10 || s.PauseIntervalMs > 20000) Finding("a pause interval outside 10..20000");
  if (port.messages != 0) {
    // The file was made afresh: it reads now, with the defaults.
    ProgramState t;
    fuzz::CountingPort again(t);
    Fresh(t, again);
    ReadConfig(t);
    const Settings defaults{"default.col", t.AppPath + "puzzles.fut", kCellColourOff, 4000};
    if (again.messages != 0 || Of(t) != defaults) Finding("the fresh configuration does not read as the defaults");
  } else if (RoundTrip(Of(s)) != Of(s)) {
    Finding("the settings as read do not come back as written");
  }

  // Names as the chooser and the file picker may make them: anything but a line break.
  std::string_view rest = bytes;
  Settings raw;
  raw.scheme = std::string(TakeLine(rest));
  raw.puzzleFile = std::string(TakeLine(rest));
  raw.cellColour = ValWhole(TakeLine(rest));
  raw.interval = ValWhole(TakeLine(rest));
  Settings expected = raw;
  if (expected.interval < 10 || expected.interval > 20000) expected.interval = 4000;
  const Settings back = RoundTrip(raw);
  if (back != expected) Finding("settings written do not come back as written");
  return 0;
}
