/*
 * Turns fields into text that is safe between tabs on one line, and takes such lines apart again.
 * Text is split first and each field unescaped afterwards; the other way round, an escaped tab
 * would count as a separator.
 */
#include "edit/store_line.h"

#include <cstdlib>

namespace melnoka {

std::string EscapedField(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// An unknown escape yields the character after the backslash, which is also how a doubled
// backslash becomes one. A lone backslash at the end is kept.
std::string UnescapedField(std::string_view t) {
  std::string out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k] != '\\' || k + 1 == t.size()) {
      out += t[k];
      continue;
    }
    const char c = t[++k];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// The parts are views into t, so its characters must outlive them. An empty text gives one empty
// part.
std::vector<std::string_view> SplitFields(std::string_view t, char by) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = t.find(by);
    parts.push_back(t.substr(0, at));
    if (at == std::string_view::npos) return parts;
    t.remove_prefix(at + 1);
  }
}

std::vector<std::string_view> StoreLines(std::string_view text) {
  std::vector<std::string_view> lines = SplitFields(text, '\n');
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  return lines;
}

bool WholeField(std::string_view t, long long& v, int base) {
  // strtoull would itself accept a sign or leading space, turning "-1" into a huge number.
  if (t.empty() || t.size() > 20 || t[0] == '-' || t[0] == '+' || t[0] == ' ') return false;
  const std::string text(t);
  char* end = nullptr;
  v = static_cast<long long>(std::strtoull(text.c_str(), &end, base));
  return end && *end == '\0';
}

}  // namespace melnoka
