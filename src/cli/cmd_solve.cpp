// melnoka-cli solve and steps: "Auto (no pause)" over a range of records, and every step of
// "Auto (with pause)" on one record.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_lines.h"
#include "puzzlefile/record_stream.h"
#include "solver/commands.h"

namespace melnoka::cli {

namespace {

const char* const kSolveUsage = "usage: melnoka-cli solve FILE [A[-B]] [-j|--jobs J]\n";
constexpr std::int32_t kMaxJobs = 1024;
const char* const kStepsUsage = "usage: melnoka-cli steps FILE N\n";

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
    if (s_.PauseTimer.Enabled) {
      int target = -1;
      for (int i = 0; i <= s_.LastCell; ++i)
        if (s_.Cell[i].BackColor == s_.StepCellColour) target = i;
      std::printf("%s\t%d\n", s_.StatusLine.c_str(), target);
    }
    ResumeRequested(s_);
  }

 private:
  ProgramState& s_;
};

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

enum Outcome { kReadFailed, kMatches, kDiffers, kUnknown, kMultiple, kInvalid, kAlready, kOther, kOutcomes };

// One record position of the run: its lines as read, then what solving it gave.
struct Job {
  RecordLines record;
  Outcome outcome = kOther;
  std::string line;  // the output line
};

// A board of its own for each thread that solves.
struct Solver {
  Solver() {
    s.Port = &port;
    SetStartupValues(s);
    BuildBoard(s);
  }
  Solver(const Solver&) = delete;

  void Run(Job& job, const std::string& file) {
    std::string title;
    bool failed = false;
    PutRecord(s, job.record, file, title, failed);
    if (failed) {
      job.outcome = kReadFailed;
      return;
    }
    port.message.clear();
    SolveAtOnce(s);
    job.line = DecimalText(job.record.Number) + "\t" + s.HeaderNumberText + "\t" + port.message;
    if (port.message == "Done") {
      const std::string comparison = Comparison(s);
      job.line += "\t" + comparison;
      job.outcome = comparison == "matches stored solution"        ? kMatches
                    : comparison == "differs from stored solution" ? kDiffers
                                                                    : kUnknown;
    } else if (port.message == "This puzzle has multiple solutions") {
      job.outcome = kMultiple;
    } else if (port.message == "This is not a valid puzzle") {
      job.outcome = kInvalid;
    } else if (port.message == "Solved already?") {
      job.outcome = kAlready;
    } else {
      job.outcome = kOther;
    }
  }

  ProgramState s;
  ResultPort port;
};

// Threads that solve the jobs of one batch between them while the caller reads the next.
class SolverPool {
 public:
  SolverPool(int threads, const std::string& file) : file_(file), solvers_(static_cast<std::size_t>(threads)) {
    for (int t = 0; t < threads; ++t) threads_.emplace_back([this, t] { Work(solvers_[static_cast<std::size_t>(t)]); });
  }
  ~SolverPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  void Start(std::vector<Job>& jobs) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_ = &jobs;
    next_ = 0;
    working_ = static_cast<int>(threads_.size());
    ++batch_;
    wake_.notify_all();
  }

  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return working_ == 0; });
  }

 private:
  void Work(Solver& solver) {
    std::uint64_t seen = 0;
    for (;;) {
      std::vector<Job>* jobs = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return quit_ || batch_ != seen; });
        if (quit_) return;
        seen = batch_;
        jobs = jobs_;
      }
      for (std::size_t i; (i = next_.fetch_add(1)) < jobs->size();) solver.Run((*jobs)[i], file_);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--working_ == 0) finished_.notify_all();
    }
  }

  const std::string& file_;
  std::vector<Solver> solvers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<Job>* jobs_ = nullptr;
  std::atomic<std::size_t> next_{0};
  int working_ = 0;
  std::uint64_t batch_ = 0;
  bool quit_ = false;
};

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
  ParsedArgs parsed;
  const std::string why = ParseArgs(args, {{"--jobs", 'j', true}}, parsed);
  if (!why.empty()) return ArgumentError("solve", why, kSolveUsage);
  std::int32_t jobs = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  for (const auto& [name, value] : parsed.options)
    if (!ParseWholeNumber(value, 1, kMaxJobs, jobs))
      return ArgumentError("solve", NumberRefused("--jobs", value, 1, kMaxJobs), kSolveUsage);
  const std::vector<std::string>& plain = parsed.plain;
  if (plain.empty() || plain.size() > 2 || plain[0].empty())
    return ArgumentError("solve", "expects FILE and at most one range", kSolveUsage);
  std::int32_t first = 1, last = INT32_MAX;
  const bool ranged = plain.size() == 2;
  if (ranged && !ParseRange(plain[1], first, last))
    return ArgumentError("solve", RangeRefused(plain[1]), kSolveUsage);
  const std::string& file = plain[0];
  RecordStream stream;
  if (!OpenInput("solve", file, stream)) return 1;

  std::int64_t counts[kOutcomes] = {};
  bool atEnd = first > 1 && !stream.SkipTo(first);
  std::int32_t reached = first - 1;  // the last position read
  // Batches small enough to keep memory flat, large enough to keep every thread busy.
  const std::size_t batch = 256 * static_cast<std::size_t>(jobs);
  auto fill = [&](std::vector<Job>& into) {
    std::size_t n = 0;
    while (!atEnd && n < batch && reached < last) {
      if (into.size() == n) into.emplace_back();
      if (!stream.NextLines(into[n].record)) {
        atEnd = true;
        break;
      }
      reached = into[n].record.Number;
      ++n;
    }
    into.resize(n);
  };
  std::string out;
  auto report = [&](std::vector<Job>& done) {
    out.clear();
    for (const Job& job : done) {
      ++counts[job.outcome];
      if (job.outcome == kReadFailed) {
        // Standard output first, so the two streams keep the order of the file on a terminal.
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
        std::fflush(stdout);
        ReportRecordUnreadable("solve", job.record.Number, file);
        continue;
      }
      out += job.line;
      out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
  };

  std::vector<Job> current, coming;
  fill(current);
  if (jobs == 1) {
    Solver solver;
    while (!current.empty()) {
      for (Job& job : current) solver.Run(job, file);
      report(current);
      fill(current);
    }
  } else {
    SolverPool pool(jobs, file);
    while (!current.empty()) {
      pool.Start(current);
      fill(coming);
      pool.Wait();
      report(current);
      std::swap(current, coming);
    }
  }
  // Positions asked for past the last record: one line says so for all of them.
  std::int64_t failures = counts[kReadFailed];
  if (ranged && reached < last) {
    const std::int32_t from = reached + 1;
    if (from == last)
      ReportRecordUnreadable("solve", from, file);
    else
      std::fprintf(stderr, "melnoka-cli solve: Error reading puzzle#%s to%s in file: %s\n", WithBlank(from).c_str(),
                   WithBlank(last).c_str(), file.c_str());
    failures += static_cast<std::int64_t>(last) - from + 1;
  }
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
  StepPort port(s);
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
  SolveWithPauses(s);
  std::printf("%s\n", port.message.c_str());
  return OutputWritten("steps") ? 0 : 1;
}

}  // namespace melnoka::cli
