// How commands talk to the person: message boxes, questions, the file picker and the busy
// pointer. The GUI implements it; tests use a scripted fake.
#pragma once

#include <string>

#include "core/text.h"

namespace melnoka {

// Settings of the file name picker for one request.
struct FilePickerSettings {
  std::string Title;
  std::string FileTypes;      // for example "*.fut;*.txt;*.dat"
  std::string FileTypesName;  // for example "Melnoka Files"
  std::string DefaultDir;
};

class UserPort {
 public:
  virtual ~UserPort() = default;
  // An OK-only message box.
  virtual void MessageOk(const std::string& text) = 0;
  // A Yes/No question; true only on Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // The same with a text of the engine's: the window shows it in the person's language; every
  // other port takes its English words.
  virtual void MessageOk(const Text& text) { MessageOk(text.English()); }
  virtual bool AskYesNo(const Text& text) { return AskYesNo(text.English()); }
  // Asks for a file; mode is "OPEN" or "SAVE". Returns the full path, or "" on cancel.
  virtual std::string GetFileName(const FilePickerSettings& settings, const std::string& mode) = 0;
  // Arrow-with-hourglass while true, the normal pointer when false.
  virtual void SetBusyPointer(bool busy) = 0;
};

// A port with nobody at the other end: messages vanish, questions are declined, file
// requests are cancelled. Used by the command-line tool and wherever no window exists.
class SilentPort : public UserPort {
 public:
  void MessageOk(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  std::string GetFileName(const FilePickerSettings&, const std::string&) override { return ""; }
  void SetBusyPointer(bool) override {}
};

inline UserPort& NullPort() {
  static SilentPort port;
  return port;
}

}  // namespace melnoka
