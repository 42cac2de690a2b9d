// The one way melnoka-cli reads the numbers and ranges in its arguments and reports the
// arguments it refuses, so every command takes and refuses the same things; and the check that
// what a command printed really reached standard output.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace melnoka::cli {

// An option a command takes: its long name ("--jobs"), the letter of its short form ('j' for
// "-j"; 0 for none) and whether a value follows it.
struct OptionSpec {
  const char* name;
  char letter;
  bool takesValue;
};

// A command's arguments sorted out: the options in the order they came, each under its long name
// with its value ("" for one that takes none), and the other arguments in their order.
struct ParsedArgs {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> plain;
};

// Sorts out args by the options of one command, as GNU programs take them: "--name VALUE" and
// "--name=VALUE"; "-j VALUE" and "-jVALUE"; short letters that take no value may go together
// ("-fh"); options anywhere among the other arguments; "--" ends the options. "-" alone and a
// dash before a digit ("-3") are plain arguments, so a number keeps its own refusal. Long names
// are taken whole only, never abbreviated, so a script keeps working when an option is added.
// "" when the arguments are taken, else why not: "unknown option '--bogus'".
std::string ParseArgs(const std::vector<std::string>& args, std::initializer_list<OptionSpec> options,
                      ParsedArgs& out);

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

// Right after a write to standard output: true when standard output has failed (a closed pipe,
// a full disk), then said once with the reason the write gave, so a command stops there.
bool OutputFailed(std::string_view command);

}  // namespace melnoka::cli
