#include "solver/quick_pass.h"

#include <bit>
#include <string>

namespace melnoka {

namespace {

using Set = std::uint16_t;

// Digit counts of every set of the digits 0..9, so that counting is one look-up.
struct CountTable {
  std::uint8_t n[1024];
  constexpr CountTable() : n() {
    for (int m = 0; m < 1024; ++m) n[m] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(m)));
  }
};
constexpr CountTable kCounts;

int Count(Set m) { return kCounts.n[m & 1023u]; }

// Digit counts of a line packed four bits a digit (digit d at bits 4d..4d+3; a line has at
// most 9 cells): the spread of a set adds 1 for each of its digits.
constexpr std::uint64_t kNibbleOnes = 0x1111111111ull;
struct SpreadTable {
  std::uint64_t n[1024];
  constexpr SpreadTable() : n() {
    for (int m = 0; m < 1024; ++m)
      for (int d = 0; d < 10; ++d)
        if (m & (1 << d)) n[m] += 1ull << (4 * d);
  }
};
constexpr SpreadTable kSpread;

// True when some digit of `which` (a spread) may have come down to exactly one place: a nibble
// equal to 1. The test may also answer true for a digit above such a nibble, which only costs
// a visit that changes nothing.
bool DownToOne(std::uint64_t counts, std::uint64_t which) {
  const std::uint64_t t = counts ^ kNibbleOnes;
  const std::uint64_t zero = (t - kNibbleOnes) & ~t & (kNibbleOnes << 3);
  return (zero & (which << 3)) != 0;
}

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

struct LineTables {
  QuickLines size[10];
  constexpr LineTables() : size() {
    for (int N = 3; N <= 9; ++N)
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
          QuickLines& t = size[N];
          t.line[i][j] = i * N + j;
          t.line[9 + i][j] = j * N + i;
          t.lineBits[i * N + j] = (1u << i) | (1u << (9 + j));
          t.rowOf[i * N + j] = static_cast<std::uint8_t>(i);
          t.colOf[i * N + j] = static_cast<std::uint8_t>(9 + j);
        }
  }
};
constexpr LineTables kLines;

enum LineRule { kSingles, kHidden, kPairs, kTriples, kQuads };

void Write(QuickBoard& q, int id, Set m) {
  const Set old = q.set[id];
  const int before = Count(old), after = Count(m);
  q.set[id] = m;
  const std::uint32_t bits = q.lines->lineBits[id];
  const int row = q.lines->rowOf[id], col = q.lines->colOf[id];
  --q.sizes[row][before];
  ++q.sizes[row][after];
  --q.sizes[col][before];
  ++q.sizes[col][after];
  // The group rules look at the cells of exactly k candidates; a write that neither leaves nor
  // makes such a cell only takes digits from cells the group has already cleared.
  for (int k = 2; k <= 4; ++k)
    if (before == k || after == k) q.clean[kPairs + k - 2] &= ~bits;
  if ((m & ~old) != 0) {  // the rules only take digits away; anything else starts the lines afresh
    for (auto& c : q.clean) c &= ~bits;
    q.singlesStale |= bits;
    q.holders[row] += kSpread.n[(m & ~old) & 1023u];
    q.holders[col] += kSpread.n[(m & ~old) & 1023u];
  }
  // After a visit of the singles rule the line's cells of several candidates share no digit
  // with its singles; only a new single can undo that.
  if (after == 1 && before != 1) {
    q.clean[kSingles] &= ~bits;
    q.singles[row] |= m;
    q.singles[col] |= m;
  } else if (before == 1 && after != 1) {
    q.singlesStale |= bits;  // a single gone: the lines' singles are worked out again
  }
  // After a visit of the hidden-singles rule every digit with one place in the line holds that
  // place alone; only a digit coming down to one place can undo that.
  const std::uint64_t removed = kSpread.n[(old & ~m) & 1023u];
  q.holders[row] -= removed;
  q.holders[col] -= removed;
  if (DownToOne(q.holders[row], removed)) q.clean[kHidden] &= ~(1u << row);
  if (DownToOne(q.holders[col], removed)) q.clean[kHidden] &= ~(1u << col);
}

// Visits, rows first, every line that the rule has not seen unchanged; f(cells, sizes) does
// the work. A line that changes during the sweep is visited when the sweep reaches it.
template <typename F>
void ForEachLine(QuickBoard& q, LineRule rule, F&& f) {
  const std::uint32_t all = q.allLines;
  std::uint32_t todo = ~q.clean[rule] & all;
  while (todo != 0) {
    const int line = std::countr_zero(todo);
    q.clean[rule] |= 1u << line;  // a write in the line during the visit takes it away again
    f(line, q.lines->line[line], q.sizes[line]);
    todo = ~q.clean[rule] & all & ~((2u << line) - 1u);
  }
}

template <int N>
int RemoveSinglesQuick(QuickBoard& q) {
  int changes = 0;
  int newSingles = 0;
  do {
    newSingles = 0;
    ForEachLine(q, kSingles, [&](int line, const int* cells, const std::uint8_t* sizes) {
      // Nothing to do without a single, or without a cell of several candidates.
      if (sizes[1] == 0 || sizes[0] + sizes[1] == N) return;
      if (q.singlesStale & (1u << line)) {
        Set fresh = 0;
        for (int j = 0; j < N; ++j) {
          const Set m = q.set[cells[j]];
          fresh |= Count(m) == 1 ? m : Set{0};
        }
        q.singles[line] = fresh;
        q.singlesStale &= ~(1u << line);
      }
      const Set singles = q.singles[line];
      for (int j = 0; j < N; ++j) {
        const Set m = q.set[cells[j]];
        const Set t = static_cast<Set>(m & ~singles);
        if (!((t != m) & (Count(m) > 1))) continue;
        Write(q, cells[j], t);
        ++changes;
        if (Count(t) == 1) ++newSingles;
      }
    });
  } while (newSingles > 0);
  return changes;
}

