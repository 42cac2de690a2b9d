// Reading puzzle files: one record by its position onto the board, and counting records.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

// Reads record position Number (1-based) of FileName onto the board and the puzzle display.
// Number -1 only empties the board. Failed is true when the record cannot be read.
void ReadPuzzle(ProgramState& s, const std::string& FileName, std::int32_t Number, std::string& Title,
                bool& Failed);

// On an opened puzzle file: reads lines until K + 1 header lines have passed (K below 0 stops at
// the first header) and gives the number written in that last header. Failed is true when the
// file ends first. When Counted is given, the headers passed whose number is greater than 0 are
// added to it.
void SeekPuzzle(LineReader& in, std::int64_t K, std::int32_t& HeaderNumber, bool& Failed,
                std::int32_t* Counted = nullptr);

// The number of header lines whose number is greater than 0; 0 for a missing or empty file.
std::int32_t CountPuzzles(ProgramState& s, const std::string& FileName);
// The same for the rest of an opened file (a pipe too), read to its end.
std::int32_t CountPuzzles(LineReader& in);

// The record positions of a file: every header line, whatever its number (at most INT32_MAX),
// so every position that reading by position reaches; 0 for a missing or empty file. What a
// print from a file covers.
std::int32_t CountPositions(ProgramState& s, const std::string& FileName);

}  // namespace melnoka
