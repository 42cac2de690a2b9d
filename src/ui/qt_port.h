// The user port of the desktop program: message boxes titled "Melnoka", Yes/No questions, the
// file request and the busy pointer.
#pragma once

#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/user_port.h"

class QWidget;

namespace melnoka::ui {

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
  std::string GetFileName(const FilePickerSettings& settings, const std::string& mode) override;
  void SetBusyPointer(bool busy) override;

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
