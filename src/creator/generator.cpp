#include "creator/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/busy.h"
#include "core/play.h"
#include "core/text_value.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/commands.h"
#include "solver/difficulty.h"
#include "solver/grid.h"

namespace melnoka {
namespace {

constexpr int kAttempts = 100;
// A puzzle of a chosen difficulty is found in only some attempts that succeed: more of them.
constexpr int kAttemptsForDifficulty = 2000;
// Runs of attempts the Single Puzzle command makes before it gives up.
constexpr int kSinglePuzzleRuns = 10;

// A fresh uniform draw, after mixing the clock into the source.
double Draw(ProgramState& s) {
  s.Rng.ReseedFromClock();
  return s.Rng.Uniform();
}

bool StopAsked(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// The cancelled end of a creation: busy state off and the board display cleared.
int Cancelled(ProgramState& s) {
  EndBusy(s);
  ClearBoardDisplay(s);
  return -1;
}

// A sign that may be taken out: its random key, its position on the layout (which orders
// signs of the same key) and where it stands in the puzzle.
struct SignCandidate {
  int key = 0;
  int layoutIndex = 0;
  bool across = true;
  int at = 0;
  Order sign = Order::None;
  bool operator<(const SignCandidate& o) const {
    return key != o.key ? key < o.key : layoutIndex < o.layoutIndex;
  }
};

// One attempt's puzzle: the square, the signs true of it and the givens.
struct Attempt {
  GridPuzzle puzzle;
  std::uint8_t square[81] = {};
  std::vector<SignCandidate> candidates;
};

void AddCandidate(ProgramState& s, Attempt& a, bool across, int at, int layoutIndex, Order sign) {
  const int key = std::min(static_cast<int>(std::floor(Draw(s) * 98)), 97);
  (across ? a.puzzle.across : a.puzzle.down)[at] = sign;
  a.candidates.push_back({key, layoutIndex, across, at, sign});
}

// Every true sign into the puzzle, each listed with a random key, the list in key order.
void WriteFullSignSet(ProgramState& s, Attempt& a) {
  const int n = s.GridSize;
  const int L = 2 * n - 1;
  a.candidates.clear();
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int v = a.square[r * n + c];
      if (c < n - 1)
        AddCandidate(s, a, true, r * (n - 1) + c, 2 * r * L + 2 * c + 1,
                     v < a.square[r * n + c + 1] ? Order::Less : Order::Greater);
      if (r > 0)
        AddCandidate(s, a, false, (r - 1) * n + c, (2 * r - 1) * L + 2 * c,
                     a.square[(r - 1) * n + c] < v ? Order::Less : Order::Greater);
    }
  }
  std::sort(a.candidates.begin(), a.candidates.end());
}

// Shuffles the clue positions in place, starting from the order the last shuffle left.
void ShuffleCluePositions(ProgramState& s) {
  for (int i = s.GridSize * s.GridSize; i >= 2; --i) {
    const int j = 1 + static_cast<int>(std::floor((i - 1) * Draw(s)));
    std::swap(s.CluePositions[i], s.CluePositions[std::min(j, i - 1)]);
  }
}

void PlaceGivens(ProgramState& s, Attempt& a) {
  const int n = s.GridSize;
  const int mode = s.ClueMode;
  s.ClueTotal = 0;
  if (mode == 0) return;
  if (mode > 100 && mode <= 109) {
    const int d = mode - 100;
    const int k = RandomUpTo(s, n) - 1;
    for (int c = 0; c < n; ++c)
      if (a.square[k * n + c] == d) a.puzzle.given[k * n + c] = static_cast<std::uint8_t>(d);
    return;
  }
  int g = 0;
  if (mode >= 1 && mode <= 98) {
    g = mode;
  } else if (mode == kClueModeLevel) {
    g = ClueCountFor(s, n, s.Level);
  } else if (mode == kClueModeRandom) {
    g = ClueCountFor(s, n, -1);
  } else if (mode <= -2) {
    g = std::max(RandomUpTo(s, -mode), ClueCountFor(s, n, 1));
  }
  g = std::clamp(g, 0, n * n);
  ShuffleCluePositions(s);
  s.ClueTotal = g;
  for (int k = 1; k <= g; ++k) {
    // An entry is column * 10 + row.
    const int entry = s.CluePositions[k];
    const int id = (entry % 10 - 1) * n + (entry / 10 - 1);
    a.puzzle.given[id] = a.square[id];
  }
}

// The rules complete the prepared grid: all six, or those of the difficulty asked for.
int Complete(SolveGrid& g, const std::atomic<bool>* cancel, std::optional<Difficulty> rules) {
  return rules ? SolveWithRules(g, *rules, cancel) : SolveToEnd(g, false, cancel);
}

// One attempt: a shuffled square, every sign, the givens; 99 when the rules complete it.
int MakeAttempt(ProgramState& s, Attempt& a, SolveGrid& g, const std::atomic<bool>* cancel,
                std::optional<Difficulty> rules) {
  const int n = s.GridSize;
  a.puzzle = GridPuzzle{};
  a.puzzle.N = n;
  const std::string& base = s.BaseSquares[n - 3];
  for (int k = 0; k < n * n; ++k) a.square[k] = static_cast<std::uint8_t>(base[k] - '0');
  for (int t = 0; t < 2 * n; ++t) {
    const int row = RandomUpTo(s, n) - 1;
    for (int c = 0; c < n; ++c) std::swap(a.square[c], a.square[row * n + c]);
    const int col = RandomUpTo(s, n) - 1;
    for (int r = 0; r < n; ++r) std::swap(a.square[r * n], a.square[r * n + col]);
  }
  WriteFullSignSet(s, a);
  PlaceGivens(s, a);
  PrepareGrid(g, a.puzzle);
  return Complete(g, cancel, rules);
}

// Tries to take out each sign once, in list order, keeping a removal whenever the rules still
// complete the grid; false when cancelled.
bool RemoveSurplusSigns(Attempt& a, SolveGrid& g, const std::atomic<bool>* cancel, std::optional<Difficulty> rules) {
  for (const SignCandidate& c : a.candidates) {
    if (StopAsked(cancel)) return false;
    Order& place = (c.across ? a.puzzle.across : a.puzzle.down)[c.at];
    place = Order::None;
    PrepareGrid(g, a.puzzle);
    if (Complete(g, cancel, rules) != 99) place = c.sign;
  }
  return !StopAsked(cancel);
}

// True when the rules of the difficulty below the one asked for do not complete the puzzle:
// the rules asked for do, so it is of that difficulty.
bool NoEasier(const Attempt& a, SolveGrid& g, Difficulty want) {
  if (want == Difficulty::Gentle) return true;
  PrepareGrid(g, a.puzzle);
  return SolveWithRules(g, static_cast<Difficulty>(static_cast<int>(want) - 1)) != 99;
}

}  // namespace

