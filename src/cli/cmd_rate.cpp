// melnoka-cli rate: the number of solutions and the difficulty of every record of a range, on
// several threads.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "cli/args.h"
#include "cli/batch_pool.h"
#include "cli/cli_commands.h"
#include "cli/file_chunks.h"
#include "cli/record_run.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/record_puzzle.h"
#include "puzzlefile/record_stream.h"
#include "solver/difficulty.h"

namespace melnoka::cli {

namespace {

const char* const kRateUsage = "usage: melnoka-cli rate FILE [A[-B]] [-j|--jobs J]\n";

// What a record gave: its rank (Gentle .. Beyond 0..4, two or more solutions 5, none 6), or
// that it cannot be read.
constexpr int kUnreadable = 7;
constexpr int kOutcomes = 8;

struct Job {
  RecordLines record;
  int outcome = kUnreadable;
};

void RateJob(Job& job, Puzzle& board) {
  if (!PuzzleFromRecord(job.record, board)) {
    job.outcome = kUnreadable;
    return;
  }
  job.outcome = RatingRank(RatePuzzle(board));
}

const char* const kSolutionTexts[kOutcomes] = {"1", "1", "1", "1", "1", "2+", "0", ""};

// The output line of the record at a position, with its line end.
void AppendLine(std::string& out, std::int32_t position, std::int32_t header, int outcome) {
  out += DecimalText(position);
  out += '\t';
  if (outcome == kUnreadable) {
    out += "Error reading puzzle#";
    out += WithBlank(position);
  } else {
    out += DecimalText(header);
    out += '\t';
    out += kSolutionTexts[outcome];
    out += '\t';
    out += outcome < kDifficulties ? DifficultyName(static_cast<Difficulty>(outcome)) : "-";
  }
  out += '\n';
}

// What a chunk of a whole file gave: the header number and the outcome of each record position
// in it.
struct ChunkResult {
  std::vector<std::int32_t> headers;
  std::vector<std::uint8_t> outcomes;
  bool readFailed = false;  // reading stopped inside this chunk
};

// A board, a reader and a record for each worker over a whole file.
struct ChunkWorker {
  Puzzle board;
  LineReader in;
  Job job;

  // The record positions of a chunk, each rated in turn.
  void Rate(int fd, std::int64_t start, std::int64_t end, ChunkResult& r) {
    r.headers.clear();
    r.outcomes.clear();
    r.readFailed = !ForEachRecordOfChunk(in, job.record, fd, start, end, [&](const RecordLines& record) {
      RateJob(job, board);
      r.headers.push_back(record.HeaderNumber);
      r.outcomes.push_back(static_cast<std::uint8_t>(job.outcome));
    });
  }
};

// Rates every record position of the regular file open in `in` on `jobs` threads, printing a
// line for each in file order and adding up the outcomes. Reading that fails ends the run with
// the record it stopped in unreadable, as reading the file from start to end does.
void RateWholeFile(LineReader& in, int jobs, std::int64_t* counts) {
  struct stat st {};
  if (::fstat(in.Descriptor(), &st) != 0) st.st_size = 0;
  const int fd = in.Descriptor();
  std::vector<std::int64_t> starts = ChunkStarts(fd, st.st_size);
  std::vector<ChunkWorker> workers(std::min(static_cast<std::size_t>(jobs), starts.size()));
  ChunkPool<ChunkResult> pool(std::move(starts), workers.size(),
                              [&](std::size_t t, std::int64_t start, std::int64_t end, ChunkResult& r) {
                                workers[t].Rate(fd, start, end, r);
                              });
  std::int32_t position = 0;
  std::string out;
  pool.Deliver([&](const ChunkResult& r) {
    out.clear();
    for (std::size_t k = 0; k < r.outcomes.size(); ++k) {
      ++counts[r.outcomes[k]];
      AppendLine(out, ++position, r.headers[k], r.outcomes[k]);
    }
    if (r.readFailed) {
      ++counts[kUnreadable];
      AppendLine(out, ++position, 0, kUnreadable);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return !r.readFailed;
  });
}

// Rates record positions first to last of the stream, printing a line for each in file order
// and adding up the outcomes; reached is the last position read.
void RateStream(RecordStream& stream, int jobs, std::int32_t first, std::int32_t last, std::int64_t* counts,
                std::int32_t& reached) {
  std::string out;
  auto report = [&](const std::vector<Job>& done) {
    out.clear();
    for (const Job& job : done) {
      ++counts[job.outcome];
      AppendLine(out, job.record.Number, job.record.HeaderNumber, job.outcome);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return true;
  };
  // Batches small enough to keep memory flat, large enough to keep every thread busy; a few
  // records at a time for each thread, so the threads seldom meet on the counter.
  RunBatches<Job, Puzzle>(stream, jobs, 512 * static_cast<std::size_t>(jobs), 16, first, last, reached,
                          [](Puzzle& board, Job& job) { RateJob(job, board); }, report);
}

}  // namespace

int Rate(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nFinds how many solutions each record position from A to B of FILE has (1 is the first\n"
        "record; default: every record position) and, for a puzzle with exactly one, its difficulty:\n"
        "the fewest rules that complete it, Gentle (the singles and the signs), Moderate (+ hidden\n"
        "singles), Tough (+ naked pairs) or Fiendish (all six rules); Beyond when the rules stall.\n"
        "One line per record, tab-separated: the position, the number in its header, the solutions\n"
        "(0, 1 or 2+) and the difficulty (- unless there is exactly one solution); a record that\n"
        "cannot be read gives the position and \"Error reading puzzle# N\", and the exit status 1.\n"
        "A last line counts each difficulty, the records of several solutions and of none, and the\n"
        "errors. FILE may be a pipe, or \"-\" for standard input: it is read once.\n"
        "--jobs J rates on J threads (default: one for each core); the output is the same for any J.\n",
        kRateUsage);
    return 0;
  }
  RecordRun run;
  if (const int refused = ParseRecordRun("rate", args, kRateUsage, run)) return refused;
  const std::string& file = run.file;
  std::int64_t counts[kOutcomes] = {};
  std::int32_t reached = run.first - 1;
  LineReader whole;
  if (!run.ranged && file != "-" && whole.Open(file)) {
    RateWholeFile(whole, run.jobs, counts);
  } else {
    // A pipe, standard input or a range: one pass from the start, read here and rated by the
    // threads in batches.
    RecordStream stream;
    if (!OpenInput("rate", file, stream, StreamCount::SoFar)) return 1;
    RateStream(stream, run.jobs, run.first, run.last, counts, reached);
  }
  // Positions asked for past the last record: one line on standard error says so for all.
  const std::int64_t errors = counts[kUnreadable] + ReportPastLastRecord("rate", run, reached);
  std::printf("summary\tGentle=%lld\tModerate=%lld\tTough=%lld\tFiendish=%lld\tBeyond=%lld\tmultiple=%lld\tnone=%lld\terrors=%lld\n",
              static_cast<long long>(counts[0]), static_cast<long long>(counts[1]),
              static_cast<long long>(counts[2]), static_cast<long long>(counts[3]),
              static_cast<long long>(counts[4]), static_cast<long long>(counts[5]),
              static_cast<long long>(counts[6]), static_cast<long long>(errors));
  if (!OutputWritten("rate")) return 1;
  return errors > 0 ? 1 : 0;
}

}  // namespace melnoka::cli
