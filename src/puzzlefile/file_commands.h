// The commands of the File and Puzzle menus that read and write puzzle files: Load, Copy,
// Backup, Reload, Append, Delete and Save As > Melnoka File. They speak only through the user port.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

void LoadFile(ProgramState& s);        // File > Load
// Load with its file already named (the file given to the program when it starts): the first
// puzzle of `name`, or the message and the previous file kept when it does not read.
void LoadNamedFile(ProgramState& s, const std::string& name);
void CopyPuzzleFile(ProgramState& s);      // File > Copy
void BackupFile(ProgramState& s);      // File > Backup
void ReloadPuzzle(ProgramState& s);      // Puzzle > Reload
void AppendPuzzle(ProgramState& s);      // Puzzle > Append
void DeletePuzzle(ProgramState& s);      // Puzzle > Delete
void SavePuzzleAs(ProgramState& s);   // Puzzle > Save As > Melnoka File

// Copies a file byte for byte to target through a temporary file beside it, so target is
// either the whole copy or what it was before. False on any failure.
bool CopyFileWhole(const std::string& source, const std::string& target);

}  // namespace melnoka
