// Feeds arbitrary bytes to the complete solver and the rating, twice: as a puzzle file, every
// record read as the rating reads it and solved as shown and as posed; and as a grid made
// straight from the bytes (the size, a digit set for every cell, the signs), so the search meets
// sets no record can give. Every grid must give an answer, and the answer must hold: a claimed
// solution is a Latin square of 1..N inside the sets, with every sign and given kept; two
// solutions differ; a plain search written from the rules alone finds as many (up to two)
// wherever it ends within its budget; the rating says what the search says; and the rules of
// each difficulty never take away a digit of a solution, nor finish a grid wrongly.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/puzzle.h"
#include "fuzz_support.h"
#include "puzzlefile/record_puzzle.h"
#include "puzzlefile/record_stream.h"
#include "solver/difficulty.h"
#include "solver/grid.h"
#include "solver/search.h"

namespace {

using namespace melnoka;
using fuzz::Finding;

constexpr std::size_t kMaxInput = 4096;
constexpr int kMaxRecords = 8;
constexpr long kPlainBudget = 20000;  // nodes of the plain search before it gives up

// The signs of the grid as pairs: for each relation, the larger cell and the smaller one.
struct Pairs {
  int count = 0;
  int larger[4 * 81] = {}, smaller[4 * 81] = {};
};

Pairs PairsOf(const SolveGrid& g) {
  Pairs p;
  const Relations& rel = g.relations;
  if (rel.count < 0 || rel.count > 81) Finding("more relations than cells");
  for (int r = 0; r < rel.count; ++r)
    for (int e = rel.firstSmaller[r]; e < rel.firstSmaller[r + 1]; ++e) {
      if (p.count >= 4 * 81) Finding("more relations than signs");
      p.larger[p.count] = rel.larger[r];
      p.smaller[p.count++] = rel.smaller[e];
    }
  return p;
}

// Counts the solutions up to two, cell by cell in order, trying each digit of the cell's set
// that its row, its column and the signs to cells already filled allow. False when the budget
// runs out first.
class PlainSearch {
 public:
  PlainSearch(const SolveGrid& g, const Pairs& p) : g_(g), n_(g.N) {
    // Each sign is looked at when the later of its two cells is filled.
    for (int k = 0; k < p.count; ++k) {
      const int a = p.larger[k], b = p.smaller[k], later = a > b ? a : b;
      if (a == b) continue;
      Earlier& e = earlier_[later];
      if (e.count == 8) Finding("more signs at a cell than it has neighbours");
      e.other[e.count] = a > b ? b : a;
      e.larger[e.count++] = a > b;
    }
  }
  bool Count(int& solutions) {
    Place(0);
    solutions = found_;
    return nodes_ <= kPlainBudget;
  }

 private:
  struct Earlier {
    int count = 0;
    int other[8] = {};
    bool larger[8] = {};  // the later cell is the larger one
  };

  void Place(int i) {
    if (found_ >= 2 || ++nodes_ > kPlainBudget) return;
    if (i == n_ * n_) {
      ++found_;
      return;
    }
    const int r = i / n_, c = i % n_;
    for (int d = 1; d <= n_; ++d) {
      if (!(g_.set[i] >> d & 1u) || (rows_[r] >> d & 1u) || (cols_[c] >> d & 1u)) continue;
      if (!SignsHold(i, d)) continue;
      digit_[i] = d;
      rows_[r] |= 1u << d;
      cols_[c] |= 1u << d;
      Place(i + 1);
      rows_[r] &= ~(1u << d);
      cols_[c] &= ~(1u << d);
      digit_[i] = 0;
    }
  }
  bool SignsHold(int i, int d) const {
    const Earlier& e = earlier_[i];
    for (int k = 0; k < e.count; ++k)
      if (e.larger[k] ? !(d > digit_[e.other[k]]) : !(d < digit_[e.other[k]])) return false;
    return true;
  }

