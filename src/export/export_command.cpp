#include "export/export_command.h"

#include "core/busy.h"
#include "core/current_folder.h"
#include "puzzlefile/writer.h"

namespace melnoka {

void RunExportCommand(ProgramState& s, const ExportCommand& command,
                      const std::function<bool(const std::string& name)>& write) {
  std::string name;
  {
    FilePickerSettings picker;
    picker.Title = "Melnoka";
    picker.FileTypes = command.FileTypes;
    picker.FileTypesName = command.FileTypesName;
    picker.DefaultDir = s.AppPath;
    CurrentFolderKept folder;
    name = s.port().GetFileName(picker, "SAVE");
  }
  if (name.empty()) return;
  if (!ConfirmOverwrite(s, name)) return;
  if (command.LetEventsRunFirst) s.port().DoEvents();
  BusyPointer(s, true);
  const bool ok = write(name);
  BusyPointer(s, false);
  s.port().MessageOk(ok ? command.Saved + name : "Error writing to file: " + name);
}

}  // namespace melnoka
