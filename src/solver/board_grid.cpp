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

void PrepareSolve(ProgramState& s, SolveGrid& g) {
  const int L = s.LayoutSize;
  const int N = s.GridSize;
  const CandidateBits all = AllDigitsOf(N);
  g.N = N;
  int id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      const int x = s.CellIndex[r][c];
      std::string& text = s.CellText[x];
      CandidateBits m = 0;
      if (!ReadDigits(text, m) || m == 0) {
        text = s.AllDigits;
        m = all;
      }
      g.set[id] = m;
      s.SmallerNeighbours[x].clear();
    }
  // Cell indexes are below 291: three digits with leading zeros.
  auto append = [&](int x, int smaller) {
    const char entry[3] = {static_cast<char>('0' + smaller / 100 % 10), static_cast<char>('0' + smaller / 10 % 10),
                           static_cast<char>('0' + smaller % 10)};
    s.SmallerNeighbours[x].append(entry, 3);
  };
  Relations& rel = g.relations;
  rel.count = 0;
  int e = 0;
  id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      const int x = s.CellIndex[r][c];
      const int left = s.NeighbourLeft[x], right = s.NeighbourRight[x];
      const int up = s.NeighbourUp[x], down = s.NeighbourDown[x];
      const int from = e;
      if (Holds(s, left, '<')) {
        append(x, left - 1);
        rel.smaller[e++] = id - 1;
      }
      if (Holds(s, right, '>')) {
        append(x, right + 1);
        rel.smaller[e++] = id + 1;
      }
      if (Holds(s, up, '^')) {
        append(x, up - L);
        rel.smaller[e++] = id - N;
      }
      if (Holds(s, down, 'v')) {
        append(x, down + L);
        rel.smaller[e++] = id + N;
      }
      if (e == from) continue;
      rel.larger[rel.count] = id;
      rel.firstSmaller[rel.count] = from;
      ++rel.count;
    }
  rel.firstSmaller[rel.count] = e;
}

void LoadGrid(const ProgramState& s, SolveGrid& g) {
  const int N = s.GridSize;
  g.N = N;
  for (int id = 0; id < N * N; ++id) {
    CandidateBits m = 0;
    if (!ReadDigits(s.CellText[LayoutIndexOf(s, id)], m)) m = 0;
    g.set[id] = m;
  }
  Relations& rel = g.relations;
  rel.count = 0;
  int e = 0;
  for (int id = 0; id < N * N; ++id) {
    const std::string& list = s.SmallerNeighbours[LayoutIndexOf(s, id)];
    if (list.empty()) continue;
    const int from = e;
    for (std::size_t k = 0; k + 3 <= list.size() && e - from < 4; k += 3) {
      int b = 0;
      bool digits = true;
      for (std::size_t j = k; j < k + 3; ++j) {
        if (list[j] < '0' || list[j] > '9') digits = false;
        b = b * 10 + (list[j] - '0');
      }
      // Only an entry that names a number cell is a relation.
      if (!digits || b > s.LastCell || s.CellKind[b] != 1) continue;
      rel.smaller[e++] = (s.CellRow[b] - 1) / 2 * N + (s.CellCol[b] - 1) / 2;
    }
    if (e == from) continue;
    rel.larger[rel.count] = id;
    rel.firstSmaller[rel.count] = from;
    ++rel.count;
  }
  rel.firstSmaller[rel.count] = e;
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
