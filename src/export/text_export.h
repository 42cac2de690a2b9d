// The puzzle on the board and its stored solution as boxed drawings in a plain-text file, and
// the command Puzzle > Save As > Text File.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

// Spaces before every line of the drawing (row lines take one less and begin with a space).
inline constexpr int kTextMargin = 4;

// The border line of a grid of size N: "+---+" N times, three spaces between.
std::string BorderLine(int N);

// The whole drawing, CR LF line ends: the puzzle as posed (givens and signs), two empty lines,
// the stored solution, then the footer naming where the program can be had.
std::string PuzzleText(const ProgramState& s, const std::string& Title, std::int32_t Number);

// Writes PuzzleText to FileName, which is replaced whole or left as it was (mode says whether
// a file that has the name may be replaced). False on failure, with the reason in error.
bool WritePuzzleText(const ProgramState& s, const std::string& Title, std::int32_t Number,
                     const std::string& FileName, TargetMode mode = TargetMode::ReplaceExisting,
                     int* error = nullptr);

// Puzzle > Save As > Text File, numbered with the position the position box shows.
void SaveTextFile(ProgramState& s, std::int32_t number);

}  // namespace melnoka
