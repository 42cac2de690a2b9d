// An independent check of created puzzles: a plain backtracking count of the Latin squares
// that fit the givens and the signs, with no help from the program's rules.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/program_state.h"

namespace melnoka::testing {

struct PlainPuzzle {
  int n = 0;
  int given[9][9] = {};   // 0 when open
  char right[9][9] = {};  // sign between (r, c) and (r, c + 1): '<', '>' or 0
  char down[9][9] = {};   // sign between (r, c) and (r + 1, c): '^', 'v' or 0
};

// The puzzle as posed on the board: its givens and its signs.
inline PlainPuzzle PuzzleOnBoard(const ProgramState& s) {
  PlainPuzzle p;
  p.n = s.GridSize;
  const int L = 2 * p.n - 1;
  for (int r = 0; r < p.n; ++r) {
    for (int c = 0; c < p.n; ++c) {
      const int i = (2 * r) * L + 2 * c;
      p.given[r][c] = s.Board.places[static_cast<std::size_t>(i)].given;
      if (c + 1 < p.n) p.right[r][c] = SignChar(s.Board.places[static_cast<std::size_t>(i + 1)].sign);
      if (r + 1 < p.n) p.down[r][c] = SignChar(s.Board.places[static_cast<std::size_t>(i + L)].sign);
    }
  }
  return p;
}

// Depth-first search over digit sets: each node narrows the sets (a placed digit leaves its row
// and column, a digit with one place left in a line goes there, each sign bounds both sides by
// the other's smallest or largest digit) and then branches on the cell with the fewest digits.
class SolutionCounter {
 public:
  // Counts solutions up to limit; the first one found is kept in first.
  int Count(const PlainPuzzle& p, int limit = 2) {
    n_ = p.n;
    limit_ = limit;
    found_ = 0;
    less_.clear();
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) {
        if (c + 1 < n_ && p.right[r][c]) {
          const int a = r * n_ + c, b = a + 1;
          less_.push_back(p.right[r][c] == '<' ? std::pair{a, b} : std::pair{b, a});
        }
        if (r + 1 < n_ && p.down[r][c]) {
          const int a = r * n_ + c, b = a + n_;
          less_.push_back(p.down[r][c] == '^' ? std::pair{a, b} : std::pair{b, a});
        }
      }
    Sets d{};
    const int all = ((1 << (n_ + 1)) - 1) & ~1;
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) d[r * n_ + c] = p.given[r][c] > 0 ? (1 << p.given[r][c]) : all;
    Search(d);
    return found_;
  }
  std::array<std::array<int, 9>, 9> first{};

 private:
  using Sets = std::array<int, 81>;

  static int Low(int m) { return __builtin_ctz(m); }
  static int High(int m) { return 31 - __builtin_clz(m); }

  bool Narrow(Sets& d) const {
    bool changed = true;
    while (changed) {
      changed = false;
      auto keep = [&](int i, int mask) {
        const int next = d[i] & mask;
        if (next != d[i]) {
          d[i] = next;
          changed = true;
        }
        return next != 0;
      };
      for (int i = 0; i < n_ * n_; ++i) {
        if (d[i] == 0) return false;
        if (__builtin_popcount(d[i]) != 1) continue;
        const int r = i / n_, c = i % n_;
        for (int k = 0; k < n_; ++k) {
          if (k != c && !keep(r * n_ + k, ~d[i])) return false;
          if (k != r && !keep(k * n_ + c, ~d[i])) return false;
        }
      }
      for (int line = 0; line < 2 * n_; ++line) {
        for (int v = 1; v <= n_; ++v) {
          int where = -1, places = 0;
          for (int k = 0; k < n_; ++k) {
            const int i = line < n_ ? line * n_ + k : k * n_ + (line - n_);
            if (d[i] & (1 << v)) {
              where = i;
              ++places;
            }
          }
          if (places == 0) return false;
          if (places == 1 && d[where] != (1 << v)) {
            d[where] = 1 << v;
            changed = true;
          }
        }
      }
      for (auto [a, b] : less_) {
        if (!keep(a, (1 << High(d[b])) - 1)) return false;
        if (!keep(b, ~((2 << Low(d[a])) - 1))) return false;
      }
    }
    return true;
  }

  void Search(Sets d) {
    if (found_ >= limit_ || !Narrow(d)) return;
    int best = -1;
    for (int i = 0; i < n_ * n_; ++i)
      if (__builtin_popcount(d[i]) > 1 && (best < 0 || __builtin_popcount(d[i]) < __builtin_popcount(d[best])))
        best = i;
    if (best < 0) {
      if (found_++ == 0)
        for (int i = 0; i < n_ * n_; ++i) first[i / n_][i % n_] = Low(d[i]);
      return;
    }
    for (int v = 1; v <= n_ && found_ < limit_; ++v) {
      if (!(d[best] & (1 << v))) continue;
      Sets next = d;
      next[best] = 1 << v;
      Search(next);
    }
  }

  int n_ = 0;
  int limit_ = 2;
  int found_ = 0;
  std::vector<std::pair<int, int>> less_;  // (smaller cell, larger cell)
};

}  // namespace melnoka::testing
