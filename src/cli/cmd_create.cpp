// melnoka-cli create: the batch run for scripts, on several threads. Each thread makes puzzles
// on its own program state; the records are written by one thread, in record order.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "creator/batch.h"
#include "creator/generator.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {
namespace {

// Its cancel is set by Ctrl-C or a request to end (SIGTERM); the threads see it at the
// creator's next check, like the Cancel button. gSignal keeps which of the two came, for the
// exit status.
BatchControl gControl;
std::atomic<bool>& gInterrupted = gControl.cancel;
volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnInterrupt(int signal) {
  gSignal = signal;
  gInterrupted.store(true);
}

const char* kUsage =
    "usage: melnoka-cli create --out FILE [--size 3..9|random]\n"
    "         [--clues none|fixed:D|exactly:K|upto:K|level:VeryEasy|Easy|Hard|VeryHard|random]\n"
    "         [--count M] [--title T] [--difficulty gentle|moderate|tough|fiendish]\n"
    "         [-j|--jobs J] [--seed S]\n"
    "Creates M puzzles (default 1) and appends them to FILE. Size and clues default to random.\n"
    "With --difficulty every puzzle has that difficulty (see melnoka-cli rate --help); a random\n"
    "size is then one where it occurs: no 3 x 3 puzzle is Tough or Fiendish, no 4 x 4 Fiendish.\n"
    "With --seed the same command gives the same puzzles for any number of jobs. A FILE of \"-\"\n"
    "is standard output: each record goes there as it is made, numbered from 1, and the closing\n"
    "count goes to standard error.\n";

int UsageError(const std::string& why) { return ArgumentError("create", why, kUsage); }

// The command's port: messages go to standard error.
class CliPort : public SilentPort {
 public:
  void MessageOk(const std::string& text) override {
    std::fprintf(stderr, "melnoka-cli create: %s\n", PlainLines(text).c_str());
  }
};

std::uint64_t RecordSeed(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// "" when the --clues value is taken, else why it is refused. The counts and the digit follow the
// number rule of every argument; the creation check then says what fits the size.
std::string ParseClues(const std::string& v, CreationSettings& st) {
  auto after = [&](const char* head) -> const char* {
    const std::size_t n = std::char_traits<char>::length(head);
    return v.compare(0, n, head) == 0 ? v.c_str() + n : nullptr;
  };
  auto number = [&](const char* text, const char* name, std::string& into) -> std::string {
    std::int32_t k = 0;
    if (!ParseWholeNumber(text, 0, kLastPosition, k))
      return NumberRefused(std::string("--clues ") + name, text, 0, static_cast<std::uint64_t>(kLastPosition));
    into = DecimalText(k);
    return "";
  };
  if (v == "none") {
    st.ClueOption = 0;
  } else if (v == "random") {
    st.ClueOption = 5;
  } else if (const char* d = after("fixed:")) {
    st.ClueOption = 1;
    return number(d, "fixed:D", st.FixedClue);
  } else if (const char* k = after("exactly:")) {
    st.ClueOption = 2;
    return number(k, "exactly:K", st.ExactClues);
  } else if (const char* k2 = after("upto:")) {
    st.ClueOption = 3;
    return number(k2, "upto:K", st.UptoClues);
  } else if (const char* level = after("level:")) {
    const std::string name = level;
    if (name != "VeryEasy" && name != "Easy" && name != "Hard" && name != "VeryHard")
      return "unknown --clues value '" + v + "'";
    st.ClueOption = 4;
    st.LevelChoice = name;
  } else {
    return "unknown --clues value '" + v + "'";
  }
  return "";
}

std::string Clock(double seconds) {
  const long t = static_cast<long>(seconds + 0.5);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", t / 60, t % 60);
  return buf;
}

}  // namespace

int Create(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  CreationSettings st;
  st.DisplayOnly = false;
  std::int32_t jobs = static_cast<std::int32_t>(std::min(1024u, std::max(1u, std::thread::hardware_concurrency())));
  bool seeded = false;
  std::uint64_t seed = 0;
  bool haveOut = false;
  ParsedArgs parsed;
  const std::string why = ParseArgs(args,
                                    {{"--out", 0, true},
                                     {"--size", 0, true},
                                     {"--clues", 0, true},
                                     {"--count", 0, true},
                                     {"--title", 0, true},
                                     {"--difficulty", 0, true},
                                     {"--jobs", 'j', true},
                                     {"--seed", 0, true}},
                                    parsed);
  if (!why.empty()) return UsageError(why);
  if (!parsed.plain.empty()) return UsageError("unexpected argument '" + parsed.plain[0] + "'");
  for (const auto& [opt, v] : parsed.options) {
    if (opt == "--size") {
      if (v == "random" || v == "Random") {
        st.SizeChoice = "Random";
      } else if (std::int32_t n = 0; ParseWholeNumber(v, 3, 9, n)) {
        st.SizeChoice = "0" + DecimalText(n);
      } else {
        return UsageError("--size must be 3..9 or random, not '" + v + "'");
      }
    } else if (opt == "--clues") {
      const std::string refused = ParseClues(v, st);
      if (!refused.empty()) return UsageError(refused);
    } else if (opt == "--count") {
      // 0 passes the number rule so that the creation check gives its own message for it.
      std::int32_t m = 0;
      if (!ParseWholeNumber(v, 0, kLastPosition, m))
        return UsageError(NumberRefused("--count", v, 1, static_cast<std::uint64_t>(kLastPosition)));
      st.Count = DecimalText(m);
    } else if (opt == "--out") {
      st.OutputFile = v;
      haveOut = !v.empty();
    } else if (opt == "--title") {
      st.Title = v;
    } else if (opt == "--difficulty") {
      if (v != "gentle" && v != "moderate" && v != "tough" && v != "fiendish")
        return UsageError("--difficulty must be gentle, moderate, tough or fiendish, not '" + v + "'");
      st.DifficultyChoice = v;
    } else if (opt == "--jobs") {
      if (!ParseWholeNumber(v, 1, 1024, jobs)) return UsageError(NumberRefused("--jobs", v, 1, 1024));
    } else if (opt == "--seed") {
      if (!ParseWholeNumber(v, 0, UINT64_MAX, seed)) return UsageError(NumberRefused("--seed", v, 0, UINT64_MAX));
      seeded = true;
    }
  }
  if (!haveOut) return UsageError("--out FILE is needed");

  CreationChoice choice;
  const std::string refusal = ValidateCreation(st, choice);
  if (!refusal.empty()) {
    std::fprintf(stderr, "melnoka-cli create: %s\n", refusal.c_str());
    return 2;
  }

  // The common title goes into every record: one the file cannot hold is refused before any
  // work is done.
  if (!Trim(st.Title).empty() && !TitleFitsFile(st.Title)) {
    std::fprintf(stderr,
                 "melnoka-cli create: the title cannot be stored as it stands: a title with a comma, or one that "
                 "starts with a blank, \"#\" or a double quote, must not hold a double quote, and no title may "
                 "hold a line break\n");
    return 2;
  }

  const int M = ValWhole(st.Count);
  const std::string& file = st.OutputFile;
  // Records go only into a regular file: a pipe or a device would hold the run or swallow them.
  // "-" is standard output: the records numbered from 1, as in a new file.
  const bool toStandardOutput = file == "-";
  struct stat target;
  if (!toStandardOutput && ::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    std::fprintf(stderr, "melnoka-cli create: not a regular file: %s\n", file.c_str());
    return 1;
  }
  CliPort writerPort;
  // Each record's number is settled as it is appended, so another run adding to the same file
  // meanwhile never gets the same numbers.
  RecordNumbering numbering(file);
  const std::string prefix = "Output File: " + file;
  // Seeded runs stamp automatic titles with the start of the run, so the file does not
  // depend on how the work was spread over the threads.
  const std::time_t started = std::time(nullptr);

  gInterrupted.store(false);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  struct sigaction previousInt {}, previousTerm {};
  gSignal = 0;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);

