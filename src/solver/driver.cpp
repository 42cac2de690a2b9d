#include "solver/driver.h"

#include <string>

#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/quick_pass.h"
#include "solver/rules.h"

namespace melnoka {

namespace {

bool OneDigit(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }

// The numeric value of a cell text, without the general reading for the usual texts: one
// digit, or a list of digits (a number far above any digit).
double NumberOf(const std::string& t) {
  if (OneDigit(t)) return t[0] - '0';
  if (t.size() > 1 && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos && t[0] != '0')
    return 10.0;
  return Val(t);
}

// The cell index of the entry at position k of a smaller-neighbour list: three digits as the
// preparation writes them, read as any other number text otherwise.
int EntryIndex(const std::string& list, std::size_t k) {
  const char a = list[k], b = list[k + 1], c = list[k + 2];
  if (a >= '0' && a <= '9' && b >= '0' && b <= '9' && c >= '0' && c <= '9')
    return (a - '0') * 100 + (b - '0') * 10 + (c - '0');
  return ValWhole(std::string_view(list).substr(k, 3));
}

// True when some digit stands twice among the one-digit texts of the line.
bool LineHasDuplicate(const ProgramState& s, bool rows, int n) {
  bool seen[10] = {};
  for (int k = 1; k <= s.LayoutSize; k += 2) {
    const std::string& t = s.CellText[rows ? s.CellIndex[n][k] : s.CellIndex[k][n]];
    if (!OneDigit(t)) continue;
    if (seen[t[0] - '0']) return true;
    seen[t[0] - '0'] = true;
  }
  return false;
}

// The solve without pauses on digit sets; false when the board holds texts the sets cannot
// stand for, and the text rules must run instead.
bool RunQuick(ProgramState& s, int& result) {
  QuickBoard q;
  if (!LoadQuickBoard(s, q)) return false;
  for (;;) {
    if (s.CancelRequested) {
      StoreQuickBoard(q, s);
      result = -1;
      return true;
    }
    s.ChangeCount = 0;
    s.port().DoEvents();
    s.ChangeCount = QuickPass(q);
    if (s.ChangeCount == 0) break;
  }
  StoreQuickBoard(q, s);
  s.PausedSolveRunning = false;
  result = QuickCheck(q);
  return true;
}

}  // namespace

int CheckBoard(const ProgramState& s) {
  const int L = s.LayoutSize;
  const int N = s.GridSize;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2)
      if (s.CellText[s.CellIndex[r][c]].empty()) return -1;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      const int x = s.CellIndex[r][c];
      if (!OneDigit(s.CellText[x])) continue;
      const int v = s.CellText[x][0] - '0';
      const std::string& list = s.SmallerNeighbours[x];
      for (std::size_t k = 0; k + 3 <= list.size(); k += 3) {
        const int y = EntryIndex(list, k);
        if (y < 0 || y > s.LastCell) continue;
        const double w = NumberOf(s.CellText[y]);
        if (w <= N && v <= w) return -1;
      }
    }
  for (int n = 1; n <= L; n += 2)
    if (LineHasDuplicate(s, true, n)) return -1;
  for (int n = 1; n <= L; n += 2)
    if (LineHasDuplicate(s, false, n)) return -1;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2)
      if (s.CellText[s.CellIndex[r][c]].size() > 1) return 1;
  return 99;
}

int RunSolver(ProgramState& s) {
  const bool paused = s.PausedSolveRunning;
  int result = 0;
  if (!paused && RunQuick(s, result)) return result;
  for (;;) {
    if (s.CancelRequested) return -1;
    s.ChangeCount = 0;
    s.port().DoEvents();
    // A paused solve that Cancel ended between two steps stops here, leaving the board to Cancel.
    if (paused && !s.PausedSolveRunning) s.SolveInterrupted = true;
    if (paused && s.SolveInterrupted) return -1;
    RemoveSingles(s);
    if (paused && s.SolveInterrupted) return -1;
    ApplyInequalities(s);
    if (paused && s.SolveInterrupted) return -1;
    FindHiddenSingles(s);
    if (paused && s.SolveInterrupted) return -1;
    RemoveNakedPairs(s);
    if (paused && s.SolveInterrupted) return -1;
    RemoveNakedTriples(s);
    if (paused && s.SolveInterrupted) return -1;
    RemoveNakedQuads(s);
    if (paused && s.SolveInterrupted) return -1;
    if (s.ChangeCount == 0) break;
  }
  s.PausedSolveRunning = false;
  return CheckBoard(s);
}

bool ShowStep(ProgramState& s, const std::string& message, int target, int partner, const std::string& newText,
              int row, int column) {
  const int L = s.LayoutSize;
  if (row > 0)
    for (int c = 1; c <= L; c += 2) s.Cell[s.CellIndex[row][c]].BackColor = s.StepLineColour;
  if (column > 0)
    for (int r = 1; r <= L; r += 2) s.Cell[s.CellIndex[r][column]].BackColor = s.StepLineColour;
  s.Cell[target].BackColor = s.StepCellColour;
  if (partner >= 0) s.Cell[partner].BackColor = s.StepLineColour;

  s.ResumeSignal = false;
  s.PauseTimer.Enabled = true;
  s.StatusLine = message + ", new candidate: " + newText;
  // Cancel ends the paused solve and nothing sets the signal after it, so its end releases
  // the wait too.
  while (!s.ResumeSignal && s.PausedSolveRunning && !s.SolveInterrupted) s.port().WaitForEvents();
  if (!s.PausedSolveRunning || s.SolveInterrupted) {
    s.SolveInterrupted = true;
    return false;
  }

  s.StatusLine.clear();
  s.PauseTimer.Enabled = false;
  if (row > 0)
    for (int c = 1; c <= L; c += 2) s.Cell[s.CellIndex[row][c]].BackColor = s.NumberCellColour;
  if (column > 0)
    for (int r = 1; r <= L; r += 2) s.Cell[s.CellIndex[r][column]].BackColor = s.NumberCellColour;
  s.Cell[target].BackColor = s.NumberCellColour;
  if (partner >= 0) s.Cell[partner].BackColor = s.NumberCellColour;
  ShowCell(s, target, newText);
  return true;
}

}  // namespace melnoka
