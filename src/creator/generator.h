// The puzzle generator: a shuffled base Latin square, every true sign, givens by a clue rule,
// then each sign removed once where the rules still complete the grid. Also the "Single
// Puzzle" command built on it.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "solver/difficulty.h"

namespace melnoka {

// ClueMode values (s.ClueMode):
//   0          no givens
//   1..98      exactly that many givens
//   99         ClueCountFor(N, s.Level) givens
//   -1         a random count from the level 1 to the level 4 count
//   -K, K >= 2 a random count from 1 to K, raised to the level 1 count
//   100 + d    one given, the digit d (1 <= d <= N), in a random row
inline constexpr int kClueModeLevel = 99;
inline constexpr int kClueModeRandom = -1;

// 1 + floor(u * K) for a fresh uniform u in [0, 1), never above K. The source is first
// re-seeded from the clock.
int RandomUpTo(ProgramState& s, int K);

// The number of givens of level L (1 VeryHard .. 4 VeryEasy) for an N x N grid; L = -1 draws
// a count between the level 1 and level 4 counts; any other L gives 0.
int ClueCountFor(ProgramState& s, int N, int L);
// The same for L = 1..4 only, without a draw (0 for any other L).
int ClueCountForLevel(int N, int L);

// The level a puzzle of N x N with ClueTotal givens is filed under.
int LevelFor(int N, int ClueTotal);

// Makes one puzzle of size s.GridSize on the board, of the difficulty asked for (Gentle ..
// Fiendish; any the rules complete when none is asked for). 99 on success, -1 after 100
// failed attempts (2000 for a difficulty) or when cancel is found set (at the start of each
// attempt, of each solver pass and of each sign's removal trial).
int CreatePuzzle(ProgramState& s, const std::atomic<bool>* cancel = nullptr,
                 std::optional<Difficulty> want = std::nullopt);

// False for a difficulty no created puzzle of size N can have: Tough and Fiendish on 3 x 3,
// Fiendish on 4 x 4 (the rules they add never change a grid of that size once the easier ones
// have stopped), and Beyond, which the rules never complete.
bool DifficultyOccurs(int N, Difficulty d);

// "Auto (" + level name + ") " + the date and time now (mm-dd-yyyy hh:mm:ss).
std::string AutoTitle(const ProgramState& s, int level);
// The same for a given moment.
std::string AutoTitleAt(const ProgramState& s, int level, std::time_t moment);

// The "Single Puzzle" command: a puzzle of the current size at level VeryHard.
void CreateSinglePuzzle(ProgramState& s);
// The same for a puzzle of N x N (3..9) of the difficulty asked for (any when none is).
void CreateSinglePuzzle(ProgramState& s, int size, std::optional<Difficulty> want);

}  // namespace melnoka