  const SolveGrid& g_;
  int n_;
  Earlier earlier_[81];
  int digit_[81] = {};
  unsigned rows_[9] = {}, cols_[9] = {};
  int found_ = 0;
  long nodes_ = 0;
};

// A solution the search claims: digits 1..N, once in every row and column, inside the sets,
// every sign kept.
void CheckSolution(const SolveGrid& g, const Pairs& p, const std::uint8_t* digits) {
  const int N = g.N;
  for (int i = 0; i < N * N; ++i) {
    if (digits[i] < 1 || digits[i] > N) Finding("a solution holds a digit outside 1..N");
    if (!(g.set[i] >> digits[i] & 1u)) Finding("a solution holds a digit its cell cannot take");
  }
  for (int line = 0; line < N; ++line) {
    unsigned row = 0, col = 0;
    for (int k = 0; k < N; ++k) {
      row |= 1u << digits[line * N + k];
      col |= 1u << digits[k * N + line];
    }
    if (row != AllDigitsOf(N) || col != AllDigitsOf(N)) Finding("a solution repeats a digit in a line");
  }
  for (int k = 0; k < p.count; ++k)
    if (!(digits[p.larger[k]] > digits[p.smaller[k]])) Finding("a solution breaks a sign");
}

bool Complete(const SolveGrid& g, bool& inRange) {
  inRange = true;
  for (int i = 0; i < g.N * g.N; ++i) {
    if (!std::has_single_bit(static_cast<unsigned>(g.set[i]))) return false;
    if ((g.set[i] & ~AllDigitsOf(g.N)) != 0) inRange = false;
  }
  return true;
}

// Whatever the rules finish or take away must agree with the solutions.
void CheckRules(const SolveGrid& prepared, const Solutions& found) {
  for (int k = 0; k <= kDifficulties; ++k) {
    SolveGrid g = prepared;
    g.steps = nullptr;
    // The last pass is the demonstration's, with the inequalities logged.
    const int result = k < kDifficulties ? SolveWithRules(g, static_cast<Difficulty>(k)) : SolveToEnd(g, true);
    if (result != -1 && result != 1 && result != 99) Finding("the rules end with an unknown result");
    if (result == -1 && found.count > 0) Finding("the rules find a contradiction in a puzzle that has a solution");
    for (int s = 0; s < found.count; ++s) {
      const std::uint8_t* digits = s == 0 ? found.first : found.second;
      for (int i = 0; i < g.N * g.N; ++i)
        if (!(g.set[i] >> digits[i] & 1u)) Finding("the rules take away a digit of a solution");
    }
    bool inRange = false;
    const bool complete = Complete(g, inRange);
    if (result == 99 && !complete) Finding("the rules call a grid complete that is not");
    if (complete && inRange && result != -1) {
      if (found.count != 1) Finding("the rules finish a grid with no single solution");
      for (int i = 0; i < g.N * g.N; ++i)
        if (g.set[i] != 1u << found.first[i]) Finding("the rules finish a grid otherwise than its solution");
    }
  }
}

Solutions CheckAnswer(const SolveGrid& g) {
  const Pairs pairs = PairsOf(g);
  const Solutions found = SearchSolutions(g);
  if (found.N != g.N) Finding("the search answers for another size");
  if (found.count < 0 || found.count > 2) Finding("the search counts outside 0..2");
  if (found.count >= 1) CheckSolution(g, pairs, found.first);
  if (found.count == 2) {
    CheckSolution(g, pairs, found.second);
    if (found.Differences().empty()) Finding("two solutions that are the same");
  }
  int plain = 0;
  if (PlainSearch(g, pairs).Count(plain) && plain != found.count) Finding("the search counts otherwise than the plain one");

  const Rating rating = RateGrid(g);
  if (rating.solutions.count != found.count) Finding("the rating counts otherwise than the search");
  if (found.count == 1) {
    for (int i = 0; i < g.N * g.N; ++i)
      if (rating.solutions.first[i] != found.first[i]) Finding("the rating's solution is another");
    if (rating.difficulty != DifficultyOf(g)) Finding("the rating's difficulty is not DifficultyOf's");
  } else if (rating.difficulty != Difficulty::Beyond) {
    Finding("a puzzle without one solution is rated below Beyond");
  }
  if (found.count == 2) CheckSolution(g, pairs, rating.solutions.second);
  const int rank = RatingRank(rating);
  if (rank < 0 || rank > 6) Finding("a rank outside 0..6");
  CheckRules(g, found);
  return found;
}

// The givens of a record stay in every solution; the signs between its cells hold.
void CheckAgainstRecord(const Puzzle& p, const Solutions& found) {
  for (int s = 0; s < found.count; ++s) {
    const std::uint8_t* digits = s == 0 ? found.first : found.second;
    for (int r = 0; r < p.size; ++r)
      for (int c = 0; c < p.size; ++c) {
        const int at = 2 * r * p.LayoutSize() + 2 * c, d = digits[r * p.size + c];
        const Place& place = p.places[static_cast<std::size_t>(at)];
        if (place.given != 0 && place.given != d) Finding("a solution changes a given");
        if (c + 1 < p.size) {
          const Sign sign = p.places[static_cast<std::size_t>(at + 1)].sign;
          const int right = digits[r * p.size + c + 1];
          if ((sign == Sign::Less && !(d < right)) || (sign == Sign::Greater && !(d > right)))
            Finding("a solution breaks a sign across");
        }
        if (r + 1 < p.size) {
          const Sign sign = p.places[static_cast<std::size_t>(at + p.LayoutSize())].sign;
          const int below = digits[(r + 1) * p.size + c];
          if ((sign == Sign::Up && !(d < below)) || (sign == Sign::Down && !(d > below)))
            Finding("a solution breaks a sign downwards");
        }
      }
  }
}

// The size from the first byte, then a set for each cell (none: all digits) and two bits a sign.
void GridFromBytes(std::string_view bytes, SolveGrid& g) {
  std::size_t at = 0;
  auto next = [&]() -> unsigned { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : 0u; };
  const int N = 3 + static_cast<int>(next() % 7);
  g.N = N;
  for (int i = 0; i < N * N; ++i) {
    const unsigned lo = next(), hi = next();
    const CandidateBits m = static_cast<CandidateBits>(((hi << 8 | lo) << 1) & 0x3FEu);
    g.set[i] = m != 0 ? m : AllDigitsOf(N);
  }
  Order across[72] = {}, down[72] = {};
  unsigned bits = 0;
  int left = 0;
  auto order = [&]() {
    if (left == 0) {
      bits = next();
      left = 4;
    }
    const unsigned o = bits & 3u;
    bits >>= 2;
    --left;
    return o == 1 ? Order::Less : o == 2 ? Order::Greater : Order::None;
  };
  for (int k = 0; k < N * (N - 1); ++k) across[k] = order();
  for (int k = 0; k < N * (N - 1); ++k) down[k] = order();
  SetRelations(g, across, down);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  SolveGrid direct;
  GridFromBytes(bytes, direct);
  CheckAnswer(direct);

  const std::string input = fuzz::ScratchFolder() + "in.fut";
  if (!fuzz::WriteFile(input, bytes)) return 0;
  RecordStream stream;
  if (!stream.Open(input, StreamCount::SoFar)) Finding("the record stream does not open a regular file");
  RecordLines lines;
  for (int n = 0; n < kMaxRecords && stream.NextLines(lines); ++n) {
    Puzzle p;
    if (!PuzzleFromRecord(lines, p)) continue;
    if (p.size < 3 || p.size > 9) Finding("a record read with a size outside 3..9");
    for (GridView view : {GridView::AsShown, GridView::AsPosed}) {
      SolveGrid g;
      GridFromPuzzle(p, g, view);
      if (g.N != p.size) Finding("the grid has another size than the record");
      CheckAgainstRecord(p, CheckAnswer(g));
    }
  }
  return 0;
}
