#include "solver/difficulty.h"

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

Difficulty DifficultyOf(const SolveGrid& prepared) {
  for (int k = 0; k < static_cast<int>(Difficulty::Beyond); ++k) {
    SolveGrid g = prepared;
    g.steps = nullptr;
    if (SolveWithRules(g, static_cast<Difficulty>(k)) == 99) return static_cast<Difficulty>(k);
  }
  return Difficulty::Beyond;
}

Rating RateGrid(const SolveGrid& prepared) {
  Rating r;
  r.solutions = SearchSolutions(prepared);
  if (r.solutions.count == 1) r.difficulty = DifficultyOf(prepared);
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
