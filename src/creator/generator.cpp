#include "creator/generator.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "core/board.h"
#include "core/busy.h"
#include "core/play.h"
#include "core/text_value.h"
#include "solver/commands.h"
#include "solver/candidates.h"
#include "solver/driver.h"

namespace melnoka {
namespace {

constexpr int kAttempts = 100;
// Runs of attempts the Single Puzzle command makes before it gives up.
constexpr int kSinglePuzzleRuns = 10;

int GridCell(const ProgramState& s, int r, int c) { return s.CellIndex[2 * r - 1][2 * c - 1]; }

// A fresh uniform draw, after mixing the clock into the source.
double Draw(ProgramState& s) {
  s.Rng.ReseedFromClock();
  return s.Rng.Uniform();
}

bool IsSign(const std::string& t) { return t == "<" || t == ">" || t == "^" || t == "v"; }

void ClearDisplay(ProgramState& s) {
  for (auto& cell : s.Cell) cell.Caption.clear();
}

// The cancelled end of a creation: busy state off and the board display cleared.
int Cancelled(ProgramState& s) {
  EndBusy(s);
  ClearDisplay(s);
  return -1;
}

void SwapRowWithFirst(ProgramState& s, int k) {
  if (k == 1) return;
  for (int c = 1; c <= s.GridSize; ++c) std::swap(s.CellText[GridCell(s, 1, c)], s.CellText[GridCell(s, k, c)]);
}

void SwapColumnWithFirst(ProgramState& s, int k) {
  if (k == 1) return;
  for (int r = 1; r <= s.GridSize; ++r) std::swap(s.CellText[GridCell(s, r, 1)], s.CellText[GridCell(s, r, k)]);
}

void AddCandidate(ProgramState& s, int signCell, char sign) {
  const int key = std::min(static_cast<int>(std::floor(Draw(s) * 98)), 97);
  // "KK" + "III" + sign: the key as two digits, the sign cell's index as three.
  const char entry[6] = {static_cast<char>('0' + key / 10), static_cast<char>('0' + key % 10),
                         static_cast<char>('0' + signCell / 100), static_cast<char>('0' + signCell / 10 % 10),
                         static_cast<char>('0' + signCell % 10), sign};
  s.SignCandidates.emplace_back(entry, sizeof entry);
}

// Writes every true sign onto the board and lists each one with a random key.
void WriteFullSignSet(ProgramState& s) {
  const int n = s.GridSize;
  s.SignCandidates.clear();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const int here = GridCell(s, r, c);
      const int v = DigitValue(s.CellText[here][0]);
      if (c < n) {
        const int sign = s.CellIndex[2 * r - 1][2 * c];
        const char t = v < DigitValue(s.CellText[GridCell(s, r, c + 1)][0]) ? '<' : '>';
        s.CellText[sign] = std::string(1, t);
        AddCandidate(s, sign, t);
      }
      if (r > 1) {
        const int sign = s.CellIndex[2 * r - 2][2 * c - 1];
        const char t = DigitValue(s.CellText[GridCell(s, r - 1, c)][0]) < v ? '^' : 'v';
        s.CellText[sign] = std::string(1, t);
        AddCandidate(s, sign, t);
      }
    }
  }
  std::sort(s.SignCandidates.begin(), s.SignCandidates.end());
}

// Shuffles the clue positions in place, starting from the order the last shuffle left.
void ShuffleCluePositions(ProgramState& s) {
  for (int i = s.GridSize * s.GridSize; i >= 2; --i) {
    const int j = 1 + static_cast<int>(std::floor((i - 1) * Draw(s)));
    std::swap(s.CluePositions[i], s.CluePositions[std::min(j, i - 1)]);
  }
}

void PlaceGivens(ProgramState& s) {
  const int n = s.GridSize;
  const int mode = s.ClueMode;
  s.ClueTotal = 0;
  if (mode == 0) return;
  if (mode > 100 && mode <= 109) {
    const int d = mode - 100;
    const int k = RandomUpTo(s, n);
    for (int c = 1; c <= n; ++c) {
      const int i = GridCell(s, k, c);
      if (DigitValue(s.CellText[i][0]) == d) s.GivenValue[i] = d;
    }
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
    const int i = GridCell(s, entry % 10, entry / 10);
    s.GivenValue[i] = DigitValue(s.CellText[i][0]);
  }
}

void EmptyOpenCells(ProgramState& s, bool display) {
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 1 && s.GivenValue[i] == 0) {
      s.CellText[i].clear();
      if (display) s.Cell[i].Caption.clear();
    }
  }
}

