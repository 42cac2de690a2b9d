// The six elimination rules on digit sets. Rows are visited before columns, top to bottom and
// left to right; a line's number in a report is its layout number (1, 3, 5, ...).
#include <bit>
#include <string>

#include "core/text_value.h"
#include "solver/digit_tables.h"
#include "solver/grid.h"

namespace melnoka {

namespace {

using Set = CandidateBits;

using digit_tables::Count;
using digit_tables::kSpread;

// Digit counts of a line packed four bits a digit: the spread of a set adds 1 for each of its
// digits.
constexpr std::uint64_t kNibbleOnes = 0x1111111111ull;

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

// The cells of each line and the lines of each cell, for every size.
struct Lines {
  int line[18][9] = {};
  std::uint32_t lineBits[81] = {};
  std::uint8_t rowOf[81] = {}, colOf[81] = {};
};
struct LineTables {
  Lines size[10];
  constexpr LineTables() : size() {
    for (int N = 3; N <= 9; ++N)
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
          Lines& t = size[N];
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

bool IsRow(int line) { return line < 9; }
// The layout number of a line: 1, 3, 5, ...
int LayoutNumber(int line) { return 2 * (line % 9) + 1; }

template <int N>
void Write(SolveGrid& g, int id, Set m) {
  const Lines& lines = kLines.size[N];
  const Set old = g.set[id];
  const int before = Count(old), after = Count(m);
  g.set[id] = m;
  const std::uint32_t bits = lines.lineBits[id];
  const int row = lines.rowOf[id], col = lines.colOf[id];
  --g.sizes[row][before];
  ++g.sizes[row][after];
  --g.sizes[col][before];
  ++g.sizes[col][after];
  // The group rules look at the cells of exactly k candidates; a write that neither leaves nor
  // makes such a cell only takes digits from cells the group has already cleared.
  for (int k = 2; k <= 4; ++k)
    if (before == k || after == k) g.clean[kPairs + k - 2] &= ~bits;
  if ((m & ~old) != 0) {  // the rules only take digits away; anything else starts the lines afresh
    for (auto& c : g.clean) c &= ~bits;
    g.singlesStale |= bits;
    g.holders[row] += kSpread.n[(m & ~old) & 1023u];
    g.holders[col] += kSpread.n[(m & ~old) & 1023u];
  }
  // After a visit of the singles rule the line's cells of several candidates share no digit
  // with its singles; only a new single can undo that.
  if (after == 1 && before != 1) {
    g.clean[kSingles] &= ~bits;
    g.singles[row] |= m;
    g.singles[col] |= m;
  } else if (before == 1 && after != 1) {
    g.singlesStale |= bits;  // a single gone: the lines' singles are worked out again
  }
  // After a visit of the hidden-singles rule every digit with one place in the line holds that
  // place alone; only a digit coming down to one place can undo that.
  const std::uint64_t removed = kSpread.n[(old & ~m) & 1023u];
  g.holders[row] -= removed;
  g.holders[col] -= removed;
  if (DownToOne(g.holders[row], removed)) g.clean[kHidden] &= ~(1u << row);
  if (DownToOne(g.holders[col], removed)) g.clean[kHidden] &= ~(1u << col);
}

void Record(SolveGrid& g, Rule rule, int target, int partner, int line, Text message, std::string newText) {
  SolveStep step;
  step.rule = rule;
  step.target = target;
  step.partner = partner;
  if (line >= 0) (IsRow(line) ? step.row : step.column) = LayoutNumber(line);
  step.candidates = g.set[target];
  step.message = std::move(message).Arg(newText);
  step.newText = std::move(newText);
  g.steps->push_back(std::move(step));
}

// Visits, rows first, every line that the rule has not seen unchanged; f(line, cells, sizes)
// does the work. A line that changes during the sweep is visited when the sweep reaches it.
template <int N, typename F>
void ForEachLine(SolveGrid& g, LineRule rule, F&& f) {
  const Lines& lines = kLines.size[N];
  const std::uint32_t all = g.allLines;
  std::uint32_t todo = ~g.clean[rule] & all;
  while (todo != 0) {
    const int line = std::countr_zero(todo);
    g.clean[rule] |= 1u << line;  // a write in the line during the visit takes it away again
    f(line, lines.line[line], g.sizes[line]);
    todo = ~g.clean[rule] & all & ~((2u << line) - 1u);
  }
}

template <int N, bool Rec>
int RemoveSinglesFor(SolveGrid& g) {
  int changes = 0;
  int newSingles = 0;
  do {
    newSingles = 0;
    ForEachLine<N>(g, kSingles, [&](int line, const int* cells, const std::uint8_t* sizes) {
      // Nothing to do without a single, or without a cell of several candidates.
      if (sizes[1] == 0 || sizes[0] + sizes[1] == N) return;
      if (g.singlesStale & (1u << line)) {
        Set fresh = 0;
        for (int j = 0; j < N; ++j) {
          const Set m = g.set[cells[j]];
          fresh |= Count(m) == 1 ? m : Set{0};
        }
        g.singles[line] = fresh;
        g.singlesStale &= ~(1u << line);
      }
      const Set singles = g.singles[line];
      if constexpr (Rec) {
        // The report names the singles as the line shows them, in cell order, before it changes.
        Text message;
        for (int j = 0; j < N; ++j) {
          const Set m = g.set[cells[j]];
          const Set t = static_cast<Set>(m & ~singles);
          if (!((t != m) & (Count(m) > 1))) continue;
          if (message.Empty()) {
            std::string named;
            for (int i = 0; i < N; ++i)
              if (Count(g.set[cells[i]]) == 1) named += DigitText(g.set[cells[i]]);
            message = (IsRow(line) ? MELNOKA_TEXT("Solver", "Remove single values %1 from row%2, new candidate: %3")
                                   : MELNOKA_TEXT("Solver", "Remove single values %1 from col%2, new candidate: %3"))
                          .Arg(named)
                          .Arg(WithBlank(LayoutNumber(line)));
          }
          Write<N>(g, cells[j], t);
          ++changes;
          if (Count(t) == 1) ++newSingles;
          Record(g, Rule::Singles, cells[j], -1, line, message, DigitText(t));
        }
      } else {
        for (int j = 0; j < N; ++j) {
          const Set m = g.set[cells[j]];
          const Set t = static_cast<Set>(m & ~singles);
          if (!((t != m) & (Count(m) > 1))) continue;
          Write<N>(g, cells[j], t);
          ++changes;
          if (Count(t) == 1) ++newSingles;
        }
      }
    });
  } while (newSingles > 0);
  return changes;
}

template <int N>
int ApplyInequalitiesQuietFor(SolveGrid& g) {
  const Set top = static_cast<Set>(1u << N);
  const Set one = 1u << 1;
  const Relations& rel = g.relations;
  int changes = 0;
  for (int r = 0; r < rel.count; ++r) {
    const int A = rel.larger[r];
    const Set atStart = g.set[A];
    Set a = atStart;
    for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
      const int B = rel.smaller[e];
      const Set read = g.set[B];
      Set b = static_cast<Set>(read & ~top);
      a = static_cast<Set>(a & ~one);
      b = BelowMax(b, a);
      a = AboveMin(a, b);
      if (a != atStart) {
        Write<N>(g, A, a);
        ++changes;
      }
      if (b != read) {
        Write<N>(g, B, b);
        ++changes;
      }
    }
  }
  return changes;
}

template <int N, bool Rec>
int ApplyInequalitiesLoggedFor(SolveGrid& g) {
  const Set top = static_cast<Set>(1u << N);
  const Set one = 1u << 1;
  const Relations& rel = g.relations;
  const Text discardTop = Rec ? MELNOKA_TEXT("Solver", "N1>N2, discard%1 from N2, new candidate: %2").Arg(WithBlank(N)) : Text();
  int changes = 0;
  int visitChanges = 0;
  do {
    visitChanges = 0;
    for (int r = 0; r < rel.count; ++r) {
      const int A = rel.larger[r];
      Set a = g.set[A];
      for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
        const int B = rel.smaller[e];
        Set b = g.set[B];
        // One narrowing step: written and counted at once when it changes the set.
        auto step = [&](Set& m, Set next, int target, int partner, const Text& message) {
          if (next == m) return;
          m = next;
          Write<N>(g, target, next);
          ++changes;
          ++visitChanges;
          if constexpr (Rec) Record(g, Rule::Inequalities, target, partner, -1, message, DigitText(next));
        };
        step(b, static_cast<Set>(b & ~top), B, A, discardTop);
        step(a, static_cast<Set>(a & ~one), A, B, MELNOKA_TEXT("Solver", "N1>N2, discard 1 from N1, new candidate: %1"));
        step(b, BelowMax(b, a), B, A, MELNOKA_TEXT("Solver", "N1>N2, discard all digits in N2 >= max(N1), new candidate: %1"));
        step(a, AboveMin(a, b), A, B, MELNOKA_TEXT("Solver", "N1>N2, discard all digits in N1 <= min(N2), new candidate: %1"));
      }
    }
  } while (visitChanges > 0);
  return changes;
}

template <int N, bool Rec>
int FindHiddenSinglesFor(SolveGrid& g) {
  const Set digits = AllDigitsOf(N);
  int changes = 0;
  ForEachLine<N>(g, kHidden, [&](int line, const int* cells, const std::uint8_t*) {
    Set once = 0, twice = 0, singles = 0;
    for (int j = 0; j < N; ++j) {
      const Set m = g.set[cells[j]];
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
        const Set m = g.set[cells[j]];
        if ((m & bit) == 0 || m == bit) continue;
        Write<N>(g, cells[j], bit);
        ++changes;
        if constexpr (Rec) {
          const int d = std::countr_zero(static_cast<unsigned>(bit));
          Record(g, Rule::HiddenSingles, cells[j], -1, line,
                 (IsRow(line) ? MELNOKA_TEXT("Solver", "Cell has unique candidate%1 in row%2, new candidate: %3")
                              : MELNOKA_TEXT("Solver", "Cell has unique candidate%1 in col%2, new candidate: %3"))
                     .Arg(WithBlank(d))
                     .Arg(WithBlank(LayoutNumber(line))),
                 WithBlank(d));
        }
      }
    }
  });
  return changes;
}

template <int N, bool Rec>
int RemoveNakedGroupsFor(SolveGrid& g, int k) {
  int changes = 0;
  ForEachLine<N>(g, static_cast<LineRule>(kPairs + k - 2), [&](int line, const int* cells, const std::uint8_t* sizes) {
    if (sizes[k] < k) return;
    int count = 0, frontCount = 0;
    Set front = 0;
    for (int j = 0; j < N; ++j) {
      const Set m = g.set[cells[j]];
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
      const Set m = g.set[cells[j]];
      if (m == front) continue;
      const Set t = static_cast<Set>(m & ~front);
      if (t == m) continue;
      Write<N>(g, cells[j], t);
      ++changes;
      if constexpr (Rec)
        Record(g, static_cast<Rule>(static_cast<int>(Rule::NakedPairs) + k - 2), cells[j], -1, line,
               (IsRow(line) ? MELNOKA_TEXT("Solver", "Row%1 has exactly %2 incidents of candidate %3, remove from cell, "
                                                     "new candidate: %4")
                            : MELNOKA_TEXT("Solver", "Col%1 has exactly %2 incidents of candidate %3, remove from cell, "
                                                     "new candidate: %4"))
                   .Arg(WithBlank(LayoutNumber(line)))
                   .Arg(DecimalText(k))
                   .Arg(DigitText(front)),
               DigitText(t));
    }
  });
  return changes;
}

// Calls f.template operator()<N>() for the grid's size, so that the line loops have a fixed
// length.
template <typename F>
int ForSize(int N, F&& f) {
  switch (N) {
    case 3: return f.template operator()<3>();
    case 4: return f.template operator()<4>();
    case 5: return f.template operator()<5>();
    case 6: return f.template operator()<6>();
    case 7: return f.template operator()<7>();
    case 8: return f.template operator()<8>();
    default: return f.template operator()<9>();
  }
}

template <int N, bool Rec, bool Logged>
int Pass(SolveGrid& g) {
  int changes = RemoveSinglesFor<N, Rec>(g);
  if constexpr (Logged)
    changes += ApplyInequalitiesLoggedFor<N, Rec>(g);
  else
    changes += ApplyInequalitiesQuietFor<N>(g);
  changes += FindHiddenSinglesFor<N, Rec>(g);
  changes += RemoveNakedGroupsFor<N, Rec>(g, 2);
  changes += RemoveNakedGroupsFor<N, Rec>(g, 3);
  changes += RemoveNakedGroupsFor<N, Rec>(g, 4);
  return changes;
}

}  // namespace

