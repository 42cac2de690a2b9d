/*
 * Converts text to numbers and back without reporting errors: text with no number gives 0 and
 * oversized values are clamped. Val marks out the numeric prefix before strtod sees it, and
 * ValWhole passes its result through RoundWhole. Calls share only the locale object that Val
 * creates once and keeps.
 */
#include "core/text_value.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace melnoka {

double Val(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  // Blanks go before scanning, so "1 234" reads as 1234; a CR stays and ends the number.
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto digit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
  std::size_t end = 0;  // end of the longest number seen so far
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intStart = i;
  while (digit(i)) ++i;
  bool any = i > intStart;
  if (any) end = i;
  if (i < n && s[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fracStart = j;
    while (digit(j)) ++j;
    // Digits on one side of the point are enough: "5." and ".5" both count.
    if (j > fracStart || any) {
      any = true;
      end = j;
      i = j;
    }
  }
  if (!any) return 0.0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expStart = j;
    while (digit(j)) ++j;
    // An exponent without digits is left out, so "2e+" gives 2.
    if (j > expStart) end = j;
  }
  // Cutting here keeps strtod from reading forms such as hex: "0x10" gives 0.
  std::string number = s.substr(0, end);
  // A lone "." or "-." forms no number.
  if (number == "." || number == "-." || number == "+.") return 0.0;
  // The point is always ".", whatever locale the window toolkit has switched the process to.
  static const locale_t plain = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  char* stop = nullptr;
  double v = plain ? strtod_l(number.c_str(), &stop, plain) : std::strtod(number.c_str(), &stop);
  // "1e999" overflows to infinity and becomes the largest finite double.
  if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<double>::max()
                                       : -std::numeric_limits<double>::max();
  return v;
}

std::int32_t RoundWhole(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  // Clamping comes before the cast, which is undefined for values outside the 32-bit range.
  if (value <= lo) return std::numeric_limits<std::int32_t>::min();
  if (value >= hi) return std::numeric_limits<std::int32_t>::max();
  double r = std::nearbyint(value);  // the default rounding mode sends halves to even
  return static_cast<std::int32_t>(r);
}

std::int32_t ValWhole(std::string_view text) { return RoundWhole(Val(text)); }

std::string WithBlank(std::int64_t n) {
  std::string text(n < 0 ? "" : " ");
  text += std::to_string(n);
  return text;
}

std::string DecimalText(std::int64_t n) { return std::to_string(n); }

// Only spaces are stripped; tabs and line ends stay.
std::string Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace melnoka
