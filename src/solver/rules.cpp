#include "solver/rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/driver.h"

namespace melnoka {

namespace {

// The number cells of one line: a layout row when rows is true, else a layout column.
struct Line {
  const ProgramState& s;
  bool rows;
  int number;
  int at(int k) const { return rows ? s.CellIndex[number][k] : s.CellIndex[k][number]; }
};

// During a paused solve every change is shown before it is written; false when the solve was
// cancelled while the step waited, and the rule must stop without writing.
bool Report(ProgramState& s, const std::string& message, int target, int partner, const std::string& newText,
            int row, int column) {
  if (!s.PausedSolveRunning) return true;
  return ShowStep(s, message, target, partner, newText, row, column);
}

bool ReportInLine(ProgramState& s, const Line& line, const std::string& message, int target,
                  const std::string& newText) {
  return Report(s, message, target, -1, newText, line.rows ? line.number : 0, line.rows ? 0 : line.number);
}

// The cell index of the entry at position k of a list of smaller neighbours, -1 when it names
// no board position.
int EntryAt(const ProgramState& s, const std::string& list, std::size_t k) {
  const int b = ValWhole(std::string_view(list).substr(k, 3));
  return (b >= 0 && b <= s.LastCell) ? b : -1;
}

std::string TopDigit(const ProgramState& s) { return std::string(1, static_cast<char>('0' + s.GridSize)); }

}  // namespace

void RemoveSingles(ProgramState& s) {
  const int L = s.LayoutSize;
  int newSingles = 0;
  do {
    newSingles = 0;
    for (bool rows : {true, false}) {
      for (int n = 1; n <= L; n += 2) {
        const Line line{s, rows, n};
        std::string singles;
        for (int k = 1; k <= L; k += 2) {
          const std::string& t = s.CellText[line.at(k)];
          if (t.size() == 1) singles += t;
        }
        for (int k = 1; k <= L; k += 2) {
          const int x = line.at(k);
          const std::string& text = s.CellText[x];
          if (text.size() <= 1) continue;
          std::string t = RemoveDigits(text, singles);
          if (t == text) continue;
          const std::string message =
              "Remove single values " + singles + (rows ? " from row" : " from col") + WithBlank(n);
          if (!ReportInLine(s, line, message, x, t)) return;
          if (t.size() == 1) ++newSingles;
          s.CellText[x] = std::move(t);
          ++s.ChangeCount;
        }
      }
    }
  } while (newSingles > 0);
}

void ApplyInequalitiesQuiet(ProgramState& s) {
  const int L = s.LayoutSize;
  const std::string top = TopDigit(s);
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      const int A = s.CellIndex[r][c];
      const std::string& list = s.SmallerNeighbours[A];
      if (list.empty()) continue;
      const std::string atStart = s.CellText[A];
      std::string a = atStart;
      for (std::size_t k = 0; k + 3 <= list.size(); k += 3) {
        const int B = EntryAt(s, list, k);
        if (B < 0) continue;
        const std::string read = s.CellText[B];
        std::string b = RemoveDigits(read, top);
        a = RemoveDigits(a, "1");
        b = DigitsBelowMax(b, a);
        a = DigitsAboveMin(a, b);
        if (a != atStart) {
          s.CellText[A] = a;
          ++s.ChangeCount;
        }
        if (b != read) {
          s.CellText[B] = b;
          ++s.ChangeCount;
        }
      }
    }
}

