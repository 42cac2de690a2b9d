// The user port of the desktop program: message boxes titled "Melnoka", Yes/No questions, the
// file request and the busy pointer, and what the commands tell the main window to show.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/user_port.h"

class QWidget;

namespace melnoka::ui {

// What the commands told the person that the main window shows: the status line, the busy
// overlay, the caption and the scheme colours of its components. The port keeps it; the
// window draws it whenever it is brought up to date.
struct WindowNotices {
  std::string status;
  std::string busyText;
  bool busyOverlay = false;
  bool busyPointer = false;
  std::string caption = std::string("Melnoka ") + kVersion;
  std::string position;            // the position box, as last set by a command
  std::uint64_t positionsSet = 0;  // counts the times it was set
  std::string count = "of";
  std::array<std::string, 3> info;  // the information line
  std::array<Colour, 14> colours{};
  bool coloured = false;  // false until a scheme was applied (the built-in look)
};

class QtPort : public UserPort {
 public:
  // sync redraws the window from the display model; it runs before every dialogue. dialogue,
  // when given, answers the messages, questions and file requests instead of real dialogs
  // (tests).
  QtPort(ProgramState& state, QWidget* owner, std::function<void()> sync, UserPort* dialogue = nullptr);
  ~QtPort() override;

  void MessageOk(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  // The engine's texts, in the person's language.
  void MessageOk(const Text& text) override;
  bool AskYesNo(const Text& text) override;
  void ShowStatus(const Text& text) override;
  void SetBusyText(const Text& text) override;
  void ShowCaption(const Text& text) override;
  std::string GetFileName(const FilePickerSettings& settings, const std::string& mode) override;
  void SetBusyPointer(bool busy) override;
  void ShowStatus(const std::string& text) override;
  void SetBusyText(const std::string& text) override;
  void ShowBusyOverlay(bool shown) override;
  void ShowCaption(const std::string& text) override;
  void ShowPosition(std::int32_t position) override;
  void ShowCount(std::int32_t count) override;
  void ShowNoPosition() override;
  void ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) override;
  void ColourWindow(const std::array<std::uint32_t, 14>& colours) override;

  WindowNotices notices;

  // The program is ending: from now on nothing is asked or shown, so a running command unwinds
  // promptly.
  void BeginClosing();
  bool Closing() const { return closing_; }

  // How a file request is answered when no dialogue port is given; replaceable so the window
  // can use the program's own picker.
  std::function<std::string(const FilePickerSettings&, const std::string&)> picker;

 private:
  void Sync();

  ProgramState& s_;
  QWidget* owner_;
  std::function<void()> sync_;
  UserPort* dialogue_;
  bool closing_ = false;
  bool busy_ = false;
};

// The title of every message box of the program.
inline constexpr const char* kMessageTitle = "Melnoka";

}  // namespace melnoka::ui