  // Finished puzzles wait, as the bytes of their records, in a ring of slots until their turn
  // to be written. The ring holds many records per thread, so one thread that is slow with a
  // puzzle (or loses its processor for a while) does not hold the others up, and memory stays
  // the same whatever the count.
  const int J = static_cast<int>(std::min<std::int32_t>(jobs, M));
  const int window = std::min(64 * J, 4096);
  struct Slot {
    bool ready = false;
    bool made = false;  // false when the puzzle was cancelled
    std::string record;
  };
  std::vector<Slot> slots(window);
  std::mutex mu;
  std::condition_variable writerCv;  // a slot the writer waits for is filled
  std::condition_variable spaceCv;   // the writer has freed slots
  int taken = 0;       // records handed to the threads
  int next = 0;        // the next record the writer takes from the ring
  int waitingForSpace = 0;
  bool stop = false;

  auto work = [&] {
    auto s = std::make_unique<ProgramState>();
    SetStartupValues(*s);
    CliPort port;
    s->Port = &port;
    s->CancelRequested = false;
    while (true) {
      int i;
      {
        std::unique_lock<std::mutex> lock(mu);
        while (!stop && taken < M && taken >= next + window && !gInterrupted.load()) {
          ++waitingForSpace;
          spaceCv.wait_for(lock, std::chrono::milliseconds(100));
          --waitingForSpace;
        }
        if (stop || taken >= M || gInterrupted.load()) return;
        i = taken++;
      }
      if (seeded) {
        // Record i depends on the seed and i alone; its clue order starts from the board's own.
        s->Rng.Seed(RecordSeed(seed, static_cast<std::uint64_t>(i)));
        s->LayoutBuiltFor = -1;
      }
      const bool made = MakeBatchPuzzle(*s, choice, i + 1, M, prefix, gControl);
      std::string record;
      if (made) {
        const std::string title = !Trim(st.Title).empty() ? st.Title
                                  : seeded                ? AutoTitleAt(*s, s->Level, started)
                                                          : AutoTitle(*s, s->Level);
        record = PuzzleRecordBody(*s, title);
      }
      bool wakeWriter;
      {
        std::lock_guard<std::mutex> lock(mu);
        Slot& slot = slots[i % window];
        slot.ready = true;
        slot.made = made;
        slot.record = std::move(record);
        wakeWriter = i == next;
      }
      if (wakeWriter) writerCv.notify_one();
      if (!made) return;
    }
  };

