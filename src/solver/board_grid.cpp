#include "solver/board_grid.h"

#include <string>

#include "core/board.h"

namespace melnoka {

namespace {

// The digit set a number cell holds: its given or entered digit, its list or its marks (a
// blank a file put there: no digit); false for a cell that holds any other character.
bool ReadDigits(const Place& p, CandidateBits& m) {
  m = 0;
  switch (WhatShows(p)) {
    case Shows::Nothing: return true;
    case Shows::Foreign:
      if (p.foreign == ' ') return true;
      if (p.foreign < '1' || p.foreign > '9') return false;
      m = static_cast<CandidateBits>(1u << (p.foreign - '0'));
      return true;
    case Shows::Given: m = static_cast<CandidateBits>(1u << p.given); return true;
    case Shows::Entry: m = static_cast<CandidateBits>(1u << p.entry); return true;
    case Shows::Candidates: m = p.candidates.bits(); return true;
    case Shows::Marks: m = p.marks.bits(); return true;
  }
  return true;
}

// True when the place shows the one character c.
bool Holds(const ProgramState& s, int place, char c) {
  if (place < 0) return false;
  const Place& p = s.Board.places[static_cast<std::size_t>(place)];
  return (p.sign != Sign::None ? SignChar(p.sign) : p.foreign) == c;
}

const Place& NumberPlace(const ProgramState& s, int id) {
  return s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))];
}

}  // namespace

int LayoutIndexOf(const ProgramState& s, int id) {
  const int N = s.GridSize;
  return s.CellIndex[2 * (id / N) + 1][2 * (id % N) + 1];
}

void PrepareSolve(ProgramState& s) {
  SolveGrid g;
  PrepareSolve(s, g);
  // The open cells show what the grid starts from: every digit.
  for (int id = 0; id < g.N * g.N; ++id) {
    CandidateBits m = 0;
    if (!ReadDigits(NumberPlace(s, id), m) || m == 0) StoreCell(g.set[id], id, s);
  }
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
      CandidateBits m = 0;
      if (!ReadDigits(s.Board.places[static_cast<std::size_t>(s.CellIndex[r][c])], m) || m == 0) m = all;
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
    if (!ReadDigits(NumberPlace(s, id), m)) m = 0;
    g.set[id] = m;
  }
  RelateBySides(s, g);
}

void PutSolversDigits(Place& p, DigitSet digits) {
  int digit = 0;
  if (digits.size() == 1)
    for (int d = 1; d <= 9; ++d)
      if (digits.has(d)) digit = d;
  // The puzzle's own number stays the puzzle's.
  if (CountsAsGiven(p) && digit) {
    const char solution = p.solution;
    p = Place{};
    p.solution = solution;
    p.given = static_cast<std::uint8_t>(digit);
    return;
  }
  if (p.given && digits == DigitSet::Of(p.given)) return;
  p.given = 0;
  p.foreign = 0;
  p.candidates = {};
  p.candidatesBy = Whose::Solver;
  if (digit) {
    // The player's own digit stays the player's.
    if (p.entry != digit || p.entryBy != Whose::Player) {
      p.entry = static_cast<std::uint8_t>(digit);
      p.entryBy = Whose::Solver;
    }
    return;
  }
  p.entry = 0;
  p.candidates = digits;
}

void StoreCell(CandidateBits m, int id, ProgramState& s) {
  DigitSet digits;
  for (int d = 1; d <= 9; ++d)
    if (m & (1u << d)) digits = digits.with(d);
  PutSolversDigits(s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))], digits);
}

void StoreGrid(const SolveGrid& g, ProgramState& s) {
  for (int id = 0; id < g.N * g.N; ++id) StoreCell(g.set[id], id, s);
}

void ClearBoardDisplay(ProgramState& s) {
  for (Place& p : s.Board.places) {
    const char solution = p.solution;
    p = Place{};
    p.solution = solution;
  }
}

