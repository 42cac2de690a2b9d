// melnoka-cli count and show: a puzzle file as the program reads it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

namespace {

const char* const kCountUsage = "usage: melnoka-cli count FILE\n";
const char* const kShowUsage = "usage: melnoka-cli show FILE N\n";

// A whole number written in decimal digits (an optional sign first), within 32 bits.
bool ParsePosition(const std::string& text, std::int32_t& n) {
  if (text.empty()) return false;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483647LL) return false;
  }
  n = static_cast<std::int32_t>(text[0] == '-' ? -v : v);
  return true;
}

}  // namespace

int Count(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nPrints the number of puzzles in FILE: the header lines (\"#\" and a number) whose number\n"
        "is greater than 0. An empty file has 0 puzzles; a file that cannot be read is an error.\n",
        kCountUsage);
    return 0;
  }
  if (args.size() != 1 || args[0].empty()) {
    std::fputs(kCountUsage, stderr);
    return 2;
  }
  const std::string& file = args[0];
  LineReader in;
  if (!OpenInput("count", file, in)) return 1;
  const std::int32_t count = CountPuzzles(in);
  if (in.Failed()) {
    std::fprintf(stderr, "melnoka-cli count: cannot read file: %s\n", file.c_str());
    return 1;
  }
  std::printf("%d\n", count);
  return 0;
}

int Show(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nReads the puzzle at position N of FILE (1 is the first record, whatever number its\n"
        "header carries) and prints the record the program would write for it: header, title, info\n"
        "line and rows, with CR LF line ends. A record that cannot be read is an error (exit 1).\n",
        kShowUsage);
    return 0;
  }
  std::int32_t n = 0;
  if (args.size() != 2 || args[0].empty() || !ParsePosition(args[1], n) || n < 1) {
    std::fputs(kShowUsage, stderr);
    return 2;
  }
  const std::string& file = args[0];
  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  BuildBoard(s);
  RecordStream stream;
  if (!OpenInput("show", file, stream)) return 1;
  std::string title;
  bool failed = true;
  if (!stream.SkipTo(n) || !stream.Next(s, title, failed) || failed) {
    std::fprintf(stderr, "Error reading puzzle#%s in file: %s\n", WithBlank(n).c_str(), file.c_str());
    return 1;
  }
  if (!TitleFitsFile(s.label3)) {
    std::fprintf(stderr, "melnoka-cli show: the title of puzzle# %d cannot be written back as read: %s\n", n,
                 file.c_str());
    return 1;
  }
  const std::string record = PuzzleRecord(s, s.label3, ValWhole(s.Label4));
  if (std::fwrite(record.data(), 1, record.size(), stdout) != record.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "melnoka-cli show: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

}  // namespace melnoka::cli