std::string DigitText(CandidateBits m) {
  std::string text;
  for (int d = 1; d <= 9; ++d)
    if (m & (1u << d)) text.push_back(static_cast<char>('0' + d));
  return text;
}

void SetRelations(SolveGrid& g, const Order* across, const Order* down) {
  const int N = g.N;
  Relations& rel = g.relations;
  rel.count = 0;
  int e = 0;
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const int id = r * N + c;
      const int from = e;
      if (c > 0 && across[r * (N - 1) + c - 1] == Order::Less) rel.smaller[e++] = id - 1;
      if (c < N - 1 && across[r * (N - 1) + c] == Order::Greater) rel.smaller[e++] = id + 1;
      if (r > 0 && down[(r - 1) * N + c] == Order::Less) rel.smaller[e++] = id - N;
      if (r < N - 1 && down[r * N + c] == Order::Greater) rel.smaller[e++] = id + N;
      if (e == from) continue;
      rel.larger[rel.count] = id;
      rel.firstSmaller[rel.count] = from;
      ++rel.count;
    }
  rel.firstSmaller[rel.count] = e;
}

void PrepareGrid(SolveGrid& g, const GridPuzzle& p) {
  g.N = p.N;
  const CandidateBits all = AllDigitsOf(p.N);
  for (int id = 0; id < p.N * p.N; ++id)
    g.set[id] = p.given[id] ? static_cast<CandidateBits>(1u << p.given[id]) : all;
  SetRelations(g, p.across, p.down);
}

