#include "solver/board_grid.h"

#include <string>

namespace melnoka {

namespace {

// The digit set of a text made of the digits 1 to 9 (or of blanks alone: no digit); false for
// a text with any other character.
bool ReadDigits(const std::string& text, CandidateBits& m) {
  m = 0;
  if (text.empty()) return true;
  if (text[0] == ' ' && text.find_first_not_of(' ') == std::string::npos) return true;
  for (char ch : text) {
    if (ch < '1' || ch > '9') return false;
    m = static_cast<CandidateBits>(m | (1u << (ch - '0')));
  }
  return true;
}

bool Holds(const ProgramState& s, int sign, char c) {
  if (sign < 0) return false;
  const std::string& t = s.CellText[sign];
  return t.size() == 1 && t[0] == c;
}

}  // namespace

int LayoutIndexOf(const ProgramState& s, int id) {
  const int N = s.GridSize;
  return s.CellIndex[2 * (id / N) + 1][2 * (id % N) + 1];
}

void PrepareSolve(ProgramState& s) {
  SolveGrid g;
  PrepareSolve(s, g);
}

namespace {

// The relations of the sides noted in SmallerSides, in visiting order: each larger cell (row
// by row) with its smaller neighbours left, right, above, below.
void RelateBySides(const ProgramState& s, SolveGrid& g) {
  const int L = s.LayoutSize;
  const int N = s.GridSize;
  Relations& rel = g.relations;
  rel.count = 0;
  int e = 0;
  int id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      const std::uint8_t sides = s.SmallerSides[static_cast<std::size_t>(s.CellIndex[r][c])];
      if (sides == 0) continue;
      const int from = e;
      if (sides & kSmallerLeft) rel.smaller[e++] = id - 1;
      if (sides & kSmallerRight) rel.smaller[e++] = id + 1;
      if (sides & kSmallerAbove) rel.smaller[e++] = id - N;
      if (sides & kSmallerBelow) rel.smaller[e++] = id + N;
      rel.larger[rel.count] = id;
      rel.firstSmaller[rel.count] = from;
      ++rel.count;
    }
  rel.firstSmaller[rel.count] = e;
}

}  // namespace

void PrepareSolve(ProgramState& s, SolveGrid& g) {
  const int L = s.LayoutSize;
  const int N = s.GridSize;
  const CandidateBits all = AllDigitsOf(N);
  g.N = N;
  int id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      std::string& text = s.CellText[s.CellIndex[r][c]];
      CandidateBits m = 0;
      if (!ReadDigits(text, m) || m == 0) {
        text = s.AllDigits;
        m = all;
      }
      g.set[id] = m;
    }
  // The sides the signs make smaller, as the next solve and the board check take them.
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      const int x = s.CellIndex[r][c];
      std::uint8_t sides = 0;
      if (Holds(s, s.NeighbourLeft[x], '<')) sides |= kSmallerLeft;
      if (Holds(s, s.NeighbourRight[x], '>')) sides |= kSmallerRight;
      if (Holds(s, s.NeighbourUp[x], '^')) sides |= kSmallerAbove;
      if (Holds(s, s.NeighbourDown[x], 'v')) sides |= kSmallerBelow;
      s.SmallerSides[static_cast<std::size_t>(x)] = sides;
    }
  RelateBySides(s, g);
}

void LoadGrid(const ProgramState& s, SolveGrid& g) {
  const int N = s.GridSize;
  g.N = N;
  for (int id = 0; id < N * N; ++id) {
    CandidateBits m = 0;
    if (!ReadDigits(s.CellText[LayoutIndexOf(s, id)], m)) m = 0;
    g.set[id] = m;
  }
  RelateBySides(s, g);
}

void StoreCell(CandidateBits m, int id, ProgramState& s) {
  std::string& text = s.CellText[LayoutIndexOf(s, id)];
  text.clear();
  for (int d = 1; d <= 9; ++d)
    if (m & (1u << d)) text.push_back(static_cast<char>('0' + d));
}

void StoreGrid(const SolveGrid& g, ProgramState& s) {
  for (int id = 0; id < g.N * g.N; ++id) StoreCell(g.set[id], id, s);
}

void ClearBoardDisplay(ProgramState& s) {
  for (auto& cell : s.Cell) cell.Caption.clear();
}

namespace {

// Writes the puzzle's signs into the sign cells: every sign position gets its sign or "".
void StoreSigns(const GridPuzzle& p, ProgramState& s) {
  const int N = p.N;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      if (c < N - 1) {
        const Order sign = p.across[r * (N - 1) + c];
        s.CellText[s.CellIndex[2 * r + 1][2 * c + 2]] =
            sign == Order::Less ? "<" : sign == Order::Greater ? ">" : "";
      }
      if (r < N - 1) {
        const Order sign = p.down[r * N + c];
        s.CellText[s.CellIndex[2 * r + 2][2 * c + 1]] = sign == Order::Less ? "^" : sign == Order::Greater ? "v" : "";
      }
    }
}

}  // namespace

void StorePuzzle(const GridPuzzle& p, const std::uint8_t* solution, ProgramState& s) {
  const int N = p.N;
  for (int i = 0; i <= s.LastCell; ++i) {
    s.CellText[i].clear();
    s.GivenValue[i] = 0;
  }
  StoreSigns(p, s);
  for (int id = 0; id < N * N; ++id) {
    const int x = LayoutIndexOf(s, id);
    s.CellText[x] = std::string(1, static_cast<char>('0' + solution[id]));
    s.GivenValue[x] = p.given[id];
  }
  for (int i = 0; i < kCellSlots; ++i) s.SolutionText[i] = i <= s.LastCell ? s.CellText[i] : std::string();
  for (int id = 0; id < N * N; ++id)
    if (!p.given[id]) s.CellText[LayoutIndexOf(s, id)].clear();
  // The redraw skips empty texts, so a sign or number the earlier puzzle showed where this one
  // has none is taken off first.
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellText[i].empty()) s.Cell[i].Caption.clear();
}

void StoreAttempt(const GridPuzzle& p, const SolveGrid& g, ProgramState& s) {
  for (int i = 0; i <= s.LastCell; ++i) {
    s.CellText[i].clear();
    s.GivenValue[i] = 0;
  }
  StoreSigns(p, s);
  StoreGrid(g, s);
  for (int id = 0; id < p.N * p.N; ++id) s.GivenValue[LayoutIndexOf(s, id)] = p.given[id];
}

std::string SaveNumbers(const ProgramState& s) {
  std::string out;
  const int L = s.LayoutSize;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      // A puzzle file may put a comma (or a backslash) into a number cell: such a character
      // is written after a backslash, so every field still ends at its own comma.
      for (char ch : s.CellText[s.CellIndex[r][c]]) {
        if (ch == ',' || ch == '\\') out += '\\';
        out += ch;
      }
      out += ',';
    }
  return out;
}

void RestoreNumbers(ProgramState& s, const std::string& text) {
  const int L = s.LayoutSize;
  std::size_t pos = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      // Every field ends with its unescaped comma; the cells beyond a short text keep theirs.
      std::string field;
      bool ended = false;
      while (pos < text.size()) {
        const char ch = text[pos++];
        if (ch == ',') {
          ended = true;
          break;
        }
        if (ch == '\\' && pos < text.size()) {
          field += text[pos++];
          continue;
        }
        field += ch;
      }
      if (!ended) return;
      s.CellText[s.CellIndex[r][c]] = std::move(field);
    }
}

}  // namespace melnoka
