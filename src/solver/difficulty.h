// How hard a puzzle is: the fewest of the rules, run by the driver after the usual preparation,
// that complete it; and the answer for any puzzle, its number of solutions with it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "core/puzzle.h"
#include "solver/grid.h"
#include "solver/search.h"

namespace melnoka {

// Gentle: the singles and the inequalities (quiet); Moderate: + hidden singles; Tough: + naked
// pairs; Fiendish: all six rules. Beyond: the six stall, yet there is exactly one solution.
enum class Difficulty : std::uint8_t { Gentle, Moderate, Tough, Fiendish, Beyond };
inline constexpr int kDifficulties = 5;

// "Gentle", "Moderate", "Tough", "Fiendish", "Beyond".
const char* DifficultyName(Difficulty d);
// The difficulty a name gives, letter case aside; false for none of the five.
bool DifficultyFromName(const std::string& name, Difficulty& d);

// The rules of a difficulty (Gentle .. Fiendish) in the driver's order, pass after pass until
// a pass changes nothing; then CheckGrid (-1, 1 or 99). -1 too as soon as cancel is found set
// at the start of a pass.
int SolveWithRules(SolveGrid& g, Difficulty rules, const std::atomic<bool>* cancel = nullptr);

// The difficulty of a prepared grid with exactly one solution: the first rule set that
// completes a copy of it, else Beyond.
Difficulty DifficultyOf(const SolveGrid& prepared);

// A puzzle rated: its solutions (up to two) and, for exactly one, its difficulty.
struct Rating {
  Solutions solutions;
  Difficulty difficulty = Difficulty::Beyond;  // meaningful when solutions.count == 1
};
Rating RateGrid(const SolveGrid& prepared);
Rating RatePuzzle(const Puzzle& p, GridView view = GridView::AsShown);

// Where a rating sorts: Gentle .. Beyond 0..4, two or more solutions 5, none 6.
int RatingRank(const Rating& r);

}  // namespace melnoka
