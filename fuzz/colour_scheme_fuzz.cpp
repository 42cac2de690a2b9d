// Feeds arbitrary bytes to the colour-scheme reading: the first line names the scheme in the
// configuration, the rest is the scheme list file "all.col". Starts the program on it, picks
// entries in the chooser, switches the cell colour option, and leaves through Exit's
// configuration write; the next start must come back with the chosen scheme and its colours.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/colours.h"
#include "core/config.h"
#include "edit/scheme_chooser.h"
#include "fuzz_support.h"
#include "puzzlefile/startup.h"

namespace {

using namespace melnoka;
using fuzz::Finding;

constexpr std::size_t kMaxInput = 4096;
constexpr std::size_t kMaxChoices = 8;

// Counts only the scheme's own complaint; the other messages of start-up do not matter here.
class SchemePort : public SilentPort {
 public:
  void MessageOk(const std::string& text) override {
    if (text.rfind("Color Scheme: ", 0) == 0) ++notFound;
  }
  int notFound = 0;
};

// The lines of a file as the line reader gives them.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

// Whether the scheme list holds a whole block for the name: its header line, then thirteen
// lines of three fields.
bool SchemeIsWhole(const std::vector<std::string_view>& lines, const std::string& name) {
  const auto header = std::find(lines.begin(), lines.end(), std::string_view(name));
  if (header == lines.end() || lines.end() - header < 14) return false;
  return std::all_of(header + 1, header + 14, [](std::string_view l) { return std::count(l.begin(), l.end(), ';') >= 2; });
}

void CheckColours(const ProgramState& s) {
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.Highlights[static_cast<std::size_t>(i)] != Highlight::None) Finding("a cell is still highlighted");
  const Colour number = s.CellColourOn == kCellColourOn ? s.SchemeColours[5] : s.SchemeColours[2];
  if (s.NumberCellColour != number) Finding("number cells do not follow the cell colour option");
}

std::array<Colour, 13> Loaded(const ProgramState& s) {
  std::array<Colour, 13> c{};
  std::copy_n(s.SchemeColours.begin(), 13, c.begin());
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = bytes.find('\n');
  const std::string_view configured = bytes.substr(0, lf);
  const std::string_view list = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf + 1);
  const std::string& dir = fuzz::ScratchFolder();
  const std::string config =
      "12-17-2026 15:33:07\r\n" + std::string(configured) + "\r\n 0 \r\n" + dir + "none.fut\r\n 4000\r\n";
  if (!fuzz::WriteFile(dir + "Melnoka.cfg", config) || !fuzz::WriteFile(dir + "all.col", list)) return 0;
  const std::vector<std::string_view> lines = Lines(list);

  // Start-up: the configured scheme, then the chooser's entries.
  ProgramState s;
  SchemePort port;
  s.Port = &port;
  s.AppPath = dir;
  StartUp(s);
  {
    ProgramState read;
    read.Port = &port;
    read.AppPath = dir;
    ReadConfig(read);
    const bool whole = SchemeIsWhole(lines, read.ColourSchemeFile);
    if (whole != (port.notFound == 0)) Finding("start-up loads a scheme that is not whole, or misses a whole one");
    if (!whole && s.ColourSchemeFile != "default.col") Finding("a scheme not found is still remembered");
  }
  CheckColours(s);
  std::vector<std::string> names;
  for (std::string_view line : lines)
    if (const std::size_t at = line.find(".col"); at != std::string_view::npos) names.emplace_back(line.substr(0, at));
  if (SchemeChooserEntries(s).names != names) Finding("the chooser's entries are not the scheme list's headers");

  // The chooser: every pick loads exactly when its block is whole, and is remembered either way.
  std::string kept;
  std::array<Colour, 13> keptColours{};
  for (std::size_t k = 0; k < names.size() && k < kMaxChoices; ++k) {
    const std::string& entry = names[k];
    const int before = port.notFound;
    ChooseScheme(s, entry);
    const bool whole = SchemeIsWhole(lines, entry + ".col");
    if (whole != (port.notFound == before)) Finding("the chooser loads a scheme that is not whole, or misses a whole one");
    if (s.ColourSchemeFile != entry + ".col") Finding("the chosen scheme is not remembered");
    CheckColours(s);
    ToggleCellColour(s);
    CheckColours(s);
    if (whole) {
      kept = entry;
      keptColours = Loaded(s);
    }
  }

  // Exit writes the configuration; the next start comes back with the same scheme and colours.
  if (kept.empty()) return 0;
  ChooseScheme(s, kept);
  WriteConfig(s);
  ProgramState next;
  SchemePort nextPort;
  next.Port = &nextPort;
  next.AppPath = dir;
  StartUp(next);
  if (next.ColourSchemeFile != s.ColourSchemeFile) Finding("the chosen scheme does not come back after Exit");
  if (nextPort.notFound != 0 || Loaded(next) != keptColours) Finding("the next start does not load the chosen colours");
  if (next.CellColourOn != s.CellColourOn) Finding("the cell colour option does not come back after Exit");
  return 0;
}
