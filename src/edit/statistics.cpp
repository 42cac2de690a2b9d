/*
 * Keeps the player's solves as one tab-separated line each and works out what the Statistics
 * window and the overview show of them. ReadStatistics fills s.Solves from the file, and
 * RecordSolve adds to both the list and the file, so the list runs from oldest to newest and can
 * be used without reading the file again. The summaries by size and by difficulty both go through
 * FiguresOf. PuzzleMark also looks at the board and the kept progress, so that puzzles begun but
 * not solved are marked too.
 */
#include "edit/statistics.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/play.h"
#include "core/text_file.h"
#include "edit/progress.h"
#include "edit/store_line.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace {

constexpr const char* kFirstLine = "Melnoka statistics 1";

bool SameSize(const SolveRecord& r, std::int32_t n) { return r.GridSize == n; }

std::string SizeText(std::int32_t n) { return std::to_string(n) + " \u00d7 " + std::to_string(n); }

// The count, the best and the median of some times.
struct Figures {
  std::int32_t Solved = 0;
  std::int64_t BestMs = 0, MedianMs = 0;
};
// Takes the times by value because it sorts them. An odd count has a middle time; an even one
// takes the mean of the middle two, rounded down to whole milliseconds: 100, 200, 301, 400 give
// (200 + 301) / 2 = 250.
Figures FiguresOf(std::vector<std::int64_t> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const std::size_t k = times.size();
  const std::int64_t median = k % 2 ? times[k / 2] : (times[k / 2 - 1] + times[k / 2]) / 2;
  return {static_cast<std::int32_t>(k), times.front(), median};
}

}  // namespace

std::string DefaultStatisticsFile() {
  const std::string dir = DefaultStateDir();
  return dir.empty() ? std::string() : dir + "statistics";
}

// The order of the fields must stay the one ParseSolveLine reads by index. The texts are escaped,
// since a tab or line end in a file name would otherwise shift the fields or break the line.
std::string SolveLine(const SolveRecord& r) {
  char fingerprint[24];
  std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(r.Puzzle.Fingerprint));
  return EscapedField(r.Date) + "\t" + EscapedField(r.Puzzle.File) + "\t" + std::to_string(r.Puzzle.Position) +
         "\t" + fingerprint + "\t" + std::to_string(r.GridSize) + "\t" + std::to_string(r.TimeMs) + "\t" +
         EscapedField(r.Difficulty) + "\n";
}

// Everything is checked before the first assignment, so r is unchanged when the answer is false.
bool ParseSolveLine(std::string_view line, SolveRecord& r) {
  const std::vector<std::string_view> f = SplitFields(line, '\t');
  if (f.size() != 7) return false;
  long long position = 0, fingerprint = 0, size = 0, time = 0;
  // The fingerprint is the one field in base 16. One with its top bit set is negative in the long
  // long, and the cast back to unsigned below restores the same 64 bits.
  if (!WholeField(f[2], position) || !WholeField(f[3], fingerprint, 16) || !WholeField(f[4], size) ||
      !WholeField(f[5], time))
    return false;
  // The sizes are those StatisticsBySize goes through. The upper bound on the position keeps its
  // cast to 32 bits from changing the value.
  if (size < 3 || size > 9 || position < 0 || position > INT32_MAX || f[0].empty()) return false;
  r.Date = UnescapedField(f[0]);
  r.Puzzle = {UnescapedField(f[1]), static_cast<std::int32_t>(position), static_cast<std::uint64_t>(fingerprint)};
  r.GridSize = static_cast<std::int32_t>(size);
  r.TimeMs = time;
  r.Difficulty = UnescapedField(f[6]);
  return true;
}

void ReadStatistics(ProgramState& s, const std::string& file) {
  s.Solves.clear();
  if (file.empty() || !FileExists(file)) return;
  LineReader in;
  if (!in.Open(file)) return;
  std::string_view line;
  bool first = true;
  while (in.ReadLine(line)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      // Another first line ends the reading with the list still empty. Later lines that do not
      // parse are merely passed over, so one damaged line does not cost the others.
      if (line != kFirstLine) break;
      first = false;
      continue;
    }
    SolveRecord r;
    if (ParseSolveLine(line, r)) s.Solves.push_back(std::move(r));
  }
}

