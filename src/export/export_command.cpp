#include "export/export_command.h"

#include <filesystem>
#include <system_error>

#include "core/busy.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace fs = std::filesystem;

namespace {

// The file picker may change the process's current folder; the command puts it back.
class CurrentFolderKept {
 public:
  CurrentFolderKept() { saved_ = fs::current_path(ec_); }
  ~CurrentFolderKept() {
    if (ec_) return;
    std::error_code ec;
    fs::current_path(saved_, ec);
  }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  fs::path saved_;
  std::error_code ec_;
};

}  // namespace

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
  if (ConfirmOverwrite(s, name) == NO) return;
  if (command.LetEventsRunFirst) s.port().DoEvents();
  BusyPointer(s, true);
  const bool ok = write(name);
  BusyPointer(s, false);
  s.port().MessageOk(ok ? command.Saved + name : "Error writing to file: " + name);
}

}  // namespace melnoka
