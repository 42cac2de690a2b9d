// melnoka-cli count and show: a puzzle file as the program reads it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

namespace {

const char* const kCountUsage = "usage: melnoka-cli count FILE\n";
const char* const kShowUsage = "usage: melnoka-cli show FILE N\n";

// True when the title field of a title line runs on to the end of a line the reader cut at its
// limit, so the title read is not the whole title.
bool TitleCut(std::string_view line) {
  // A line shorter than the limit by two bytes or more was read whole, so its title is whole too.
  // At one byte short or longer the line may have been cut, and the checks below decide.
  if (line.size() + 1 < LineReader::kMaxLine) return false;  // one CR may have gone from the end
  std::size_t b = 0;
  while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
  // A quoted title may hold commas, so only a second quote ends it: "a,b with no closing quote
  // counts as cut, while "a,b" does not, even if the rest of the line is lost.
  if (b < line.size() && line[b] == '"') return line.find('"', b + 1) == std::string_view::npos;
  // An unquoted title ends at the first comma. A full-length line of nothing but blanks has none
  // either and counts as cut.
  return line.find(',', b) == std::string_view::npos;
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
  ParsedArgs parsed;
  const std::string why = ParseArgs(args, {}, parsed);
  if (!why.empty()) return ArgumentError("count", why, kCountUsage);
  if (parsed.plain.size() != 1 || parsed.plain[0].empty())
    return ArgumentError("count", "expects one FILE", kCountUsage);
  const std::string& file = parsed.plain[0];
  LineReader in;
  if (!OpenInput("count", file, in)) return 1;
  const std::int32_t count = CountPuzzles(in);
  // The count comes back even when reading stopped early, so it is printed only after this check;
  // a partial count never reaches standard output.
  if (in.Failed()) {
    ReportUnreadable("count", file);
    return 1;
  }
  std::printf("%d\n", count);
  return OutputWritten("count") ? 0 : 1;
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
  ParsedArgs parsed;
  const std::string why = ParseArgs(args, {}, parsed);
  if (!why.empty()) return ArgumentError("show", why, kShowUsage);
  const std::vector<std::string>& plain = parsed.plain;
  if (plain.size() != 2 || plain[0].empty()) return ArgumentError("show", "expects FILE and N", kShowUsage);
  std::int32_t n = 0;
  if (!ParsePosition(plain[1], n)) return ArgumentError("show", PositionRefused("N", plain[1]), kShowUsage);
  const std::string& file = plain[0];
  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  BuildBoard(s);
  RecordStream stream;
  if (!OpenInput("show", file, stream)) return 1;
  std::string title;
  // Starts true because PutRecord is skipped when SkipTo or NextLines gives false; a position past
  // the last record then ends in the error below.
  bool failed = true;
  RecordLines lines;
  // The lines are taken apart from putting them on the board, since TitleCut needs the title line
  // as read, not the title made from it.
  if (stream.SkipTo(n) && stream.NextLines(lines)) PutRecord(s, lines, stream.FileName(), title, failed);
  if (failed) {
    ReportRecordUnreadable("show", n, file);
    return 1;
  }
  if (lines.LineCount() > 0 && TitleCut(lines.Line(0))) {
    std::fprintf(stderr,
                 "melnoka-cli show: the title of puzzle# %d is longer than the %zu bytes a line may have, and "
                 "would be cut: %s\n",
                 n, LineReader::kMaxLine, file.c_str());
    return 1;
  }
  // Both title checks come before the first write, so a refused record leaves standard output
  // empty.
  if (!TitleFitsFile(s.Board.title)) {
    std::fprintf(stderr, "melnoka-cli show: the title of puzzle# %d cannot be written back as read: %s\n", n,
                 file.c_str());
    return 1;
  }
  // The number passed on is the header's, not the position: for N = 3 and a header carrying 7, it
  // is 7.
  const std::string record = PuzzleRecord(s, s.Board.title, s.Board.headerNumber);
  std::fwrite(record.data(), 1, record.size(), stdout);
  return OutputWritten("show") ? 0 : 1;
}

}  // namespace melnoka::cli
