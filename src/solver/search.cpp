#include "solver/search.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "solver/digit_tables.h"

namespace melnoka {

namespace {

using Set = CandidateBits;

bool Single(Set m) { return (m & (m - 1)) == 0; }

using digit_tables::Count;
using digit_tables::kSpread;

// The digit set of a cell's text as the preparation reads it: digits 1 to 9 only; a text that
// is empty, blank or holds anything else gives no set (0).
Set DigitsOf(const std::string& text) {
  Set m = 0;
  for (char ch : text) {
    if (ch < '1' || ch > '9') return 0;
    m = static_cast<Set>(m | (1u << (ch - '0')));
  }
  return m;
}

// What a number cell holds of the puzzle as posed: its given, a character a file put there or
// a list hinted while the puzzle was edited; "" for what was entered.
std::string PosedDigits(const Place& p) {
  switch (WhatShows(p)) {
    case Shows::Entry:
    case Shows::Marks: return "";
    case Shows::Candidates:
      if (p.candidatesBy != Whose::Given) return "";
      break;
    default: break;
  }
  return PlaceText(p, PlaceKind::Number);
}

// A search on N x N: each node narrows the sets until nothing changes, then branches. The
// narrowing only looks again at what changed: the lines of a cell whose set changed, and the
// signs at that cell.
template <int N>
class Search {
 public:
  Search(const Relations& rel, Solutions& out) : out_(out) {
    // The signs at each cell: the other cell, and whether this one is the larger.
    int count[N * N] = {};
    for (int r = 0; r < rel.count; ++r)
      for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
        ++count[rel.larger[r]];
        ++count[rel.smaller[e]];
      }
    signsFrom_[0] = 0;
    for (int i = 0; i < N * N; ++i) signsFrom_[i + 1] = signsFrom_[i] + count[i];
    int at[N * N];
    for (int i = 0; i < N * N; ++i) at[i] = signsFrom_[i];
    for (int r = 0; r < rel.count; ++r)
      for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
        const int A = rel.larger[r], B = rel.smaller[e];
        signs_[at[A]++] = {static_cast<std::uint8_t>(B), true};
        signs_[at[B]++] = {static_cast<std::uint8_t>(A), false};
      }
    RelateLines();
  }

  bool Circular() const { return circular_; }

  // The whole search from the sets given.
  void Start(Set* d) {
    Work w{d};
    w.lines = w.touched = kAllLines;
    w.pending[0] = w.pending[1] = ~0ull;
    Run(w);
  }

 private:
  static constexpr std::uint32_t kAllLines = (1u << (2 * N)) - 1u;
  static constexpr std::uint32_t LinesOf(int i) { return (1u << (i / N)) | (1u << (N + i % N)); }

  // A node's sets and what is still to be looked at: the lines, the cells whose signs are to
  // be visited, and every line changed since the naked sets and the bounds by the lines last
  // looked.
  struct Work {
    Set* d;
    std::uint32_t lines = 0;
    std::uint64_t pending[2] = {};
    std::uint32_t touched = 0;

    void Change(int i, Set m) {
      d[i] = m;
      lines |= LinesOf(i);
      touched |= LinesOf(i);
      pending[i >> 6] |= 1ull << (i & 63);
    }
  };

  struct SignAt {
    std::uint8_t other = 0;
    bool larger = false;  // this cell is the larger one
  };
  struct Bound {
    int cell = 0;
    std::uint16_t masks[4] = {};  // row places below, column places below, row above, column above
  };

  // What the signs say between cells of one line, through any chain of signs: for each cell
  // the places of its row and of its column that hold a smaller number, and those that hold a
  // larger one. Circular when the signs go round in a circle.
  void RelateLines() {
    std::uint64_t less[N * N][2] = {};
    std::uint8_t state[N * N] = {};
    for (int i = 0; i < N * N && !circular_; ++i)
      if (state[i] == 0 && !Below(i, state, less)) circular_ = true;
    if (circular_) return;
    std::uint16_t masks[N * N][4] = {};
    for (int i = 0; i < N * N; ++i) {
      const int r = i / N, c = i % N;
      for (int word = 0; word < 2; ++word)
        for (std::uint64_t rest = less[i][word]; rest != 0; rest &= rest - 1) {
          const int b = 64 * word + std::countr_zero(rest);
          if (b / N == r) {
            masks[i][0] = static_cast<std::uint16_t>(masks[i][0] | (1u << (b % N)));
            masks[b][2] = static_cast<std::uint16_t>(masks[b][2] | (1u << c));
          }
          if (b % N == c) {
            masks[i][1] = static_cast<std::uint16_t>(masks[i][1] | (1u << (b / N)));
            masks[b][3] = static_cast<std::uint16_t>(masks[b][3] | (1u << r));
          }
        }
    }
    for (int i = 0; i < N * N; ++i) {
      if ((masks[i][0] | masks[i][1] | masks[i][2] | masks[i][3]) == 0) continue;
      Bound& b = bounds_[bounded_++];
      b.cell = i;
      for (int k = 0; k < 4; ++k) b.masks[k] = masks[i][k];
    }
  }

