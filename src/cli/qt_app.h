// Qt for the commands that draw (bitmaps, printed pages): an application object that needs no
// display when this build has Qt, and a plain refusal when it has not.
#pragma once

#include <memory>

namespace melnoka::cli {

// True when this build of melnoka-cli can draw with Qt.
bool HaveQt();

// The Qt application object for the life of one command. Unless QT_QPA_PLATFORM is already
// set it runs on the offscreen platform, so no display is needed. In a build without Qt, Ok()
// is false and "melnoka-cli COMMAND: this build has no Qt" has gone to standard error; the
// command then exits with 1.
class QtApp {
 public:
  explicit QtApp(const char* command);
  ~QtApp();
  QtApp(const QtApp&) = delete;
  QtApp& operator=(const QtApp&) = delete;

  bool Ok() const { return ok_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};

}  // namespace melnoka::cli
