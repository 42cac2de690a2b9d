#include "solver/quick_pass.h"

#include <bit>
#include <string>

namespace melnoka {

namespace {

using Set = std::uint16_t;

int Count(Set m) { return std::popcount(static_cast<unsigned>(m)); }

// Digits of b below the largest digit of a (none when a is empty).
Set BelowMax(Set b, Set a) {
  if (a == 0) return 0;
  const int top = std::bit_width(static_cast<unsigned>(a)) - 1;
  return static_cast<Set>(b & ((1u << top) - 1u));
}

// Digits of a above the smallest digit of b (none when b is empty).
Set AboveMin(Set a, Set b) {
  if (b == 0) return 0;
  const int low = std::countr_zero(static_cast<unsigned>(b));
  return static_cast<Set>(a & ~((2u << low) - 1u));
}

// For two sets of the same size: true when a's ascending digit text sorts before b's. The
// texts agree up to the smallest digit in which the sets differ; the set holding it is first.
bool SortsBefore(Set a, Set b) {
  const unsigned differ = static_cast<unsigned>(a ^ b);
  return differ != 0 && (a & (differ & (0u - differ))) != 0;
}

// Cell id of position j in line i, for rows or for columns.
struct Lines {
  int N;
  int at(bool rows, int i, int j) const { return rows ? i * N + j : j * N + i; }
};

int RemoveSinglesQuick(QuickBoard& q) {
  const Lines lines{q.N};
  int changes = 0;
  int newSingles = 0;
  do {
    newSingles = 0;
    for (bool rows : {true, false})
      for (int i = 0; i < q.N; ++i) {
        Set singles = 0;
        for (int j = 0; j < q.N; ++j) {
          const Set m = q.set[lines.at(rows, i, j)];
          if (Count(m) == 1) singles |= m;
        }
        if (singles == 0) continue;
        for (int j = 0; j < q.N; ++j) {
          Set& m = q.set[lines.at(rows, i, j)];
          if (Count(m) <= 1) continue;
          const Set t = static_cast<Set>(m & ~singles);
          if (t == m) continue;
          m = t;
          ++changes;
          if (Count(t) == 1) ++newSingles;
        }
      }
  } while (newSingles > 0);
  return changes;
}

int ApplyInequalitiesQuick(QuickBoard& q) {
  const Set top = static_cast<Set>(1u << q.N);
  const Set one = 1u << 1;
  int changes = 0;
  for (int r = 0; r < q.relationCount; ++r) {
    const int A = q.larger[r];
    const Set atStart = q.set[A];
    Set a = atStart;
    for (int e = q.firstSmaller[r]; e < q.firstSmaller[r + 1]; ++e) {
      const int B = q.smaller[e];
      const Set read = q.set[B];
      Set b = static_cast<Set>(read & ~top);
      a = static_cast<Set>(a & ~one);
      b = BelowMax(b, a);
      a = AboveMin(a, b);
      if (a != atStart) {
        q.set[A] = a;
        ++changes;
      }
      if (b != read) {
        q.set[B] = b;
        ++changes;
      }
    }
  }
  return changes;
}

int FindHiddenSinglesQuick(QuickBoard& q) {
  const Lines lines{q.N};
  const Set digits = static_cast<Set>(((1u << (q.N + 1)) - 1u) & ~1u);
  int changes = 0;
  for (bool rows : {true, false})
    for (int i = 0; i < q.N; ++i) {
      Set once = 0, twice = 0;
      for (int j = 0; j < q.N; ++j) {
        const Set m = q.set[lines.at(rows, i, j)];
        twice |= static_cast<Set>(once & m);
        once |= m;
      }
      unsigned unique = static_cast<unsigned>(once & ~twice & digits);
      while (unique != 0) {
        const Set bit = static_cast<Set>(unique & (0u - unique));
        unique &= unique - 1u;
        for (int j = 0; j < q.N; ++j) {
          Set& m = q.set[lines.at(rows, i, j)];
          if ((m & bit) == 0 || m == bit) continue;
          m = bit;
          ++changes;
        }
      }
    }
  return changes;
}

int RemoveNakedGroupsQuick(QuickBoard& q, int k) {
  const Lines lines{q.N};
  int changes = 0;
  for (bool rows : {true, false})
    for (int i = 0; i < q.N; ++i) {
      int count = 0, frontCount = 0;
      Set front = 0;
      for (int j = 0; j < q.N; ++j) {
        const Set m = q.set[lines.at(rows, i, j)];
        if (Count(m) != k) continue;
        ++count;
        if (frontCount == 0 || SortsBefore(m, front)) {
          front = m;
          frontCount = 1;
        } else if (m == front) {
          ++frontCount;
        }
      }
      // Exactly k copies of the first text: k+1 of them would be a contradiction.
      if (count < k || frontCount != k) continue;
      for (int j = 0; j < q.N; ++j) {
        Set& m = q.set[lines.at(rows, i, j)];
        if (m == front) continue;
        const Set t = static_cast<Set>(m & ~front);
        if (t == m) continue;
        m = t;
        ++changes;
      }
    }
  return changes;
}

}  // namespace

bool LoadQuickBoard(const ProgramState& s, QuickBoard& q) {
  const int N = s.GridSize;
  const int L = s.LayoutSize;
  if (N < 3 || N > 9 || L != 2 * N - 1) return false;
  q.N = N;
  q.cells = N * N;
  int id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      const int x = s.CellIndex[r][c];
      q.index[id] = x;
      Set m = 0;
      char last = '0';
      for (char ch : s.CellText[x]) {
        if (ch <= last || ch > '9') return false;
        m |= static_cast<Set>(1u << (ch - '0'));
        last = ch;
      }
      q.set[id] = m;
    }
  q.relationCount = 0;
  int e = 0;
  id = 0;
  for (int r = 1; r <= L; r += 2)
    for (int c = 1; c <= L; c += 2, ++id) {
      const std::string& list = s.SmallerNeighbours[s.CellIndex[r][c]];
      if (list.empty()) continue;
      if (list.size() % 3 != 0 || list.size() > 12) return false;
      q.larger[q.relationCount] = id;
      q.firstSmaller[q.relationCount] = e;
      for (std::size_t k = 0; k < list.size(); k += 3) {
        int b = 0;
        for (std::size_t j = k; j < k + 3; ++j) {
          if (list[j] < '0' || list[j] > '9') return false;
          b = b * 10 + (list[j] - '0');
        }
        if (b > s.LastCell || s.CellKind[b] != 1) return false;
        const int other = (s.CellRow[b] - 1) / 2 * N + (s.CellCol[b] - 1) / 2;
        if (other == id) return false;
        q.smaller[e++] = other;
      }
      ++q.relationCount;
    }
  q.firstSmaller[q.relationCount] = e;
  return true;
}

void StoreQuickBoard(const QuickBoard& q, ProgramState& s) {
  for (int id = 0; id < q.cells; ++id) {
    std::string& text = s.CellText[q.index[id]];
    text.clear();
    for (int d = 1; d <= 9; ++d)
      if (q.set[id] & (1u << d)) text.push_back(static_cast<char>('0' + d));
  }
}

int QuickPass(QuickBoard& q) {
  int changes = RemoveSinglesQuick(q);
  changes += ApplyInequalitiesQuick(q);
  changes += FindHiddenSinglesQuick(q);
  changes += RemoveNakedGroupsQuick(q, 2);
  changes += RemoveNakedGroupsQuick(q, 3);
  changes += RemoveNakedGroupsQuick(q, 4);
  return changes;
}

}  // namespace melnoka