namespace {

// Puts the puzzle's signs into the sign places: every sign place gets its sign or none.
void StoreSigns(const GridPuzzle& p, ProgramState& s) {
  const int N = p.N;
  auto put = [&s](int r, int c, Order sign, Sign less, Sign greater) {
    s.Board.places[static_cast<std::size_t>(s.CellIndex[r][c])].sign =
        sign == Order::Less ? less : sign == Order::Greater ? greater : Sign::None;
  };
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      if (c < N - 1) put(2 * r + 1, 2 * c + 2, p.across[r * (N - 1) + c], Sign::Less, Sign::Greater);
      if (r < N - 1) put(2 * r + 2, 2 * c + 1, p.down[r * N + c], Sign::Up, Sign::Down);
    }
}

// Every place empty; the stored solution stays or goes with `keepSolution`.
void EmptyPlaces(ProgramState& s, bool keepSolution) {
  s.Board.size = s.GridSize;
  for (int i = 0; i < kPlaces; ++i) {
    Place& p = s.Board.places[static_cast<std::size_t>(i)];
    const char solution = keepSolution && i <= s.LastCell ? p.solution : 0;
    p = Place{};
    p.solution = solution;
  }
}

}  // namespace

void StorePuzzle(const GridPuzzle& p, const std::uint8_t* solution, ProgramState& s) {
  const int N = p.N;
  EmptyPlaces(s, false);
  StoreSigns(p, s);
  // The solution: its digits and the puzzle's signs.
  for (int i = 0; i <= s.LastCell; ++i) {
    Place& place = s.Board.places[static_cast<std::size_t>(i)];
    if (place.sign != Sign::None) place.solution = SignChar(place.sign);
  }
  for (int id = 0; id < N * N; ++id) {
    Place& place = s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))];
    place.solution = static_cast<char>('0' + solution[id]);
    place.given = p.given[id];
  }
}

GridPuzzle GivensAndSigns(const Puzzle& p) {
  GridPuzzle g;
  const int N = g.N = p.size;
  auto order = [](Sign s, Sign less, Sign greater) {
    return s == less ? Order::Less : s == greater ? Order::Greater : Order::None;
  };
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      g.given[r * N + c] = p[p.At(2 * r + 1, 2 * c + 1)].given;
      if (c < N - 1) g.across[r * (N - 1) + c] = order(p[p.At(2 * r + 1, 2 * c + 2)].sign, Sign::Less, Sign::Greater);
      if (r < N - 1) g.down[r * N + c] = order(p[p.At(2 * r + 2, 2 * c + 1)].sign, Sign::Up, Sign::Down);
    }
  return g;
}

void StoreAttempt(const GridPuzzle& p, const SolveGrid& g, ProgramState& s) {
  EmptyPlaces(s, true);
  StoreSigns(p, s);
  for (int id = 0; id < p.N * p.N; ++id) {
    Place& place = s.Board.places[static_cast<std::size_t>(LayoutIndexOf(s, id))];
    place.given = p.given[id];
    StoreCell(g.set[id], id, s);
  }
}

std::string SaveNumbers(const ProgramState& s) {
  std::string out;
  const int L = s.LayoutSize;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2) {
      // A puzzle file may put a comma (or a backslash) into a number cell: such a character
      // is written after a backslash, so every field still ends at its own comma.
      for (char ch : PlaceText(s.Board.places[static_cast<std::size_t>(s.CellIndex[r][c])], PlaceKind::Number)) {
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
      Place& p = s.Board.places[static_cast<std::size_t>(s.CellIndex[r][c])];
      if (PlaceText(p, PlaceKind::Number) == field) continue;
      if (!field.empty() && field.find_first_not_of("123456789") != std::string::npos) {
        const char solution = p.solution;
        p = Place{};
        p.solution = solution;
        p.foreign = field[0];
        continue;
      }
      PutSolversDigits(p, DigitSet::FromText(field));
    }
}

void RestoreNumbers(ProgramState& s, const Puzzle& before) {
  for (int i = 0; i <= s.LastCell && i < kPlaces; ++i)
    if (s.CellKind[i] == 1) s.Board.places[static_cast<std::size_t>(i)] = before.places[static_cast<std::size_t>(i)];
}

}  // namespace melnoka