void ApplyInequalitiesLogged(ProgramState& s) {
  const int L = s.LayoutSize;
  const std::string top = TopDigit(s);
  const std::string discardTop = "N1>N2, discard" + WithBlank(s.GridSize) + " from N2";
  int visitChanges = 0;
  do {
    visitChanges = 0;
    for (int r = 1; r <= L; r += 2)
      for (int c = 1; c <= L; c += 2) {
        const int A = s.CellIndex[r][c];
        const std::string list = s.SmallerNeighbours[A];
        if (list.empty()) continue;
        std::string a = s.CellText[A];
        for (std::size_t k = 0; k + 3 <= list.size(); k += 3) {
          const int B = EntryAt(s, list, k);
          if (B < 0) continue;
          std::string b = s.CellText[B];
          // One narrowing step: shown, written and counted when it changes the text.
          auto step = [&](std::string& text, std::string next, int target, int partner, const std::string& message) {
            if (next == text) return true;
            if (!Report(s, message, target, partner, next, 0, 0)) return false;
            text = next;
            s.CellText[target] = std::move(next);
            ++s.ChangeCount;
            ++visitChanges;
            return true;
          };
          if (!step(b, RemoveDigits(b, top), B, A, discardTop)) return;
          if (!step(a, RemoveDigits(a, "1"), A, B, "N1>N2, discard 1 from N1")) return;
          if (!step(b, DigitsBelowMax(b, a), B, A, "N1>N2, discard all digits in N2 >= max(N1)")) return;
          if (!step(a, DigitsAboveMin(a, b), A, B, "N1>N2, discard all digits in N1 <= min(N2)")) return;
        }
      }
  } while (visitChanges > 0);
}

void ApplyInequalities(ProgramState& s) {
  if (s.PausedSolveRunning)
    ApplyInequalitiesLogged(s);
  else
    ApplyInequalitiesQuiet(s);
}

void FindHiddenSingles(ProgramState& s) {
  const int L = s.LayoutSize;
  const int N = s.GridSize;
  for (bool rows : {true, false}) {
    for (int n = 1; n <= L; n += 2) {
      const Line line{s, rows, n};
      int tally[10] = {};
      for (int k = 1; k <= L; k += 2)
        for (char ch : s.CellText[line.at(k)]) ++tally[DigitValue(ch)];
      for (int d = 1; d <= N; ++d) {
        if (tally[d] != 1) continue;
        const char digit = static_cast<char>('0' + d);
        for (int k = 1; k <= L; k += 2) {
          const int x = line.at(k);
          const std::string& text = s.CellText[x];
          if (text.find(digit) == std::string::npos || Val(text) == d) continue;
          const std::string message =
              "Cell has unique candidate" + WithBlank(d) + (rows ? " in row" : " in col") + WithBlank(n);
          if (!ReportInLine(s, line, message, x, WithBlank(d))) return;
          s.CellText[x] = std::string(1, digit);
          ++s.ChangeCount;
        }
      }
    }
  }
}

void RemoveNakedGroups(ProgramState& s, int k) {
  const int L = s.LayoutSize;
  const std::string phrase = " has exactly " + DecimalText(k) + " incidents of candidate ";
  std::vector<std::string> texts;  // the line's k-character texts, sorted
  for (bool rows : {true, false}) {
    for (int n = 1; n <= L; n += 2) {
      const Line line{s, rows, n};
      texts.clear();
      for (int j = 1; j <= L; j += 2) {
        const std::string& t = s.CellText[line.at(j)];
        if (static_cast<int>(t.size()) == k) texts.push_back(t);
      }
      if (static_cast<int>(texts.size()) < k) continue;
      std::sort(texts.begin(), texts.end());
      const std::string group = texts[0];
      const std::string next = static_cast<int>(texts.size()) > k ? texts[k] : std::string();
      if (texts[k - 1] != group || next == group) continue;
      const std::string message = (rows ? "Row" : "Col") + WithBlank(n) + phrase + group + ", remove from cell";
      for (int j = 1; j <= L; j += 2) {
        const int x = line.at(j);
        const std::string& text = s.CellText[x];
        if (text == group) continue;
        std::string t = RemoveDigits(text, group);
        if (t == text) continue;
        if (!ReportInLine(s, line, message, x, t)) return;
        s.CellText[x] = std::move(t);
        ++s.ChangeCount;
      }
    }
  }
}

void RemoveNakedPairs(ProgramState& s) { RemoveNakedGroups(s, 2); }
void RemoveNakedTriples(ProgramState& s) { RemoveNakedGroups(s, 3); }
void RemoveNakedQuads(ProgramState& s) { RemoveNakedGroups(s, 4); }

}  // namespace melnoka
