// The puzzle a record's lines hold, read straight into the model without a board: what rating
// a record (melnoka-cli rate, the sort by difficulty) needs of it.
#pragma once

#include <string_view>

#include "core/puzzle.h"
#include "puzzlefile/record_lines.h"

namespace melnoka {

// The places of a record: its info line and its rows (rows[0] the first), as reading the
// record puts them on the board. False when the board would not take it: a size it cannot
// take, or fewer rows than the size asks for. Title and counts are left as they are.
bool PuzzleFromLines(std::string_view info, const std::string_view* rows, int rowCount, Puzzle& p);

// The same for the lines the record scanner took (false also for a record not found or not read).
bool PuzzleFromRecord(const RecordLines& rec, Puzzle& p);

}  // namespace melnoka