void Begin(SolveGrid& g) {
  const Lines& lines = kLines.size[g.N];
  for (auto& c : g.clean) c = 0;
  g.singlesStale = ~0u;
  g.allLines = ((1u << g.N) - 1u) | (((1u << g.N) - 1u) << 9);
  for (auto& line : g.sizes)
    for (auto& n : line) n = 0;
  for (auto& line : g.holders) line = 0;
  for (int id = 0; id < g.N * g.N; ++id) {
    const int row = lines.rowOf[id], col = lines.colOf[id];
    ++g.sizes[row][Count(g.set[id])];
    ++g.sizes[col][Count(g.set[id])];
    g.holders[row] += kSpread.n[g.set[id] & 1023u];
    g.holders[col] += kSpread.n[g.set[id] & 1023u];
  }
}

int RemoveSingles(SolveGrid& g) {
  return ForSize(g.N, [&]<int N>() { return g.steps ? RemoveSinglesFor<N, true>(g) : RemoveSinglesFor<N, false>(g); });
}

int ApplyInequalitiesQuiet(SolveGrid& g) {
  return ForSize(g.N, [&]<int N>() { return ApplyInequalitiesQuietFor<N>(g); });
}

int ApplyInequalitiesLogged(SolveGrid& g) {
  return ForSize(g.N, [&]<int N>() {
    return g.steps ? ApplyInequalitiesLoggedFor<N, true>(g) : ApplyInequalitiesLoggedFor<N, false>(g);
  });
}

