/*
 * Reads colour schemes from all.col and picks text colours that stand out on a cell.
 * LoadColourScheme looks for the line equal to the scheme's name and takes the thirteen colour
 * lines after it into SchemeColours. ApplyCellColours and PlayerColourOn draw on those entries, so
 * a scheme has to be loaded before them.
 */
#include "core/colours.h"

#include <algorithm>
#include <cmath>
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
    // "10;20" fails here on the third pass, with start 6 past size 5; "10;20;" goes on with an
    // empty third part.
    if (start > line.size()) return false;
    const std::size_t stop = std::min(line.find(';', start), line.size());
    int v = ValWhole(line.substr(start, stop - start));
    part[k] = v < 0 ? 0 : (v > 255 ? 255 : v);
    start = stop + 1;
  }
  colour = RGB(part[0], part[1], part[2]);
  return true;
}

// Brightness as the window's text rule weighs it, 0..1.
double Brightness(Colour c) { return (0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c)) / 255.0; }

// The WCAG formula: each channel is made linear before it is weighted, giving 0 for black and 1
// for white.
double RelativeLuminance(Colour c) {
  auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
}

double Saturation(Colour c) {
  const int high = std::max({RedOf(c), GreenOf(c), BlueOf(c)});
  const int low = std::min({RedOf(c), GreenOf(c), BlueOf(c)});
  // Black would divide by zero, so it counts as grey.
  return high == 0 ? 0.0 : double(high - low) / high;
}

double Distance(Colour a, Colour b) {
  const double r = RedOf(a) - RedOf(b), g = GreenOf(a) - GreenOf(b), bl = BlueOf(a) - BlueOf(b);
  return std::sqrt(r * r + g * g + bl * bl);
}

}  // namespace

double ContrastRatio(Colour a, Colour b) {
  double x = RelativeLuminance(a), y = RelativeLuminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter.
  if (x < y) std::swap(x, y);
  return (x + 0.05) / (y + 0.05);
}

// RGB(150, 50, 50) has brightness 0.31 and so gets the near white text.
Colour GivenTextColour(Colour back) { return Brightness(back) < 0.45 ? RGB(240, 240, 240) : RGB(0, 0, 0); }

Colour PlayerColourOn(const ProgramState& s, Colour back) {
  // The givens are black or near white: a clearly coloured text stands apart from them.
  const Colour given = GivenTextColour(back);
  auto fits = [&](Colour c) {
    return Saturation(c) >= 0.45 && ContrastRatio(c, back) >= 4.5 && Distance(c, given) >= 80;
  };
  if (fits(s.SchemeColours[1])) return s.SchemeColours[1];
  static const Colour onLight[] = {RGB(0, 90, 200), RGB(170, 40, 40), RGB(0, 110, 60)};
  static const Colour onDark[] = {RGB(130, 200, 255), RGB(255, 210, 80), RGB(255, 255, 120)};
  const bool dark = given != RGB(0, 0, 0);
  Colour best = dark ? onDark[0] : onLight[0];
  // The first colour that fits wins; best is used only when none does, and is then the one with
  // the most contrast. Both lists need the same length, or the conditional has no common array
  // type.
  for (Colour c : dark ? onDark : onLight) {
    if (fits(c)) return c;
    if (ContrastRatio(c, back) > ContrastRatio(best, back)) best = c;
  }
  return best;
}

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
    // The count is tested before the read, so no line past the thirteenth is taken.
    for (; loaded < 13 && in.ReadLine(line); ++loaded) {
      Colour c;
      if (!ParseColour(line, c)) break;
      s.SchemeColours[loaded] = c;
    }
  }
  in.Close();
  // One test covers a file that did not open, a missing name, a short block and a bad colour line.
  if (loaded == 13) return;
  // The colours read so far stay; the rest of the window keeps what it had.
  s.port().MessageOk(MELNOKA_TEXT("Colours", "Color Scheme: %1 not found").Arg(name));
  ok = false;
  // Only the name changes; this call does not load that scheme's colours.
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
  // A read error clears ok, but the names read up to then are still returned.
  if (in.Failed()) ok = false;
  return names;
}

SchemeEntries SchemeChooserEntries(const ProgramState& s) {
  SchemeEntries entries;
  bool ok = false;
  entries.names = ReadSchemeNames(s.AppPath + "all.col", ok);
  const std::size_t dot = s.ColourSchemeFile.find('.');
  if (dot != std::string::npos) entries.choice = s.ColourSchemeFile.substr(0, dot);
  return entries;
}

void ApplyCellColours(ProgramState& s) {
  s.NumberCellColour = s.SchemeColours[2];
  // Any option value other than kCellColourOn leaves entry 2 in use.
  if (s.CellColourOn == kCellColourOn) s.NumberCellColour = s.SchemeColours[5];
  // Every cell takes the colour again: what was marked on the board is no longer.
  s.Highlights.fill(Highlight::None);
}

}  // namespace melnoka
