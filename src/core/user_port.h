// How commands talk to the person: message boxes, questions, the file picker, the busy
// pointer and overlay, the status line, the window's caption and colours. The GUI implements
// it; tests use a scripted fake.
#pragma once

#include <array>
#include <cstdint>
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
  virtual void ShowStatus(const Text& text) { ShowStatus(text.English()); }
  virtual void SetBusyText(const Text& text) { SetBusyText(text.English()); }
  virtual void ShowCaption(const Text& text) { ShowCaption(text.English()); }
  // Asks for a file; mode is "OPEN" or "SAVE". Returns the full path, or "" on cancel.
  virtual std::string GetFileName(const FilePickerSettings& settings, const std::string& mode) = 0;
  // Arrow-with-hourglass while true, the normal pointer when false.
  virtual void SetBusyPointer(bool busy) = 0;
  // The text of the status line; "" empties it.
  virtual void ShowStatus(const std::string& text) = 0;
  // The text the busy overlay shows, and whether the overlay is up.
  virtual void SetBusyText(const std::string& text) = 0;
  virtual void ShowBusyOverlay(bool shown) = 0;
  // The caption of the main window.
  virtual void ShowCaption(const std::string& text) = 0;
  // The position box, which then shows this position until the person types another; and the
  // count beside it, " of N" once a record was read.
  virtual void ShowPosition(std::int32_t position) = 0;
  virtual void ShowCount(std::int32_t count) = 0;
  // Empties the position box and its count: the board is no puzzle of the file.
  virtual void ShowNoPosition() = 0;
  // The information line: the grid size and the puzzle's sign and given counts.
  virtual void ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) = 0;
  // The colours of a scheme for the main window's components (0xRRGGBB, as the scheme lists
  // them); until this is first called the window keeps its built-in look.
  virtual void ColourWindow(const std::array<std::uint32_t, 14>& colours) = 0;
};

// A port with nobody at the other end: messages vanish, questions are declined, file
// requests are cancelled. Used by the command-line tool and wherever no window exists.
class SilentPort : public UserPort {
 public:
  void MessageOk(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  std::string GetFileName(const FilePickerSettings&, const std::string&) override { return ""; }
  void SetBusyPointer(bool) override {}
  void ShowStatus(const std::string&) override {}
  void SetBusyText(const std::string&) override {}
  void ShowBusyOverlay(bool) override {}
  void ShowCaption(const std::string&) override {}
  void ShowPosition(std::int32_t) override {}
  void ShowCount(std::int32_t) override {}
  void ShowNoPosition() override {}
  void ShowPuzzleInfo(std::int32_t, std::int32_t, std::int32_t) override {}
  void ColourWindow(const std::array<std::uint32_t, 14>&) override {}
};

inline UserPort& NullPort() {
  static SilentPort port;
  return port;
}

}  // namespace melnoka
