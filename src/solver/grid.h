// The solver's own grid: the size, the digit set of every number cell and the order relations
// the signs give, with the six elimination rules and the driver that runs them to a standstill.
// Cells are numbered 0 .. N*N-1 row by row; lines 0 .. N-1 are the rows, 9 .. 9+N-1 the columns.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text.h"

namespace melnoka {

// Bit d set when digit d (1..9) is a candidate.
using CandidateBits = std::uint16_t;

// The sign between two neighbours: Less when the left (or upper) number is the smaller one.
enum class Order : std::uint8_t { None, Less, Greater };

inline CandidateBits AllDigitsOf(int N) { return static_cast<CandidateBits>(((1u << (N + 1)) - 1u) & ~1u); }
// The ascending digit text of a set ("" for none).
std::string DigitText(CandidateBits m);

enum class Rule : std::uint8_t { Singles, Inequalities, HiddenSingles, NakedPairs, NakedTriples, NakedQuads };

// One change a rule made, as the demonstration shows it.
struct SolveStep {
  Rule rule = Rule::Singles;
  int target = -1;            // the cell whose candidates change
  int partner = -1;           // the other cell of a relation, -1 for none
  int row = 0, column = 0;    // the layout row or column to highlight (1, 3, 5, ...), 0 for none
  CandidateBits candidates = 0;    // the target's new candidates
  Text message;               // the report, as the status line shows it, with the new candidates
  std::string newText;        // the new candidates as the report names them
};
using StepList = std::vector<SolveStep>;

// The relations, in visiting order: each larger cell (row by row) with its smaller cells in the
// order left, right, above, below.
struct Relations {
  int count = 0;
  int larger[81] = {};
  int firstSmaller[82] = {};
  int smaller[4 * 81] = {};
};

struct SolveGrid {
  int N = 0;
  CandidateBits set[81] = {};
  Relations relations;

  // Working state of the rules, set up by Begin: for each line rule the lines it last visited
  // without a change and that have not changed since (visiting them again would change
  // nothing); how many cells of each line hold 0..9 candidates; how many cells of each line
  // hold each digit (four bits a digit); each line's single digits and the lines whose
  // singles must be worked out afresh.
  std::uint32_t clean[5] = {};
  std::uint32_t allLines = 0;
  std::uint8_t sizes[18][10] = {};
  std::uint64_t holders[18] = {};
  CandidateBits singles[18] = {};
  std::uint32_t singlesStale = 0;
  StepList* steps = nullptr;  // when set, every change is recorded here
};

// A puzzle as the solver starts from it: the givens and the signs between neighbours.
struct GridPuzzle {
  int N = 0;
  std::uint8_t given[81] = {};  // the given digit of each cell, 0 for an open cell
  Order across[72] = {};         // across[r * (N-1) + c]: between (r, c) and (r, c+1), 0-based
  Order down[72] = {};           // down[r * N + c]: between (r, c) and (r+1, c)
};

// The grid the rules start from: every open cell holds all digits 1..N, a given its digit;
// the relations come from the signs.
void PrepareGrid(SolveGrid& g, const GridPuzzle& p);

// Derives the relations from the signs: across[r * (N-1) + c] between cells (r, c) and
// (r, c+1), down[r * N + c] between (r, c) and (r+1, c), 0-based.
void SetRelations(SolveGrid& g, const Order* across, const Order* down);

// Sets the rules' working state up from the sets; call after changing sets from outside.
void Begin(SolveGrid& g);

// The rules, each over the whole grid; each returns the number of changed sets it wrote.
int RemoveSingles(SolveGrid& g);
int ApplyInequalitiesQuiet(SolveGrid& g);
// Visits repeated until one makes no write, every narrowing step written at once.
int ApplyInequalitiesLogged(SolveGrid& g);
int FindHiddenSingles(SolveGrid& g);
int RemoveNakedGroups(SolveGrid& g, int k);  // k = 2, 3, 4: pairs, triples, quads
inline int RemoveNakedPairs(SolveGrid& g) { return RemoveNakedGroups(g, 2); }
inline int RemoveNakedTriples(SolveGrid& g) { return RemoveNakedGroups(g, 3); }
inline int RemoveNakedQuads(SolveGrid& g) { return RemoveNakedGroups(g, 4); }

// -1 contradiction, 1 consistent but incomplete, 99 complete.
int CheckGrid(const SolveGrid& g);

// The six rules in driver order, pass after pass until one changes nothing; then CheckGrid.
// With logged the inequalities take their logged variant (as the demonstration does). -1 as
// soon as cancel is found set at the start of a pass. Records the steps when g.steps is set.
int SolveToEnd(SolveGrid& g, bool logged = false, const std::atomic<bool>* cancel = nullptr);

}  // namespace melnoka
