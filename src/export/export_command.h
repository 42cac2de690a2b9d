// The steps every Save As command of the exports shares: the file picker, the overwrite
// question, the busy pointer, the write and the message that says how it went.
#pragma once

#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/text.h"
#include "core/text_file.h"

namespace melnoka {

struct ExportCommand {
  std::string FileTypes;      // for example "*.txt"
  std::string FileTypesName;  // for example "Text Files"
  Text Saved;                 // the success message; %1 is the file name
  std::string Title;          // of the file request, for example "Save Text File As"
};

// Asks for a file (titled for the command, the program's folder first); Cancel or No to the overwrite
// question ends the command silently, and the puzzle file itself is refused. Otherwise
// write(name, mode, error) makes the file (replacing one that has the name only when mode
// allows it) and returns false on any failure, which is reported as "Error writing to file: "
// and the name, with the reason in error on the next line.
void RunExportCommand(ProgramState& s, const ExportCommand& command,
                      const std::function<bool(const std::string& name, TargetMode mode, int& error)>& write);

}  // namespace melnoka
