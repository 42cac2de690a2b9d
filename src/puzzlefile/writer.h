// Writing the board as a record of a puzzle file, and the small file helpers of the save commands.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"

namespace melnoka {

// Appends the board as one record; reports its own failure. Returns false on failure.
bool WritePuzzle(ProgramState& s, const std::string& Title, std::int32_t Number, const std::string& FileName);

// Appends one record made by PuzzleRecord in a single write; a failed write is cut back and
// reported as "Error writing puzzle# N to file: ..." with the reason on the next line. This is
// how WritePuzzle writes.
bool AppendRecord(UserPort& port, const std::string& record, std::int32_t Number, const std::string& FileName);

// The record WritePuzzle would append, as bytes (CR LF line ends).
std::string PuzzleRecord(const ProgramState& s, const std::string& Title, std::int32_t Number);

// True when the title reads back from a record exactly as it is (written quoted where a plain
// title line would not read back). False for a title that cannot be protected that way.
bool TitleFitsFile(const std::string& Title);

// True when the file is missing or empty or the user agrees to overwrite it.
bool ConfirmOverwrite(ProgramState& s, const std::string& FileName);

bool FileExists(const std::string& FileName);

// The first free backup name base;NN.ext for FileName ("" when there is none).
std::string BackupName(const std::string& FileName);

}  // namespace melnoka
