// melnoka-cli solve and steps: "Auto (no pause)" over a range of records, and every step of
// "Auto (with pause)" on one record.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/args.h"
#include "cli/batch_pool.h"
#include "cli/cli_commands.h"
#include "cli/file_chunks.h"
#include "cli/record_run.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_scanner.h"
#include "puzzlefile/record_stream.h"
#include "solver/commands.h"
#include "solver/demonstration.h"

namespace melnoka::cli {

namespace {

const char* const kSolveUsage = "usage: melnoka-cli solve FILE [A[-B]] [-j|--jobs J]\n";
const char* const kStepsUsage = "usage: melnoka-cli steps FILE N\n";

// Keeps the text of the last message box and of the status line; asks nothing and waits for
// nothing.
class ResultPort : public SilentPort {
 public:
  std::string message;
  std::string status;
  void MessageOk(const std::string& text) override { message = text; }
  void ShowStatus(const std::string& text) override { status = text; }
};

// A record that cannot be read, said after the output lines gathered so far, which go first,
// so the two streams keep the order of the file on a terminal.
void ReportUnreadableAfter(std::string& out, std::int32_t n, const std::string& file) {
  std::fwrite(out.data(), 1, out.size(), stdout);
  out.clear();
  std::fflush(stdout);
  if (OutputFailed("solve")) return;
  ReportRecordUnreadable("solve", n, file);
}

// The solved grid against the stored solution of the record.
const char* Comparison(const ProgramState& s) {
  bool same = true;
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] != 1) continue;
    const char stored = s.Board.places[static_cast<std::size_t>(i)].solution;
    if (stored < '1' || stored > '9') return "no stored solution";
    const std::string solved = PlaceText(s.Board.places[static_cast<std::size_t>(i)], PlaceKind::Number);
    if (solved.size() != 1 || solved[0] != stored) same = false;
  }
  return same ? "matches stored solution" : "differs from stored solution";
}

enum Outcome { kReadFailed, kMatches, kDiffers, kUnknown, kMultiple, kInvalid, kAlready, kOther, kOutcomes };

// One record position of the run: its lines as read, then what solving it gave.
struct Job {
  RecordLines record;
  Outcome outcome = kOther;
  std::string line;  // the output line without the position in front
};

// A board of its own for each thread that solves, on cache lines of its own.
struct alignas(64) Solver {
  Solver() {
    s.Port = &port;
    SetStartupValues(s);
    BuildBoard(s);
    s.Edits.kept = false;  // nothing here is taken back
  }
  Solver(const Solver&) = delete;

  void Run(Job& job, const std::string& file) {
    job.line.clear();
    job.outcome = Solve(job.record, file, job.line);
  }

  // Solves one record and appends its output line, without the position in front and the line
  // end, to line (nothing for a record that cannot be read).
  Outcome Solve(const RecordLines& record, const std::string& file, std::string& line) {
    std::string title;
    bool failed = false;
    PutRecord(s, record, file, title, failed);
    if (failed) return kReadFailed;
    port.message.clear();
    SolveAtOnce(s);
    line += '\t';
    line += DecimalText(s.Board.headerNumber);
    line += '\t';
    line += port.message;
    if (port.message == "Done") {
      const std::string comparison = Comparison(s);
      line += '\t';
      line += comparison;
      return comparison == "matches stored solution"        ? kMatches
             : comparison == "differs from stored solution" ? kDiffers
                                                            : kUnknown;
    }
    if (port.message == "This puzzle has multiple solutions") return kMultiple;
    if (port.message == "This is not a valid puzzle") return kInvalid;
    if (port.message == "Solved already?") return kAlready;
    return kOther;
  }

  ProgramState s;
  ResultPort port;
};

// What a chunk gave: an outcome for each record position in it, and the output lines of the
// records read, one after another without their positions.
struct ChunkResult {
  std::vector<Outcome> outcomes;
  std::string lines;
  std::vector<std::size_t> ends;  // where each line of `lines` ends
  bool readFailed = false;  // reading stopped inside this chunk
};