int RandomUpTo(ProgramState& s, int K) {
  if (K < 1) return 1;
  const int k = 1 + static_cast<int>(std::floor(Draw(s) * K));
  return std::min(k, K);
}

int ClueCountForLevel(int N, int L) {
  if (L < 1 || L > 4 || N <= 3) return 0;
  if (L == 1 && N < 6) return 0;
  int count = (N - 3) * L;
  if (N == 4) count -= 1;
  if (N == 5) count -= 2;
  return count;
}

int ClueCountFor(ProgramState& s, int N, int L) {
  if (L == -1) {
    if (N == 3) return 0;
    int count = (N - 3) + RandomUpTo(s, 3 * N - 8) - 1;
    if (N == 4) count -= 1;
    if (N == 5) count -= 2;
    return count;
  }
  return ClueCountForLevel(N, L);
}

int LevelFor(int N, int ClueTotal) {
  if (ClueTotal == 0) return N == 3 ? 2 : 1;
  for (int L = 4; L >= 1; --L)
    if (ClueTotal >= ClueCountForLevel(N, L)) return L;
  return 1;
}

int CreatePuzzle(ProgramState& s, const std::atomic<bool>* cancel, std::optional<Difficulty> want) {
  // The new puzzle replaces the board the recorded edits were made on.
  ClearUndoList(s);
  if (s.LayoutBuiltFor != s.GridSize) BuildBoard(s);
  Attempt a;
  SolveGrid g;
  bool made = false;
  const int attempts = want ? kAttemptsForDifficulty : kAttempts;
  for (int attempt = 0; attempt < attempts && !made; ++attempt) {
    if (StopAsked(cancel)) return Cancelled(s);
    made = MakeAttempt(s, a, g, cancel, want) == 99;
    // Signs go while the rules of the difficulty still complete the puzzle; it is kept when
    // those of the one below do not.
    if (made && want) {
      if (!RemoveSurplusSigns(a, g, cancel, want)) return Cancelled(s);
      made = NoEasier(a, g, *want);
    }
  }
  if (!made) {
    if (StopAsked(cancel)) return Cancelled(s);
    // The board keeps what the last attempt came to.
    StoreAttempt(a.puzzle, g, s);
    return -1;
  }
  if (!want && !RemoveSurplusSigns(a, g, cancel, want)) return Cancelled(s);

  int signs = 0;
  for (int k = 0; k < s.GridSize * (s.GridSize - 1); ++k)
    signs += (a.puzzle.across[k] != Order::None) + (a.puzzle.down[k] != Order::None);
  s.ConstraintTotal = signs;
  s.Level = LevelFor(s.GridSize, s.ClueTotal);
  StorePuzzle(a.puzzle, a.square, s);
  StartPlaying(s, {});
  return 99;
}