template <int N>
int ApplyInequalitiesQuick(QuickBoard& q) {
  const Set top = static_cast<Set>(1u << N);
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
        Write(q, A, a);
        ++changes;
      }
      if (b != read) {
        Write(q, B, b);
        ++changes;
      }
    }
  }
  return changes;
}

template <int N>
int FindHiddenSinglesQuick(QuickBoard& q) {
  const Set digits = static_cast<Set>(((1u << (N + 1)) - 1u) & ~1u);
  int changes = 0;
  ForEachLine(q, kHidden, [&](int, const int* cells, const std::uint8_t*) {
    Set once = 0, twice = 0, singles = 0;
    for (int j = 0; j < N; ++j) {
      const Set m = q.set[cells[j]];
      twice |= static_cast<Set>(once & m);
      once |= m;
      if (Count(m) == 1) singles |= m;
    }
    // A digit whose one place already holds it alone needs nothing.
    unsigned unique = static_cast<unsigned>(once & ~twice & digits & ~singles);
    while (unique != 0) {
      const Set bit = static_cast<Set>(unique & (0u - unique));
      unique &= unique - 1u;
      for (int j = 0; j < N; ++j) {
        const Set m = q.set[cells[j]];
        if ((m & bit) == 0 || m == bit) continue;
        Write(q, cells[j], bit);
        ++changes;
      }
    }
  });
  return changes;
}

template <int N>
int RemoveNakedGroupsQuick(QuickBoard& q, int k) {
  int changes = 0;
  ForEachLine(q, static_cast<LineRule>(kPairs + k - 2), [&](int, const int* cells, const std::uint8_t* sizes) {
    if (sizes[k] < k) return;
    int count = 0, frontCount = 0;
    Set front = 0;
    for (int j = 0; j < N; ++j) {
      const Set m = q.set[cells[j]];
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
    if (count < k || frontCount != k) return;
    for (int j = 0; j < N; ++j) {
      const Set m = q.set[cells[j]];
      if (m == front) continue;
      const Set t = static_cast<Set>(m & ~front);
      if (t == m) continue;
      Write(q, cells[j], t);
      ++changes;
    }
  });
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
  q.lines = &kLines.size[N];
  for (auto& c : q.clean) c = 0;
  q.singlesStale = ~0u;
  q.allLines = ((1u << N) - 1u) | (((1u << N) - 1u) << 9);
  for (auto& line : q.sizes)
    for (auto& n : line) n = 0;
  for (auto& line : q.holders) line = 0;
  for (int id = 0; id < q.cells; ++id) {
    const int row = q.lines->rowOf[id], col = q.lines->colOf[id];
    ++q.sizes[row][Count(q.set[id])];
    ++q.sizes[col][Count(q.set[id])];
    q.holders[row] += kSpread.n[q.set[id] & 1023u];
    q.holders[col] += kSpread.n[q.set[id] & 1023u];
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

int QuickCheck(const QuickBoard& q) {
  bool lists = false;
  for (int id = 0; id < q.cells; ++id) {
    if (q.set[id] == 0) return -1;
    if (Count(q.set[id]) > 1) lists = true;
  }
  const unsigned digitsUpToN = (2u << q.N) - 1u;
  for (int r = 0; r < q.relationCount; ++r) {
    const Set a = q.set[q.larger[r]];
    if (Count(a) != 1) continue;
    for (int e = q.firstSmaller[r]; e < q.firstSmaller[r + 1]; ++e) {
      const Set b = q.set[q.smaller[e]];
      // The smaller side holding one digit w <= N that is not below the larger side's v.
      if (Count(b) == 1 && (b & digitsUpToN) != 0 && a <= b) return -1;
    }
  }
  for (int line = 0; line < 18; ++line) {
    if (!(q.allLines & (1u << line))) continue;
    Set seen = 0;
    for (int j = 0; j < q.N; ++j) {
      const Set m = q.set[q.lines->line[line][j]];
      if (Count(m) != 1) continue;
      if (seen & m) return -1;
      seen |= m;
    }
  }
  return lists ? 1 : 99;
}

void StoreQuickBoard(const QuickBoard& q, ProgramState& s) {
  for (int id = 0; id < q.cells; ++id) {
    std::string& text = s.CellText[q.index[id]];
    text.clear();
    for (int d = 1; d <= 9; ++d)
      if (q.set[id] & (1u << d)) text.push_back(static_cast<char>('0' + d));
  }
}

namespace {

// The pass for one grid size, so that the line loops have a fixed length.
template <int N>
int Pass(QuickBoard& q) {
  int changes = RemoveSinglesQuick<N>(q);
  changes += ApplyInequalitiesQuick<N>(q);
  changes += FindHiddenSinglesQuick<N>(q);
  changes += RemoveNakedGroupsQuick<N>(q, 2);
  changes += RemoveNakedGroupsQuick<N>(q, 3);
  changes += RemoveNakedGroupsQuick<N>(q, 4);
  return changes;
}

}  // namespace

int QuickPass(QuickBoard& q) {
  switch (q.N) {
    case 3: return Pass<3>(q);
    case 4: return Pass<4>(q);
    case 5: return Pass<5>(q);
    case 6: return Pass<6>(q);
    case 7: return Pass<7>(q);
    case 8: return Pass<8>(q);
    default: return Pass<9>(q);
  }
}

}  // namespace melnoka
