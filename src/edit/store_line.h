// One line of the program's own store files (progress, statistics): fields between tabs, a
// file name in them escaped so that it stays on its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace melnoka {

// Backslash, tab and line ends escaped ("\\", "\t", "\n", "\r"), and back.
std::string EscapedField(const std::string& text);
std::string UnescapedField(std::string_view text);

// The parts of a text between the separators (one part more than separators).
std::vector<std::string_view> SplitFields(std::string_view text, char by);

// The lines of a store's text, a CR before each line end dropped.
std::vector<std::string_view> StoreLines(std::string_view text);

// A whole number of at most 20 characters in the base, and nothing else; false otherwise.
bool WholeField(std::string_view text, long long& value, int base = 10);

}  // namespace melnoka