bool DifficultyOccurs(int N, Difficulty d) {
  // In a line of three a naked pair leaves the third cell the one digit the pair lacks, which
  // the hidden singles give it already; in a line of four a naked triple does the same to the
  // fourth cell, and a quad is the whole line.
  if (N <= 3 && d >= Difficulty::Tough) return false;
  if (N == 4 && d >= Difficulty::Fiendish) return false;
  return d != Difficulty::Beyond;
}

std::string AutoTitle(const ProgramState& s, int level) { return AutoTitleAt(s, level, std::time(nullptr)); }

std::string AutoTitleAt(const ProgramState& s, int level, std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%m-%d-%Y %H:%M:%S", &local);
  const std::string name = (level >= 1 && level <= 4) ? s.LevelNames[level] : std::string();
  return "Auto (" + name + ") " + stamp;
}

void CreateSinglePuzzle(ProgramState& s) { CreateSinglePuzzle(s, s.GridSize, std::nullopt); }

void CreateSinglePuzzle(ProgramState& s, int size, std::optional<Difficulty> want) {
  if (!MayReplaceBoard(s)) return;
  s.GridSize = size;
  // The overlay belongs to the puzzle that is about to go.
  EndSolutionView(s);
  s.port().ShowStatus("");
  s.CancelRequested = false;
  const int n = s.GridSize;
  BeginBusy(s, MELNOKA_TEXT("Creator", "Creating Puzzle\r\nSize=%1x%2").Arg(WithBlank(n)).Arg(DecimalText(n)));
  s.port().ShowStatus(MELNOKA_TEXT("Creator", "Creating New Puzzle"));
  s.ClueMode = kClueModeLevel;
  s.Level = 1;
  // One run of attempts now and then finds no puzzle on the large sizes: another run is
  // started, up to ten in all, before the command gives up. Cancel ends it at once.
  int result = -1;
  for (int run = 0; run < kSinglePuzzleRuns && result != 99; ++run) {
    s.Level = 1;
    result = CreatePuzzle(s, nullptr, want);
  }
  if (result == 99) {
    s.Board.title = AutoTitle(s, s.Level);
    s.port().ShowStatus(MELNOKA_TEXT("Creator", "New puzzle created"));
    s.Board.signCount = s.ConstraintTotal;
    s.Board.givenCount = s.ClueTotal;
    s.port().ShowPuzzleInfo(s.GridSize, s.ConstraintTotal, s.ClueTotal);
    BusyPointer(s, false);
    EndBusy(s);
    s.port().MessageOk(MELNOKA_TEXT("Creator", "Done"));
  } else {
    BusyPointer(s, false);
    s.port().MessageOk(MELNOKA_TEXT("Creator", "Could not create a unique puzzle"));
    EndBusy(s);
  }
}

}  // namespace melnoka
