#include "solver/search.h"

#include <bit>
#include <cstring>
#include <string>

namespace melnoka {

namespace {

using Set = CandidateBits;

bool Single(Set m) { return (m & (m - 1)) == 0; }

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

// A search on N x N: each node narrows the sets until nothing changes, then branches.
template <int N>
class Search {
 public:
  Search(const Relations& rel, Solutions& out) : rel_(rel), out_(out) {}

  void Run(Set* d) {
    if (!Narrow(d)) return;
    int best = -1, fewest = 10;
    for (int i = 0; i < N * N; ++i) {
      const int k = std::popcount(static_cast<unsigned>(d[i]));
      if (k > 1 && k < fewest) {
        best = i;
        fewest = k;
        if (k == 2) break;
      }
    }
    if (best < 0) {
      std::uint8_t* into = out_.count == 0 ? out_.first : out_.second;
      for (int i = 0; i < N * N; ++i) into[i] = static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(d[i])));
      ++out_.count;
      return;
    }
    for (unsigned rest = d[best]; rest != 0 && out_.count < 2; rest &= rest - 1) {
      Set next[N * N];
      std::memcpy(next, d, sizeof next);
      next[best] = static_cast<Set>(rest & (0u - rest));
      Run(next);
    }
  }

 private:
  // Narrows the sets of a line, cell k of the line at cells[k * step] from first: a digit
  // alone in a cell leaves the others, a digit with one place in the line goes there. False
  // for a contradiction.
  static bool NarrowLine(Set* d, int first, int step, bool& changed) {
    constexpr Set all = static_cast<Set>(((1u << (N + 1)) - 1u) & ~1u);
    Set seen = 0, once = 0, twice = 0;
    for (int k = 0, i = first; k < N; ++k, i += step) {
      const Set m = d[i];
      if (m == 0) return false;
      if (Single(m)) {
        if (seen & m) return false;
        seen = static_cast<Set>(seen | m);
      }
      twice = static_cast<Set>(twice | (once & m));
      once = static_cast<Set>(once | m);
    }
    if (once != all) return false;
    const Set hidden = static_cast<Set>(once & ~twice & ~seen);
    if (seen == 0 && hidden == 0) return true;
    for (int k = 0, i = first; k < N; ++k, i += step) {
      const Set m = d[i];
      if (Single(m)) continue;
      const Set h = static_cast<Set>(m & hidden);
      Set t = h != 0 ? h : static_cast<Set>(m & ~seen);
      if (!Single(t) && h != 0) return false;  // two digits that each have only this place
      if (t == m) continue;
      if (t == 0) return false;
      d[i] = t;
      changed = true;
    }
    return true;
  }

  bool Narrow(Set* d) const {
    for (;;) {
      bool changed = false;
      for (int r = 0; r < N; ++r)
        if (!NarrowLine(d, r * N, 1, changed)) return false;
      for (int c = 0; c < N; ++c)
        if (!NarrowLine(d, c, N, changed)) return false;
      for (int r = 0; r < rel_.count; ++r) {
        const int A = rel_.larger[r];
        for (int e = rel_.firstSmaller[r]; e < rel_.firstSmaller[r + 1]; ++e) {
          const int B = rel_.smaller[e];
          const Set a = d[A], b = d[B];
          // The smaller side below the larger one's largest digit, the larger above the
          // smaller one's smallest.
          const Set nb = static_cast<Set>(b & ((1u << (std::bit_width(static_cast<unsigned>(a)) - 1)) - 1u));
          if (nb == 0) return false;
          const Set na = static_cast<Set>(a & ~((2u << std::countr_zero(static_cast<unsigned>(nb))) - 1u));
          if (na == 0) return false;
          if (na != a || nb != b) {
            d[A] = na;
            d[B] = nb;
            changed = true;
          }
        }
      }
      if (!changed) return true;
    }
  }

  const Relations& rel_;
  Solutions& out_;
};

template <int N>
void SearchFor(const SolveGrid& g, Solutions& out) {
  Set d[N * N];
  const Set all = AllDigitsOf(N);
  for (int i = 0; i < N * N; ++i) {
    d[i] = static_cast<Set>(g.set[i] & all);
    if (d[i] == 0) return;
  }
  Search<N>(g.relations, out).Run(d);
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
