// melnoka-cli solve and steps: "Auto (no pause)" over a range of records, and every step of
// "Auto (with pause)" on one record.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "solver/commands.h"

namespace melnoka::cli {

namespace {

const char* const kSolveUsage = "usage: melnoka-cli solve FILE [A[-B]]\n";
const char* const kStepsUsage = "usage: melnoka-cli steps FILE N\n";

// A position: decimal digits only, 1 or more, within 32 bits.
bool ParsePositive(const std::string& text, std::int32_t& n) {
  if (text.empty() || text.size() > 10) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > 2147483647LL) return false;
  n = static_cast<std::int32_t>(v);
  return true;
}

// "A" or "A-B" with A <= B.
bool ParseRange(const std::string& text, std::int32_t& first, std::int32_t& last) {
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ParsePositive(text, first)) return false;
    last = first;
    return true;
  }
  return ParsePositive(text.substr(0, dash), first) && ParsePositive(text.substr(dash + 1), last) && first <= last;
}

// Keeps the text of the last message box; asks nothing and waits for nothing.
class ResultPort : public SilentPort {
 public:
  std::string message;
  void MessageOk(const std::string& text) override { message = text; }
};

// For the steps: every wait of a step is reported and ended at once.
class StepPort : public ResultPort {
 public:
  explicit StepPort(ProgramState& s) : s_(s) {}
  void WaitForEvents() override {
    // The timer runs during a step's wait, not during the wait before the first step.
    if (s_.Timer1.Enabled) {
      int target = -1;
      for (int i = 0; i <= s_.LastCell; ++i)
        if (s_.Cell[i].BackColor == s_.StepCellColour) target = i;
      std::printf("%s\t%d\n", s_.pb.c_str(), target);
    }
    ResumeRequested(s_);
  }

 private:
  ProgramState& s_;
};

// Every header line of the file, whatever its number: the positions a read can reach.
std::int64_t HeaderLines(const std::string& file) {
  LineReader reader;
  if (!reader.Open(file)) return 0;
  std::int64_t count = 0;
  std::string_view line;
  while (reader.NextLineStartingWith('#', line)) ++count;
  return count;
}

void ReportReadError(std::int32_t n, const std::string& file) {
  std::fprintf(stderr, "Error reading puzzle#%s in file: %s\n", WithBlank(n).c_str(), file.c_str());
}

// The solved grid against the stored solution of the record.
const char* Comparison(const ProgramState& s) {
  bool same = true;
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] != 1) continue;
    const std::string& stored = s.SolutionText[i];
    if (stored.size() != 1 || stored[0] < '1' || stored[0] > '9') return "no stored solution";
    if (stored != s.CellText[i]) same = false;
  }
  return same ? "matches stored solution" : "differs from stored solution";
}

}  // namespace

int Solve(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nRuns \"Auto (no pause)\" on every record position from A to B of FILE (1 is the first\n"
        "record; default: all) and prints one line per record, tab-separated: the position, the\n"
        "number in its header, the message the program shows (\"Done\", \"This puzzle has multiple\n"
        "solutions\", \"This is not a valid puzzle\", \"Solved already?\") and, after \"Done\", whether\n"
        "the solved grid \"matches stored solution\", \"differs from stored solution\" or there is\n"
        "\"no stored solution\". A last line counts each outcome. A record that cannot be read is\n"
        "reported on standard error and the run goes on; the exit status is then 1.\n",
        kSolveUsage);
    return 0;
  }
  if (args.empty() || args.size() > 2 || args[0].empty()) {
    std::fputs(kSolveUsage, stderr);
    return 2;
  }
  std::int32_t first = 1, last = 0;
  if (args.size() == 2 && !ParseRange(args[1], first, last)) {
    std::fputs(kSolveUsage, stderr);
    return 2;
  }
  const std::string& file = args[0];
  if (!Readable(file)) {
    std::fprintf(stderr, "melnoka-cli solve: cannot read file: %s\n", file.c_str());
    return 1;
  }
  ProgramState s;
  ResultPort port;
  s.Port = &port;
  SetStartupValues(s);
  BuildBoard(s);
  if (args.size() == 1) last = CountPuzzles(s, file);

  int done = 0, matches = 0, differs = 0, unknown = 0, multiple = 0, invalid = 0, already = 0;
  std::int64_t failures = 0;
  // Positions past the last header cannot be read: one line says so for all of them, instead of
  // rereading the whole file once for each (a range such as 1-2147483647 would never end).
  const std::int64_t reachable = HeaderLines(file);
  std::int32_t stop = last;
  if (last > reachable) {
    stop = static_cast<std::int32_t>(std::max<std::int64_t>(reachable, first - 1LL));
    const std::int32_t from = stop + 1;
    if (from == last)
      ReportReadError(from, file);
    else
      std::fprintf(stderr, "Error reading puzzle#%s to%s in file: %s\n", WithBlank(from).c_str(),
                   WithBlank(last).c_str(), file.c_str());
    failures += static_cast<std::int64_t>(last) - from + 1;
  }
  for (std::int32_t n = first; n <= stop; ++n) {
    std::string title;
    bool failed = false;
    ReadPuzzle(s, file, n, title, failed);
    if (failed) {
      ReportReadError(n, file);
      ++failures;
      continue;
    }
    port.message.clear();
    mnuautosol_Click(s);
    std::string line = DecimalText(n) + "\t" + s.Label4 + "\t" + port.message;
    if (port.message == "Done") {
      ++done;
      const std::string comparison = Comparison(s);
      line += "\t" + comparison;
      if (comparison == "matches stored solution")
        ++matches;
      else if (comparison == "differs from stored solution")
        ++differs;
      else
        ++unknown;
    } else if (port.message == "This puzzle has multiple solutions") {
      ++multiple;
    } else if (port.message == "This is not a valid puzzle") {
      ++invalid;
    } else if (port.message == "Solved already?") {
      ++already;
    }
    std::printf("%s\n", line.c_str());
  }
  const long long total = done + multiple + invalid + already + failures;
  std::printf(
      "total %lld: Done %d (matches stored solution %d, differs from stored solution %d, no stored solution %d), "
      "This puzzle has multiple solutions %d, This is not a valid puzzle %d, Solved already? %d, "
      "read failures %lld\n",
      total, done, matches, differs, unknown, multiple, invalid, already, static_cast<long long>(failures));
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "melnoka-cli solve: cannot write to standard output\n");
    return 1;
  }
  return failures > 0 ? 1 : 0;
}

int Steps(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nRuns \"Auto (with pause)\" on the record at position N of FILE without waiting, and\n"
        "prints every step as the status line shows it, a tab and the index of the cell it changes,\n"
        "one step a line; then the message that closes the solve. A record that cannot be read is\n"
        "an error (exit 1).\n",
        kStepsUsage);
    return 0;
  }
  std::int32_t n = 0;
  if (args.size() != 2 || args[0].empty() || !ParsePositive(args[1], n)) {
    std::fputs(kStepsUsage, stderr);
    return 2;
  }
  const std::string& file = args[0];
  ProgramState s;
  StepPort port(s);
  s.Port = &port;
  SetStartupValues(s);
  BuildBoard(s);
  std::string title;
  bool failed = false;
  ReadPuzzle(s, file, n, title, failed);
  if (failed) {
    ReportReadError(n, file);
    return 1;
  }
  mnuautosolpause_Click(s);
  std::printf("%s\n", port.message.c_str());
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "melnoka-cli steps: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

}  // namespace melnoka::cli