int FindHiddenSingles(SolveGrid& g) {
  return ForSize(g.N,
                 [&]<int N>() { return g.steps ? FindHiddenSinglesFor<N, true>(g) : FindHiddenSinglesFor<N, false>(g); });
}

int RemoveNakedGroups(SolveGrid& g, int k) {
  return ForSize(g.N, [&]<int N>() {
    return g.steps ? RemoveNakedGroupsFor<N, true>(g, k) : RemoveNakedGroupsFor<N, false>(g, k);
  });
}

int CheckGrid(const SolveGrid& g) {
  const Lines& lines = kLines.size[g.N];
  const int cells = g.N * g.N;
  bool lists = false;
  for (int id = 0; id < cells; ++id) {
    if (g.set[id] == 0) return -1;
    if (Count(g.set[id]) > 1) lists = true;
  }
  const unsigned digitsUpToN = (2u << g.N) - 1u;
  const Relations& rel = g.relations;
  for (int r = 0; r < rel.count; ++r) {
    const Set a = g.set[rel.larger[r]];
    if (Count(a) != 1) continue;
    for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
      const Set b = g.set[rel.smaller[e]];
      // The smaller side holding one digit w <= N that is not below the larger side's v.
      if (Count(b) == 1 && (b & digitsUpToN) != 0 && a <= b) return -1;
    }
  }
  const std::uint32_t all = ((1u << g.N) - 1u) | (((1u << g.N) - 1u) << 9);
  for (int line = 0; line < 18; ++line) {
    if (!(all & (1u << line))) continue;
    Set seen = 0;
    for (int j = 0; j < g.N; ++j) {
      const Set m = g.set[lines.line[line][j]];
      if (Count(m) != 1) continue;
      if (seen & m) return -1;
      seen |= m;
    }
  }
  return lists ? 1 : 99;
}

int SolveToEnd(SolveGrid& g, bool logged, const std::atomic<bool>* cancel) {
  Begin(g);
  for (;;) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return -1;
    const int changes = ForSize(g.N, [&]<int N>() {
      if (g.steps) return logged ? Pass<N, true, true>(g) : Pass<N, true, false>(g);
      return logged ? Pass<N, false, true>(g) : Pass<N, false, false>(g);
    });
    if (changes == 0) break;
  }
  return CheckGrid(g);
}

}  // namespace melnoka