  std::vector<std::thread> threads;
  threads.reserve(J);
  for (int t = 0; t < J; ++t) threads.emplace_back(work);

  const bool showProgress = isatty(STDERR_FILENO) == 1;
  const auto t0 = std::chrono::steady_clock::now();
  auto lastShown = t0;
  bool progressShown = false;
  bool writeFailed = false;
  bool cancelled = false;
  int written = 0;
  std::vector<std::string> batch;
  while (written < M && !writeFailed && !cancelled) {
    // Everything finished in record order is taken at once, and its slots are free again
    // before the writing starts.
    batch.clear();
    bool wakeWorkers;
    {
      std::unique_lock<std::mutex> lock(mu);
      while (!slots[next % window].ready && !(gInterrupted.load() && next >= taken))
        writerCv.wait_for(lock, std::chrono::milliseconds(100));
      while (next < M && slots[next % window].ready) {
        Slot& slot = slots[next % window];
        if (!slot.made) {  // cancelled while it was being made
          cancelled = true;
          break;
        }
        batch.push_back(std::move(slot.record));
        slot = Slot{};
        ++next;
      }
      if (batch.empty() && !cancelled) cancelled = true;  // interrupted before this record was begun
      wakeWorkers = waitingForSpace > 0 && !batch.empty();
    }
    if (wakeWorkers) spaceCv.notify_all();
    // Each record is appended whole on its own, so a stop or a failed write leaves only
    // whole records in the file.
    for (const std::string& record : batch) {
      if (toStandardOutput) {
        const std::string whole = "#" + DecimalText(written + 1) + "\r\n" + record;
        std::fwrite(whole.data(), 1, whole.size(), stdout);
        if (OutputFailed("create") || !OutputWritten("create")) {
          writeFailed = true;
          break;
        }
      } else if (numbering.Append(writerPort, record) == 0) {
        writeFailed = true;
        break;
      }
      ++written;
    }
    if (showProgress) {
      const auto now = std::chrono::steady_clock::now();
      if (now - lastShown >= std::chrono::milliseconds(200) || written == M) {
        lastShown = now;
        const double secs = std::chrono::duration<double>(now - t0).count();
        const double rate = secs > 0 ? written / secs : 0;
        const double left = rate > 0 ? (M - written) / rate : 0;
        std::fprintf(stderr, "\rmelnoka-cli create: %d of %d puzzles, %.1f/s, %s left   ", written, M, rate, Clock(left).c_str());
        std::fflush(stderr);
        progressShown = true;
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(mu);
    stop = true;
  }
  spaceCv.notify_all();
  if (writeFailed || gInterrupted.load()) gInterrupted.store(true);  // cancels the puzzles still in hand
  for (auto& t : threads) t.join();
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  if (progressShown) std::fputs("\n", stderr);

  if (toStandardOutput) {
    // The records are the output: what was done is said beside them.
    if (!writeFailed) std::fprintf(stderr, "%s Puzzles added to file: %s\n", WithBlank(written).c_str(), file.c_str());
  } else {
    std::printf("%s Puzzles added to file: %s\n", WithBlank(written).c_str(), file.c_str());
  }
  if (!OutputWritten("create") || writeFailed) return 1;
  if (written < M) return 128 + (gSignal != 0 ? static_cast<int>(gSignal) : SIGINT);
  return 0;
}

}  // namespace melnoka::cli