// The record positions of a chunk, each solved in turn.
void SolveChunk(Solver& solver, LineReader& in, RecordLines& record, int fd, const std::string& file,
                std::int64_t start, std::int64_t end, ChunkResult& r) {
  r.outcomes.clear();
  r.lines.clear();
  r.ends.clear();
  r.readFailed = !ForEachRecordOfChunk(in, record, fd, start, end, [&](const RecordLines& rec) {
    const Outcome outcome = solver.Solve(rec, file, r.lines);
    if (outcome != kReadFailed) r.ends.push_back(r.lines.size());
    r.outcomes.push_back(outcome);
  });
}

// Solves every record position of the regular file open in `in` on `jobs` threads, printing
// the lines in file order and adding up the outcomes. Reading that fails ends the run with the
// record it stopped in reported as unreadable, as reading the file from start to end does.
void SolveWholeFile(LineReader& in, const std::string& file, int jobs, std::int64_t* counts) {
  struct stat st {};
  if (::fstat(in.Descriptor(), &st) != 0) st.st_size = 0;
  // A board of its own, a reader and a record for each worker.
  struct Worker {
    Solver solver;
    LineReader in;
    RecordLines record;
  };
  const int fd = in.Descriptor();
  std::vector<std::int64_t> starts = ChunkStarts(fd, st.st_size);
  // No more workers, each with a board of its own, than there are chunks to solve.
  std::vector<Worker> workers(std::min(static_cast<std::size_t>(jobs), starts.size()));
  ChunkPool<ChunkResult> pool(std::move(starts), workers.size(),
                              [&](std::size_t t, std::int64_t start, std::int64_t end, ChunkResult& r) {
                                Worker& w = workers[t];
                                SolveChunk(w.solver, w.in, w.record, fd, file, start, end, r);
                              });
  std::int64_t position = 0;
  std::string out;
  pool.Deliver([&](const ChunkResult& r) {
    out.clear();
    std::size_t line = 0;
    auto failedAt = [&] {
      ++counts[kReadFailed];
      ReportUnreadableAfter(out, static_cast<std::int32_t>(position), file);
    };
    for (const Outcome o : r.outcomes) {
      ++position;
      if (o == kReadFailed) {
        failedAt();
        continue;
      }
      ++counts[o];
      const std::size_t from = line == 0 ? 0 : r.ends[line - 1];
      out += DecimalText(position);
      out.append(r.lines, from, r.ends[line] - from);
      out += '\n';
      ++line;
    }
    if (r.readFailed) {
      ++position;
      failedAt();
      return false;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Output that no longer gets anywhere (a closed pipe, a full disk) ends the run.
    return !OutputFailed("solve");
  });
}

// Solves record positions first to last of the stream, printing the lines in file order and
// adding up the outcomes; reached is the last position read.
void SolveStream(RecordStream& stream, const std::string& file, int jobs, std::int32_t first, std::int32_t last,
                 std::int64_t* counts, std::int32_t& reached) {
  std::string out;
  auto report = [&](std::vector<Job>& done) {
    out.clear();
    for (const Job& job : done) {
      ++counts[job.outcome];
      if (job.outcome == kReadFailed) {
        ReportUnreadableAfter(out, job.record.Number, file);
        continue;
      }
      out += DecimalText(job.record.Number);
      out += job.line;
      out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Output that no longer gets anywhere (a closed pipe, a full disk) ends the run.
    return !OutputFailed("solve");
  };
  // Batches small enough to keep memory flat, large enough to keep every thread busy.
  RunBatches<Job, Solver>(stream, jobs, 256 * static_cast<std::size_t>(jobs), 1, first, last, reached,
                          [&file](Solver& solver, Job& job) { solver.Run(job, file); }, report);
}

}  // namespace

int Solve(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nRuns \"Auto (no pause)\" on every record position from A to B of FILE (1 is the first\n"
        "record; default: every record position, whatever its header number) and prints one line\n"
        "per record, tab-separated: the position, the number in its header, the message the program\n"
        "shows (\"Done\", \"This puzzle has multiple solutions\", \"This is not a valid puzzle\",\n"
        "\"Solved already?\") and, after \"Done\", whether the solved grid \"matches stored solution\",\n"
        "\"differs from stored solution\" or there is \"no stored solution\". A last line counts each\n"
        "outcome. A record that cannot be read is reported on standard error and the run goes on;\n"
        "the exit status is then 1. FILE may be a pipe, or \"-\" for standard input: it is read once.\n"
        "--jobs J solves on J threads (default: one for each core); the output is the same for any J.\n",
        kSolveUsage);
    return 0;
  }
  RecordRun run;
  if (const int refused = ParseRecordRun("solve", args, kSolveUsage, run)) return refused;
  const std::string& file = run.file;
  std::int64_t counts[kOutcomes] = {};
  std::int32_t reached = run.first - 1;  // the last position read
  LineReader whole;
  if (!run.ranged && file != "-" && whole.Open(file)) {
    SolveWholeFile(whole, file, run.jobs, counts);
  } else {
    // A pipe, standard input or a range: one pass from the start, read here and solved by the
    // threads in batches. The count is never shown, so it is not taken.
    RecordStream stream;
    if (!OpenInput("solve", file, stream, StreamCount::SoFar)) return 1;
    SolveStream(stream, file, run.jobs, run.first, run.last, counts, reached);
  }
  // Output that failed is said once, and nothing more is reported.
  if (std::ferror(stdout)) {
    OutputWritten("solve");
    return 1;
  }
  // Positions asked for past the last record: one line says so for all of them.
  const std::int64_t failures = counts[kReadFailed] + ReportPastLastRecord("solve", run, reached);
  const std::int64_t done = counts[kMatches] + counts[kDiffers] + counts[kUnknown];
  std::int64_t total = failures;
  for (int k = kMatches; k < kOutcomes; ++k) total += counts[k];
  std::printf(
      "total %lld: Done %lld (matches stored solution %lld, differs from stored solution %lld, no stored solution "
      "%lld), This puzzle has multiple solutions %lld, This is not a valid puzzle %lld, Solved already? %lld, "
      "read failures %lld\n",
      static_cast<long long>(total), static_cast<long long>(done), static_cast<long long>(counts[kMatches]),
      static_cast<long long>(counts[kDiffers]), static_cast<long long>(counts[kUnknown]),
      static_cast<long long>(counts[kMultiple]), static_cast<long long>(counts[kInvalid]),
      static_cast<long long>(counts[kAlready]), static_cast<long long>(failures));
  if (!OutputWritten("solve")) return 1;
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
  ParsedArgs parsed;
  const std::string why = ParseArgs(args, {}, parsed);
  if (!why.empty()) return ArgumentError("steps", why, kStepsUsage);
  const std::vector<std::string>& plain = parsed.plain;
  if (plain.size() != 2 || plain[0].empty()) return ArgumentError("steps", "expects FILE and N", kStepsUsage);
  std::int32_t n = 0;
  if (!ParsePosition(plain[1], n)) return ArgumentError("steps", PositionRefused("N", plain[1]), kStepsUsage);
  const std::string& file = plain[0];
  ProgramState s;
  ResultPort port;
  s.Port = &port;
  SetStartupValues(s);
  BuildBoard(s);
  RecordStream stream;
  if (!OpenInput("steps", file, stream)) return 1;
  std::string title;
  bool failed = true;
  if (!stream.SkipTo(n) || !stream.Next(s, title, failed) || failed) {
    ReportRecordUnreadable("steps", n, file);
    return 1;
  }
  // The demonstration played without waiting: each step as the status line shows it.
  Demonstration demonstration;
  demonstration.Start(s);
  demonstration.Next(s);
  std::string out;
  while (demonstration.Shown()) {
    out += port.status;
    out += '\t';
    out += DecimalText(demonstration.ShownTarget(s));
    out += '\n';
    demonstration.Next(s);
  }
  out += port.message;
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
  return OutputWritten("steps") ? 0 : 1;
}

}  // namespace melnoka::cli
