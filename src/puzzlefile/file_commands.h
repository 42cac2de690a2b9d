// The commands of the File and Puzzle menus that read and write puzzle files: Load, Copy,
// Backup, Reload, Append, Delete and Save As > Melnoka File. They speak only through the user port.
#pragma once

#include <string>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

void LoadFile(ProgramState& s);        // File > Load
// Load with its file already named (the file given to the program when it starts): the first
// puzzle of `name`, or the message and the previous file kept when it does not read.
void LoadNamedFile(ProgramState& s, const std::string& name);
void CopyPuzzleFile(ProgramState& s);      // File > Copy
void BackupFile(ProgramState& s);      // File > Backup
void ReloadPuzzle(ProgramState& s);      // Puzzle > Reload
// Puzzle > Append and Puzzle > Delete, with the position the position box shows: Append reads
// it again afterwards, Delete takes that record out of the file.
void AppendPuzzle(ProgramState& s, std::int32_t shownPosition);
void DeletePuzzle(ProgramState& s, std::int32_t shownPosition);
void SavePuzzleAs(ProgramState& s);   // Puzzle > Save As > Melnoka File

// Copies a file byte for byte to target through a temporary file beside it, so target is
// either the whole copy or what it was before (mode says whether a file of that name may be
// replaced). False on any failure, with the reason in error when it has one.
bool CopyFileWhole(const std::string& source, const std::string& target,
                   TargetMode mode = TargetMode::ReplaceExisting, int* error = nullptr);

}  // namespace melnoka