// One attempt: 99 when the rules complete the new grid, else the solver's result.
int Attempt(ProgramState& s) {
  const int n = s.GridSize;
  for (int i = 0; i <= s.LastCell; ++i) {
    s.GivenValue[i] = 0;
    s.CellText[i].clear();
  }
  const std::string& base = s.BaseSquares[n - 3];
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) s.CellText[GridCell(s, r, c)] = std::string(1, base[(r - 1) * n + (c - 1)]);
  for (int t = 0; t < 2 * n; ++t) {
    SwapRowWithFirst(s, RandomUpTo(s, n));
    SwapColumnWithFirst(s, RandomUpTo(s, n));
  }
  WriteFullSignSet(s);
  PlaceGivens(s);
  EmptyOpenCells(s, false);
  s.port().DoEvents();
  PrepareSolve(s);
  const int result = RunSolver(s);
  s.port().DoEvents();
  return result;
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

void RemoveSurplusSigns(ProgramState& s) {
  for (const std::string& entry : s.SignCandidates) {
    s.port().DoEvents();
    if (s.CancelRequested) return;
    for (int i = 0; i <= s.LastCell; ++i) {
      if (s.CellKind[i] == 1 && (s.GivenValue[i] == 0 || s.CellText[i].size() > 1)) s.CellText[i].clear();
    }
    const int signCell = (entry[2] - '0') * 100 + (entry[3] - '0') * 10 + (entry[4] - '0');
    const std::string sign = entry.substr(5);
    s.CellText[signCell].clear();
    PrepareSolve(s);
    if (RunSolver(s) == 99) {
      s.SavedNumbers = SaveNumbers(s);
    } else {
      s.CellText[signCell] = sign;
    }
  }
  RestoreNumbers(s, s.SavedNumbers);
}

int CreatePuzzle(ProgramState& s) {
  // The new puzzle replaces the board the recorded edits were made on.
  ClearUndoList(s);
  if (s.LayoutBuiltFor != s.GridSize) BuildBoard(s);
  bool made = false;
  for (int attempt = 0; attempt < kAttempts && !made; ++attempt) {
    if (s.CancelRequested) return Cancelled(s);
    s.port().DoEvents();
    made = Attempt(s) == 99;
  }
  if (!made) return s.CancelRequested ? Cancelled(s) : -1;

  s.SavedNumbers = SaveNumbers(s);
  EmptyOpenCells(s, true);
  RemoveSurplusSigns(s);
  if (s.CancelRequested) return Cancelled(s);

  int signs = 0;
  for (int i = 0; i <= s.LastCell; ++i)
    if (IsSign(s.CellText[i])) ++signs;
  s.ConstraintTotal = signs;
  s.Level = LevelFor(s.GridSize, s.ClueTotal);
  for (int i = 0; i < kCellSlots; ++i) s.SolutionText[i] = i <= s.LastCell ? s.CellText[i] : std::string();
  EmptyOpenCells(s, true);
  // The redraw skips empty texts, so a sign the earlier puzzle showed where this one has
  // none is taken off first.
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellText[i].empty()) s.Cell[i].Caption.clear();
  RefreshBoard(s);
  StartPlaying(s, {});
  return 99;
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

void CreateSinglePuzzle(ProgramState& s) {
  if (!MayReplaceBoard(s)) return;
  // The overlay belongs to the puzzle that is about to go.
  EndSolutionView(s);
  s.StatusLine.clear();
  s.CancelRequested = false;
  const int n = s.GridSize;
  BeginBusy(s, "Creating Puzzle\r\nSize=" + WithBlank(n) + "x" + DecimalText(n));
  s.StatusLine = "Creating New Puzzle";
  s.ClueMode = kClueModeLevel;
  s.Level = 1;
  // One run of attempts now and then finds no puzzle on the large sizes: another run is
  // started, up to ten in all, before the command gives up. Cancel ends it at once.
  int result = -1;
  for (int run = 0; run < kSinglePuzzleRuns && result != 99 && !s.CancelRequested; ++run) {
    s.Level = 1;
    result = CreatePuzzle(s);
  }
  if (result == 99) {
    s.TitleText = AutoTitle(s, s.Level);
    s.StatusLine = "New puzzle created";
    s.PuzInfo[0] = DecimalText(s.GridSize);
    s.PuzInfo[1] = DecimalText(s.ConstraintTotal);
    s.PuzInfo[2] = DecimalText(s.ClueTotal);
    BusyPointer(s, false);
    EndBusy(s);
    s.port().MessageOk("Done");
  } else {
    BusyPointer(s, false);
    s.port().MessageOk("Could not create a unique puzzle");
    EndBusy(s);
  }
}

}  // namespace melnoka
