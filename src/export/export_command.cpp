/*
 * Runs one Save As from the file request to the closing message, with the caller's write function
 * making the file while the busy pointer is on. An empty name or a refused target returns before
 * the pointer changes and before write is called.
 */
#include "export/export_command.h"

#include "core/busy.h"
#include "core/current_folder.h"
#include "puzzlefile/writer.h"

namespace melnoka {

void RunExportCommand(ProgramState& s, const ExportCommand& command,
                      const std::function<bool(const std::string& name, TargetMode mode, int& error)>& write) {
  std::string name;
  {
    FilePickerSettings picker;
    picker.Title = command.Title;
    picker.FileTypes = command.FileTypes;
    picker.FileTypesName = command.FileTypesName;
    picker.DefaultDir = s.AppPath;
    // Its destructor runs at the end of this block, before the target is settled or written.
    CurrentFolderKept folder;
    name = s.port().GetFileName(picker, "SAVE");
  }
  if (name.empty()) return;
  // The board came from the puzzle file: writing over it would lose every puzzle in it.
  TargetMode mode{};
  if (!SettleTarget(s, name, s.PuzzleFile, MELNOKA_TEXT("Files", "Input and output files cannot be same"), mode)) return;
  BusyPointer(s, true);
  int error = 0;
  const bool ok = write(name, mode, error);
  BusyPointer(s, false);
  if (ok)
    s.port().MessageOk(Text(command.Saved).Arg(name));
  else
    s.port().MessageOk(WriteFailureText(name, error));
}

}  // namespace melnoka
