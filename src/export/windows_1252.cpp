#include "export/windows_1252.h"

#include <cstdint>

namespace melnoka {

namespace {

// The characters Windows-1252 puts at 0x80..0x9F. The five places it leaves open keep the
// control characters of the same codes, as the window reads them.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteFor(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c) return static_cast<char>(0x80 + k);
  return '?';
}

// The length of the UTF-8 sequence starting at text[i], or 0 when none starts there.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& code) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t more = 0;
  if (c < 0x80) {
    code = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    more = 1;
    code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    more = 2;
    code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    more = 3;
    code = c & 0x07;
  } else {
    return 0;
  }
  if (i + more >= text.size()) return 0;
  for (std::size_t k = 1; k <= more; ++k) {
    const unsigned char d = static_cast<unsigned char>(text[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    code = (code << 6) | (d & 0x3F);
  }
  // Overlong forms, surrogates and codes beyond U+10FFFF are not UTF-8.
  if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
      code > 0x10FFFF)
    return 0;
  return more + 1;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i, code);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string ToWindows1252(std::string_view text) {
  if (!IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i, code);
    out += ByteFor(code);
    i += n;
  }
  return out;
}

std::string FirstCharacters(std::string_view text, std::size_t n) {
  if (!IsValidUtf8(text)) return std::string(text.substr(0, n));
  std::size_t i = 0;
  char32_t code = 0;
  for (std::size_t k = 0; k < n && i < text.size(); ++k) i += SequenceAt(text, i, code);
  return std::string(text.substr(0, i));
}

}  // namespace melnoka
