#include "core/colours.h"

#include <algorithm>
#include <string_view>

#include "core/text_file.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

// One colour line "r;g;b". A colour outside 0..255 is taken as the nearest of the two.
bool ParseColour(std::string_view line, Colour& colour) {
  int part[3];
  std::size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    if (start > line.size()) return false;
    const std::size_t stop = std::min(line.find(';', start), line.size());
    int v = ValWhole(line.substr(start, stop - start));
    part[k] = v < 0 ? 0 : (v > 255 ? 255 : v);
    start = stop + 1;
  }
  colour = RGB(part[0], part[1], part[2]);
  return true;
}

}  // namespace

void LoadColourScheme(ProgramState& s, const std::string& name, bool& ok) {
  ok = true;
  LineReader in;
  std::string_view line;
  bool found = false;
  if (in.Open(s.AppPath + "all.col")) {
    while (in.ReadLine(line)) {
      if (line == name) {
        found = true;
        break;
      }
    }
  }
  int loaded = 0;
  if (found) {
    for (; loaded < 13 && in.ReadLine(line); ++loaded) {
      Colour c;
      if (!ParseColour(line, c)) break;
      s.SchemeColours[loaded] = c;
    }
  }
  in.Close();
  if (loaded == 13) return;
  // The colours read so far stay; the rest of the window keeps what it had.
  s.port().MessageOk("Color Scheme: " + name + " not found");
  ok = false;
  s.ColourSchemeFile = "default.col";
}

std::vector<std::string> ReadSchemeNames(const std::string& schemeFile, bool& ok) {
  std::vector<std::string> names;
  LineReader in;
  ok = in.Open(schemeFile);
  std::string_view line;
  while (ok && in.ReadLine(line)) {
    const std::size_t at = line.find(".col");
    if (at != std::string_view::npos) names.emplace_back(line.substr(0, at));
  }
  if (in.Failed()) ok = false;
  return names;
}

void ApplyCellColours(ProgramState& s) {
  s.NumberCellColour = s.SchemeColours[2];
  for (int i = 0; i < kCellSlots; ++i) s.Cell[i].BackColor = s.SchemeColours[2];
  if (s.CellColourOn == kCellColourOn) s.NumberCellColour = s.SchemeColours[5];
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellKind[i] == 1) s.Cell[i].BackColor = s.NumberCellColour;
}

}  // namespace melnoka
