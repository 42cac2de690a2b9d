#include "solver/difficulty.h"

#include <bit>
#include <cctype>

namespace melnoka {

namespace {

const char* const kNames[kDifficulties] = {"Gentle", "Moderate", "Tough", "Fiendish", "Beyond"};

// One pass of the rules of a difficulty, in the driver's order; the number of sets changed.
int PassOf(SolveGrid& g, Difficulty rules) {
  int changes = RemoveSingles(g);
  changes += ApplyInequalitiesQuiet(g);
  if (rules == Difficulty::Gentle) return changes;
  changes += FindHiddenSingles(g);
  if (rules == Difficulty::Moderate) return changes;
  changes += RemoveNakedPairs(g);
  if (rules == Difficulty::Tough) return changes;
  changes += RemoveNakedTriples(g);
  changes += RemoveNakedQuads(g);
  return changes;
}

}  // namespace

const char* DifficultyName(Difficulty d) { return kNames[static_cast<int>(d)]; }

bool DifficultyFromName(const std::string& name, Difficulty& d) {
  for (int k = 0; k < kDifficulties; ++k) {
    const std::string known = kNames[k];
    if (known.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(known[i]));
    if (same) {
      d = static_cast<Difficulty>(k);
      return true;
    }
  }
  return false;
}

int SolveWithRules(SolveGrid& g, Difficulty rules, const std::atomic<bool>* cancel) {
  if (rules == Difficulty::Fiendish || rules == Difficulty::Beyond) return SolveToEnd(g, false, cancel);
  Begin(g);
  for (;;) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return -1;
    if (PassOf(g, rules) == 0) break;
  }
  return CheckGrid(g);
}

namespace {

// The first rule set below `below` that completes a copy of the grid; `below` when none does.
Difficulty FirstThatCompletes(const SolveGrid& prepared, Difficulty below) {
  for (int k = 0; k < static_cast<int>(below); ++k) {
    SolveGrid g = prepared;
    g.steps = nullptr;
    if (SolveWithRules(g, static_cast<Difficulty>(k)) == 99) return static_cast<Difficulty>(k);
  }
  return below;
}

}  // namespace

Difficulty DifficultyOf(const SolveGrid& prepared) { return FirstThatCompletes(prepared, Difficulty::Beyond); }

Rating RateGrid(const SolveGrid& prepared) {
  Rating r;
  // The rules only take away digits no solution has: when all six complete the grid with
  // digits 1..N, that grid is the one solution, and no search is needed.
  SolveGrid g = prepared;
  g.steps = nullptr;
  if (SolveToEnd(g) == 99) {
    bool inRange = true;
    for (int i = 0; i < g.N * g.N && inRange; ++i) inRange = (g.set[i] & ~AllDigitsOf(g.N)) == 0;
    if (inRange) {
      r.solutions.N = g.N;
      r.solutions.count = 1;
      for (int i = 0; i < g.N * g.N; ++i)
        r.solutions.first[i] = static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(g.set[i])));
      r.difficulty = FirstThatCompletes(prepared, Difficulty::Fiendish);
      return r;
    }
  }
  r.solutions = SearchSolutions(prepared);
  r.difficulty = Difficulty::Beyond;  // the six rules stall, or there is not exactly one solution
  return r;
}

Rating RatePuzzle(const Puzzle& p, GridView view) {
  SolveGrid g;
  GridFromPuzzle(p, g, view);
  return RateGrid(g);
}

int RatingRank(const Rating& r) {
  if (r.solutions.count == 0) return 6;
  if (r.solutions.count >= 2) return 5;
  return static_cast<int>(r.difficulty);
}

}  // namespace melnoka
