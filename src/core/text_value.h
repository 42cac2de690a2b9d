// Turning texts into numbers and numbers into texts, the same way everywhere: file fields,
// text boxes and captions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace melnoka {

// The numeric value of a text: blanks, tabs and line feeds anywhere are ignored; the longest
// leading decimal number (sign, digits, point and digits, exponent) gives the value; 0 otherwise.
double Val(std::string_view text);

// A value rounded to a whole number, halves to the even neighbour, clamped to 32 bits.
std::int32_t RoundWhole(double value);

// RoundWhole(Val(text)).
std::int32_t ValWhole(std::string_view text);

// The value of one character taken as a decimal digit; 0 for anything else.
inline int DigitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

// "with one leading blank": " 12", " 0", "-3".
std::string WithBlank(std::int64_t n);

// "as decimal text": "12", "0", "-3".
std::string DecimalText(std::int64_t n);

// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

}  // namespace melnoka
