// The player's statistics: every solved puzzle remembered (file, position, fingerprint, date,
// time taken, size, difficulty) in a file of its own beside the progress, what the Statistics
// window shows of them, and the marks of the overview.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "solver/difficulty.h"

namespace melnoka {

using SolveRecord = ProgramState::SolveRecord;

// The statistics file in the folder of the progress file.
std::string DefaultStatisticsFile();

// One solve as a line of the file (with its line end), and back; false for a line that is no
// solve.
std::string SolveLine(const SolveRecord& r);
bool ParseSolveLine(std::string_view line, SolveRecord& r);

// Reads the file into s.Solves; a missing file, or one that is not a statistics file, gives
// none (the file is then left as it is: a solve is only ever added to it).
void ReadStatistics(ProgramState& s, const std::string& file);

// The puzzle on the board has just been solved by the player: it is remembered, in s.Solves
// and at the end of the file (when one is given), with the difficulty of the puzzle as posed
// (none when it has not exactly one solution), and the status line says the time with the
// best of its size: "Solved in 3:12 — your best 5 × 5 is 2:40". A failed write is said there too.
void RecordSolve(ProgramState& s, const std::string& file, const std::string& date);
// The date of a solve now, as RecordSolve takes it.
std::string SolveDateNow();

// What the Statistics window shows for one size: the puzzles solved, the best and the median
// time.
struct SizeStatistics {
  std::int32_t GridSize = 0;
  std::int32_t Solved = 0;
  std::int64_t BestMs = 0, MedianMs = 0;
};
// One entry for each size solved at least once, smallest first.
std::vector<SizeStatistics> StatisticsBySize(const std::vector<SolveRecord>& solves);

// The difficulty a solve counts under; none for a solve of unknown difficulty (kept before the
// difficulty was, or of a puzzle without exactly one solution).
std::optional<Difficulty> SolveDifficulty(const SolveRecord& r);

// What the Statistics window shows for one difficulty: the puzzles solved, the best and the
// median time, and the same for each size within it.
struct DifficultyStatistics {
  std::optional<Difficulty> Rated;  // none: the solves of unknown difficulty
  std::int32_t Solved = 0;
  std::int64_t BestMs = 0, MedianMs = 0;
  std::vector<SizeStatistics> BySize;
};
// One entry for each difficulty solved at least once, Gentle first and Beyond last, then one
// for the solves of unknown difficulty, if any.
std::vector<DifficultyStatistics> StatisticsByDifficulty(const std::vector<SolveRecord>& solves);

// The newest `count` solves, newest first.
std::vector<SolveRecord> LastSolved(const std::vector<SolveRecord>& solves, std::size_t count);

// The overview's mark of a puzzle of a file: "✓" once solved, "•" while unfinished (progress
// kept, or the player's numbers on the board), else "".
std::string PuzzleMark(const ProgramState& s, const std::string& file, std::int32_t position);

}  // namespace melnoka