std::string SolveDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The solve goes into s.Solves before the file is tried, so it counts for this session even when
// the write fails.
void RecordSolve(ProgramState& s, const std::string& file, const std::string& date) {
  SolveRecord r;
  r.Date = date;
  r.Puzzle = s.PlayedPuzzle;
  r.GridSize = s.GridSize;
  // A time already fixed at the solve (zero or more) is preferred to the running clock.
  r.TimeMs = s.PlaySolvedAfter >= 0 ? s.PlaySolvedAfter : PlayElapsed(s);
  // The puzzle as posed is rated, as the window's rating line does, not the board filled in.
  const Rating rating = RatePuzzle(s.Board, GridView::AsPosed);
  if (rating.solutions.count == 1) r.Difficulty = DifficultyName(rating.difficulty);
  s.Solves.push_back(r);
  std::string said;
  if (!file.empty()) {
    int error = 0;
    const std::string line = SolveLine(r);
    // The first line goes into the same append as the solve when the file is still empty, so a new
    // file needs no separate step to set it up.
    const bool ok = AppendWhole(
        file, [&](const AppendTarget& t) { return t.size == 0 ? std::string(kFirstLine) + "\n" + line : line; },
        &error);
    if (!ok) said = " (not kept: " + FailureReason(error) + ")";
  }
  // The new solve is already in the list, so a first solve of its size is reported as its own
  // best.
  std::int64_t best = r.TimeMs;
  for (const auto& other : s.Solves)
    if (SameSize(other, r.GridSize)) best = std::min(best, other.TimeMs);
  s.port().ShowStatus("Solved in " + ClockText(r.TimeMs) + " \u2014 your best " + SizeText(r.GridSize) + " is " +
                      ClockText(best) + said);
}

std::vector<SizeStatistics> StatisticsBySize(const std::vector<SolveRecord>& solves) {
  std::vector<SizeStatistics> out;
  for (std::int32_t n = 3; n <= 9; ++n) {
    std::vector<std::int64_t> times;
    for (const auto& r : solves)
      if (SameSize(r, n)) times.push_back(r.TimeMs);
    if (times.empty()) continue;
    const Figures f = FiguresOf(std::move(times));
    out.push_back({n, f.Solved, f.BestMs, f.MedianMs});
  }
  return out;
}

std::optional<Difficulty> SolveDifficulty(const SolveRecord& r) {
  Difficulty d = Difficulty::Gentle;
  if (r.Difficulty.empty() || !DifficultyFromName(r.Difficulty, d)) return std::nullopt;
  return d;
}

std::vector<DifficultyStatistics> StatisticsByDifficulty(const std::vector<SolveRecord>& solves) {
  std::vector<DifficultyStatistics> out;
  // The five in their order, then the unknown.
  for (int k = 0; k <= kDifficulties; ++k) {
    // In the last round, k == kDifficulties, d stays empty and so equals the empty answer of
    // SolveDifficulty: that round gathers the solves of unknown difficulty.
    std::optional<Difficulty> d;
    if (k < kDifficulties) d = static_cast<Difficulty>(k);
    std::vector<SolveRecord> these;
    for (const auto& r : solves)
      if (SolveDifficulty(r) == d) these.push_back(r);
    if (these.empty()) continue;
    std::vector<std::int64_t> times;
    for (const auto& r : these) times.push_back(r.TimeMs);
    const Figures f = FiguresOf(std::move(times));
    out.push_back({d, f.Solved, f.BestMs, f.MedianMs, StatisticsBySize(these)});
  }
  return out;
}

std::vector<SolveRecord> LastSolved(const std::vector<SolveRecord>& solves, std::size_t count) {
  std::vector<SolveRecord> out;
  for (auto it = solves.rbegin(); it != solves.rend() && out.size() < count; ++it) out.push_back(*it);
  return out;
}

// The first rule that fits decides: a recorded solve, then a solved board, then numbers on the
// board, then kept progress. The fingerprint is not compared, only file and position.
std::string PuzzleMark(const ProgramState& s, const std::string& file, std::int32_t position) {
  for (const auto& r : s.Solves)
    if (r.Puzzle.File == file && r.Puzzle.Position == position) return "\u2713";
  const bool onBoard = s.PlayedPuzzle.File == file && s.PlayedPuzzle.Position == position;
  if (onBoard && s.PlaySolvedAfter >= 0) return "\u2713";
  if (onBoard) {
    for (const std::string& c : BeforeCommand(s).Cells)
      if (!c.empty()) return "\u2022";
  }
  // For the puzzle on the board, the board outranks the store: its cells were found empty above,
  // so older kept progress gives no mark.
  for (const auto& e : s.Progress)
    if (e.Puzzle.File == file && e.Puzzle.Position == position) return onBoard ? "" : "\u2022";
  return "";
}

}  // namespace melnoka