  // The cells below cell a through chains of signs, into less[a] (bit b for cell b), those of
  // the cells below it first; state 1 while a cell's chains are followed, 2 when done. False
  // when a chain comes back to a cell being followed: the signs go round in a circle.
  bool Below(int a, std::uint8_t* state, std::uint64_t (*less)[2]) const {
    state[a] = 1;
    for (int s = signsFrom_[a]; s < signsFrom_[a + 1]; ++s) {
      if (!signs_[s].larger) continue;
      const int b = signs_[s].other;
      if (state[b] == 1 || (state[b] == 0 && !Below(b, state, less))) return false;
      less[a][0] |= less[b][0] | (b < 64 ? 1ull << b : 0);
      less[a][1] |= less[b][1] | (b >= 64 ? 1ull << (b - 64) : 0);
    }
    state[a] = 2;
    return true;
  }

  // Branches on an open cell, or on the digit of a line with the fewest places when that is
  // fewer than the cell's digits: each choice in turn, narrowed again. A cell weighs one for
  // each open cell of its row and column and 64 for each choice of it that failed at once, so
  // the search learns where the puzzle is tight. The cells are taken in order, and one that has
  // no more digits than the cell chosen so far and weighs more takes its place. False when the
  // narrowing fails at once.
  bool Run(Work& w) {
    if (!NarrowFully(w)) return false;
    Set* d = w.d;
    int openRow[N] = {}, openColumn[N] = {};
    for (int i = 0; i < N * N; ++i)
      if (!Single(d[i])) {
        ++openRow[i / N];
        ++openColumn[i % N];
      }
    int best = -1, bestWeight = -1, fewest = 10;
    for (int i = 0; i < N * N; ++i) {
      const int k = Count(d[i]);
      if (k <= 1 || k > fewest) continue;
      const int weight = failures_[i] * 64 + openRow[i / N] + openColumn[i % N];
      if (weight > bestWeight) {
        best = i;
        bestWeight = weight;
        fewest = k;
      }
    }
    if (best < 0) {
      std::uint8_t* into = out_.count == 0 ? out_.first : out_.second;
      for (int i = 0; i < N * N; ++i) into[i] = static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(d[i])));
      ++out_.count;
      return true;
    }
    int bestLine = -1, bestDigit = 0;
    if (fewest > 2) {
      for (int line = 0; line < 2 * N && fewest > 2; ++line) {
        const int first = line < N ? line * N : line - N, step = line < N ? 1 : N;
        std::uint64_t counts = 0;
        for (int k = 0, i = first; k < N; ++k, i += step) counts += kSpread.n[d[i]];
        for (int digit = 1; digit <= N; ++digit) {
          const int places = static_cast<int>((counts >> (4 * digit)) & 15u);
          if (places > 1 && places < fewest) {
            fewest = places;
            bestLine = line;
            bestDigit = digit;
          }
        }
      }
    }
    auto tryOne = [&](int i, Set m) {
      Set next[N * N];
      std::memcpy(next, d, sizeof next);
      Work child{next};
      child.Change(i, m);
      if (!Run(child)) ++failures_[i];
    };
    if (bestLine < 0) {
      for (unsigned rest = d[best]; rest != 0 && out_.count < 2; rest &= rest - 1)
        tryOne(best, static_cast<Set>(rest & (0u - rest)));
      return true;
    }
    const int first = bestLine < N ? bestLine * N : bestLine - N, step = bestLine < N ? 1 : N;
    const Set bit = static_cast<Set>(1u << bestDigit);
    for (int k = 0, i = first; k < N && out_.count < 2; ++k, i += step)
      if (d[i] & bit) tryOne(i, bit);
    return true;
  }

  // Narrows the sets of a line, cell k of the line at first + k * step: a digit alone in a
  // cell leaves the others, a digit with one place in the line goes there. False for a
  // contradiction.
  static bool NarrowLine(Work& w, int first, int step) {
    constexpr Set all = static_cast<Set>(((1u << (N + 1)) - 1u) & ~1u);
    Set* d = w.d;
    // Without branches on the digits, which no processor could guess.
    unsigned seen = 0, clash = 0, once = 0, twice = 0, open = 0;
    for (int k = 0, i = first; k < N; ++k, i += step) {
      const unsigned m = d[i];
      const unsigned single = m & (0u - static_cast<unsigned>((m & (m - 1)) == 0));
      clash |= seen & single;
      seen |= single;
      twice |= once & m;
      once |= m;
      open |= m & ~single;
    }
    if (clash != 0 || once != all) return false;
    const unsigned hidden = once & ~twice & ~seen;
    // Nothing to take away: no digit with one place left in an open cell, no single's digit in one.
    if (hidden == 0 && (open & seen) == 0) return true;
    for (int k = 0, i = first; k < N; ++k, i += step) {
      const unsigned m = d[i];
      const unsigned h = m & hidden;
      const unsigned t = h != 0 ? h : (Single(static_cast<Set>(m)) ? m : m & ~seen);
      if (t == m) continue;
      if (t == 0 || (!Single(static_cast<Set>(t)) && h != 0)) return false;  // none left, or two digits with only this place
      w.Change(i, static_cast<Set>(t));
    }
    return true;
  }

  // The signs at a cell: the smaller side below the larger one's largest digit, the larger
  // above the smaller one's smallest.
  bool NarrowSigns(Work& w, int i) const {
    Set* d = w.d;
    for (int s = signsFrom_[i]; s < signsFrom_[i + 1]; ++s) {
      const int A = signs_[s].larger ? i : signs_[s].other;
      const int B = signs_[s].larger ? signs_[s].other : i;
      const Set a = d[A], b = d[B];
      const Set nb = static_cast<Set>(b & ((1u << (std::bit_width(static_cast<unsigned>(a)) - 1)) - 1u));
      if (nb == 0) return false;
      const Set na = static_cast<Set>(a & ~((2u << std::countr_zero(static_cast<unsigned>(nb))) - 1u));
      if (na == 0) return false;
      if (na != a) w.Change(A, na);
      if (nb != b) w.Change(B, nb);
    }
    return true;
  }

  // The lines and the signs, as long as something is left to look at.
  bool Narrow(Work& w) const {
    for (;;) {
      // The signs first: they are cheap, and what they narrow is then seen in one visit of
      // each line.
      for (int word = 0; word < 2; ++word)
        while (w.pending[word] != 0) {
          const int i = 64 * word + std::countr_zero(w.pending[word]);
          w.pending[word] &= w.pending[word] - 1;
          if (i < N * N && !NarrowSigns(w, i)) return false;
        }
      if (w.lines == 0) return true;
      const int line = std::countr_zero(w.lines);
      w.lines &= w.lines - 1;
      if (!(line < N ? NarrowLine(w, line * N, 1) : NarrowLine(w, line - N, N))) return false;
    }
  }

  // A cell of a line above k other cells of the line (through signs) is above k different
  // digits of theirs: above the k-th smallest digit they hold between them; and below the
  // k-th largest of the k cells it must be below. Only for the lines in `lines`.
  bool NarrowByLines(Work& w, std::uint32_t lines) const {
    Set* d = w.d;
    for (int b = 0; b < bounded_; ++b) {
      const Bound& bound = bounds_[b];
      const int i = bound.cell, r = i / N, c = i % N;
      const bool rowChanged = (lines >> r) & 1u, colChanged = (lines >> (N + c)) & 1u;
      if (!rowChanged && !colChanged) continue;
      Set m = d[i];
      for (int k = 0; k < 4; ++k) {
        const unsigned mask = bound.masks[k];
        if (mask == 0 || !(k % 2 == 0 ? rowChanged : colChanged)) continue;
        Set u = 0;
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
          const int j = std::countr_zero(rest);
          u = static_cast<Set>(u | d[k % 2 == 0 ? r * N + j : j * N + c]);
        }
        const int count = Count(mask);
        if (Count(u) < count) return false;
        unsigned digits = u;
        if (k < 2) {
          for (int t = 1; t < count; ++t) digits &= digits - 1;
          m = static_cast<Set>(m & ~((2u << std::countr_zero(digits)) - 1u));
        } else {
          for (int t = 1; t < count; ++t) digits &= ~(1u << (std::bit_width(digits) - 1));
          m = static_cast<Set>(m & ((1u << (std::bit_width(digits) - 1)) - 1u));
        }
      }
      if (m == d[i]) continue;
      if (m == 0) return false;
      w.Change(i, m);
    }
    return true;
  }

  // Calls found(S, u) for every set S (bit j for item j) of the m items whose sets have at most
  // `most` members in their union u, each set before those it is part of; false as soon as
  // found returns false.
  template <class Found>
  static bool SmallUnions(const unsigned* sets, int m, int most, int from, unsigned S, unsigned u, Found& found) {
    for (int j = from; j < m; ++j) {
      const unsigned v = u | sets[j];
      if (Count(v) > most) continue;
      const unsigned T = S | (1u << j);
      if (!found(T, v) || !SmallUnions(sets, m, most, j + 1, T, v, found)) return false;
    }
    return true;
  }

  // Every set of k open cells of a line whose digits are k in all (a naked set; each hidden
  // set is one too, the naked set of the other cells) takes those digits from the line's other
  // cells; fewer than k is a contradiction. Only the first N such sets in the order of their
  // cells (as a number, bit j for the j-th open cell) take digits; the others are left to the
  // next visit.
  static bool HallLine(Work& w, int first, int step) {
    Set* d = w.d;
    int cells[N];
    int m = 0;
    unsigned all = 0;
    for (int k = 0, i = first; k < N; ++k, i += step)
      if (!Single(d[i])) {
        all |= d[i];
        cells[m++] = i;
      }
    if (m < 3) return true;  // one open cell is a single, two are a pair of the same digits
    unsigned found[2 << N];  // room for every set of cells and every set of digits
    Set takes[2 << N];
    int hall = 0;
    if (m < 6 || Count(all) != m) {
      // Every set of cells in turn.
      Set unionOf[1 << N];
      unionOf[0] = 0;
      const unsigned full = (1u << m) - 1u;
      for (unsigned S = 1; S < full; ++S) {
        const Set u = static_cast<Set>(unionOf[S & (S - 1)] | d[cells[std::countr_zero(S)]]);
        unionOf[S] = u;
        const int size = Count(S), digits = Count(u);
        if (digits < size) return false;
        if (digits == size && hall < N) {
          found[hall] = S;
          takes[hall++] = u;
        }
      }
    } else {
      // As many digits as cells: a set of cells with more digits than half the cells is found
      // from the digits the others hold (those have as many places), so only the sets with
      // few digits and the digits with few places are looked at.
      const int most = m / 2;
      unsigned sets[N];
      for (int j = 0; j < m; ++j) sets[j] = d[cells[j]];
      auto cellSet = [&](unsigned S, unsigned u) {
        const int size = Count(S), digits = Count(u);
        if (digits < size) return false;
        if (digits == size) {
          found[hall] = S;
          takes[hall++] = static_cast<Set>(u);
        }
        return true;
      };
      if (!SmallUnions(sets, m, most, 0, 0, 0, cellSet)) return false;
      // The places of each digit; a set of k digits with k places leaves the other cells the
      // other digits, and fewer than k places is a contradiction.
      int digitOf[N], indexOf[10] = {};
      unsigned placesOf[N] = {};
      int digits = 0;
      for (unsigned rest = all; rest != 0; rest &= rest - 1) {
        indexOf[std::countr_zero(rest)] = digits;
        digitOf[digits++] = std::countr_zero(rest);
      }
      for (int j = 0; j < m; ++j)
        for (unsigned rest = sets[j]; rest != 0; rest &= rest - 1) placesOf[indexOf[std::countr_zero(rest)]] |= 1u << j;
      const unsigned full = (1u << m) - 1u;
      auto digitSet = [&](unsigned D, unsigned places) {
        const int size = Count(D), count = Count(places);
        if (count < size) return false;
        if (count == size) {
          Set u = 0;
          for (unsigned rest = D; rest != 0; rest &= rest - 1)
            u = static_cast<Set>(u | (1u << digitOf[std::countr_zero(rest)]));
          found[hall] = full & ~places;
          takes[hall++] = static_cast<Set>(all & ~u);
        }
        return true;
      };
      if (!SmallUnions(placesOf, digits, most, 0, 0, 0, digitSet)) return false;
      // In the order of the cells, each once, the first N.
      int order[2 << N];
      for (int h = 0; h < hall; ++h) order[h] = h;
      std::sort(order, order + hall, [&](int a, int b) { return found[a] < found[b]; });
      unsigned keptFound[N];
      Set keptTakes[N];
      int kept = 0;
      for (int h = 0; h < hall && kept < N; ++h)
        if (kept == 0 || keptFound[kept - 1] != found[order[h]]) {
          keptFound[kept] = found[order[h]];
          keptTakes[kept++] = takes[order[h]];
        }
      for (int h = 0; h < kept; ++h) {
        found[h] = keptFound[h];
        takes[h] = keptTakes[h];
      }
      hall = kept;
    }
    for (int h = 0; h < hall; ++h)
      for (int j = 0; j < m; ++j) {
        if (found[h] & (1u << j)) continue;
        const Set t = static_cast<Set>(d[cells[j]] & ~takes[h]);
        if (t == d[cells[j]]) continue;
        if (t == 0) return false;
        w.Change(cells[j], t);
      }
    return true;
  }

  // The quick narrowing to its end, then the bounds by the lines, then the naked sets, on the
  // lines changed since they last looked, as long as they change something.
  bool NarrowFully(Work& w) const {
    std::uint32_t bounds = 0, naked = 0;
    for (;;) {
      if (!Narrow(w)) return false;
      bounds |= w.touched;
      naked |= w.touched;
      w.touched = 0;
      if (bounds != 0) {
        if (!NarrowByLines(w, bounds)) return false;
        bounds = 0;
        if (w.touched != 0) continue;
      }
      if (naked == 0) return true;
      for (std::uint32_t rest = naked; rest != 0; rest &= rest - 1) {
        const int line = std::countr_zero(rest);
        if (!(line < N ? HallLine(w, line * N, 1) : HallLine(w, line - N, N))) return false;
      }
      naked = 0;
      if (w.touched == 0) return true;
    }
  }

  Solutions& out_;
  int failures_[N * N] = {};  // the choices of each cell that failed at once
  SignAt signs_[8 * N * N];
  int signsFrom_[N * N + 1] = {};
  Bound bounds_[N * N];
  int bounded_ = 0;
  bool circular_ = false;
};

