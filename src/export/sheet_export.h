// The puzzle on the board and its stored solution as a small worksheet, and the command
// Puzzle > Save As > XLS File.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

// Cell attributes the sheet uses.
inline constexpr std::int32_t kSheetBoldFont = 64;       // the second font
inline constexpr std::int32_t kSheetLeft = 1;
inline constexpr std::int32_t kSheetCentredBoxed = 122;  // centred, a border on all four sides

// Writes the sheet: "Puzzle#" and the number and the title in B1 and B2, the grid from B3 with
// one boxed cell per layout position, then the same for the stored solution below an empty
// row. FileName is replaced whole or left as it was (mode as for WritePuzzleText). False on any
// failure, with the file's reason in error. A cell holds at most 255 characters: of a longer
// title the first 255 are written, and titleCut (when given) says so.
bool WritePuzzleSheet(const ProgramState& s, const std::string& Title, std::int32_t Number,
                      const std::string& FileName, TargetMode mode = TargetMode::ReplaceExisting,
                      int* error = nullptr, bool* titleCut = nullptr);

// What is said of a title that was cut to fit its cell.
// The same words as the window shows them (marked where it says them).
inline constexpr const char* kSheetTitleCut = "The title is longer than 255 characters: its first 255 were written";

// Puzzle > Save As > XLS File, numbered with the position the position box shows.
void SaveXlsFile(ProgramState& s, std::int32_t number);

}  // namespace melnoka
