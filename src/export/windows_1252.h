// Texts for files that hold one byte per character in Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace melnoka {

// True when text is well-formed UTF-8 (plain ASCII is).
bool IsValidUtf8(std::string_view text);

// A text that is valid UTF-8 in Windows-1252, a character that has no form there becoming "?";
// any other text is taken to be Windows-1252 already and comes back as it is.
std::string ToWindows1252(std::string_view text);

// The first n characters of text, counted as ToWindows1252 counts them (a UTF-8 sequence is
// one character; in any other text each byte is one).
std::string FirstCharacters(std::string_view text, std::size_t n);

}  // namespace melnoka
