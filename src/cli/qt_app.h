// Qt for the commands that draw (bitmaps, printed pages): an application object that needs no
// display when this build has Qt, and a plain refusal when it has not.
//
// melnoka-cli itself links no Qt, so the commands that only read and write files start in a few
// milliseconds and a few megabytes. Its drawing commands run in melnoka-cli-draw, the same
// commands built with Qt (beside melnoka-cli in the build, in the folder of helper programs
// once installed): melnoka-cli hands the whole command line over (exec), so output, exit
// status, standard input and signals are the helper's own.
#pragma once

#include <memory>

namespace melnoka::cli {

// True when this build of melnoka-cli can draw with Qt.
bool HaveQt();

// Kept from main() for a hand-over to the drawing helper.
void RememberArguments(int argc, char** argv);

// In a melnoka-cli without Qt of its own: runs the command line in melnoka-cli-draw, replacing
// this process. Returns only when that cannot be done: 1, with
// "melnoka-cli COMMAND: this build has no Qt" (no helper was built) or the reason the helper
// could not be started on standard error.
int RunDrawingHelper(const char* command);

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