template <int N>
void SearchFor(const SolveGrid& g, Solutions& out) {
  Set d[N * N];
  const Set all = AllDigitsOf(N);
  for (int i = 0; i < N * N; ++i) {
    d[i] = static_cast<Set>(g.set[i] & all);
    if (d[i] == 0) return;
  }
  Search<N> search(g.relations, out);
  if (!search.Circular()) search.Start(d);
}

}  // namespace

void GridFromPuzzle(const Puzzle& p, SolveGrid& g, GridView view) {
  const int N = p.size;
  const int L = p.LayoutSize();
  const CandidateBits all = AllDigitsOf(N);
  g.N = N;
  Order across[72] = {}, down[72] = {};
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const int at = 2 * r * L + 2 * c;
      const Place& place = p.places[static_cast<std::size_t>(at)];
      const Set m = DigitsOf(view == GridView::AsShown ? PlaceText(place, PlaceKind::Number) : PosedDigits(place));
      g.set[r * N + c] = m != 0 ? m : all;
      if (c < N - 1) {
        const std::string sign = PlaceText(p.places[static_cast<std::size_t>(at + 1)], PlaceKind::AcrossSign);
        across[r * (N - 1) + c] = sign == "<" ? Order::Less : sign == ">" ? Order::Greater : Order::None;
      }
      if (r < N - 1) {
        const std::string sign = PlaceText(p.places[static_cast<std::size_t>(at + L)], PlaceKind::DownSign);
        down[r * N + c] = sign == "^" ? Order::Less : sign == "v" ? Order::Greater : Order::None;
      }
    }
  SetRelations(g, across, down);
}

std::vector<int> Solutions::Differences() const {
  std::vector<int> cells;
  if (count < 2) return cells;
  for (int i = 0; i < N * N; ++i)
    if (first[i] != second[i]) cells.push_back(i);
  return cells;
}

Solutions SearchSolutions(const SolveGrid& g) {
  Solutions out;
  out.N = g.N;
  switch (g.N) {
    case 3: SearchFor<3>(g, out); break;
    case 4: SearchFor<4>(g, out); break;
    case 5: SearchFor<5>(g, out); break;
    case 6: SearchFor<6>(g, out); break;
    case 7: SearchFor<7>(g, out); break;
    case 8: SearchFor<8>(g, out); break;
    case 9: SearchFor<9>(g, out); break;
    default: break;
  }
  return out;
}

}  // namespace melnoka
