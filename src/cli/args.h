// The one way melnoka-cli reads the numbers and ranges in its arguments and reports the
// arguments it refuses, so every command takes and refuses the same things; and the check that
// what a command printed really reached standard output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace melnoka::cli {

// A whole number is written in decimal digits only: no sign, blank, point or exponent ("1.5",
// "1e1", "+5", "-5" and " 5" are refused alike); leading zeros are allowed. False when the text
// is not one or its value lies outside lo..hi (a value too large for 64 bits is outside).
bool ParseWholeNumber(std::string_view text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& n);
bool ParseWholeNumber(std::string_view text, std::int32_t lo, std::int32_t hi, std::int32_t& n);

// A record position: a whole number from 1 to 2147483647.
constexpr std::int32_t kLastPosition = 2147483647;
bool ParsePosition(std::string_view text, std::int32_t& n);

// "A" or "A-B": record positions with A no greater than B.
bool ParseRange(std::string_view text, std::int32_t& first, std::int32_t& last);

// Why an argument is refused, naming it and giving what it was:
// "--count must be a whole number from 1 to 2147483647, not '1.5'".
std::string NumberRefused(std::string_view name, std::string_view text, std::uint64_t lo, std::uint64_t hi);
std::string PositionRefused(std::string_view name, std::string_view text);
std::string RangeRefused(std::string_view text);

// Says on standard error "melnoka-cli COMMAND: WHY" and then the usage; returns 2, the status of
// bad arguments.
int ArgumentError(std::string_view command, const std::string& why, const char* usage);

// A write that failed, as the program's message with the reason on the next line (errno).
void ReportWriteFailure(const std::string& message, int error);

// Flushes standard output. False when anything printed did not get there (a full disk, a
// closed pipe): then said once, with the reason, on standard error.
bool OutputWritten(std::string_view command);

}  // namespace melnoka::cli
