// Qt for the commands that draw (bitmaps, printed pages): an application object that needs no
// display in the drawing helper, and the hand-over to that helper in melnoka-cli.
//
// melnoka-cli itself links no Qt, so the commands that only read and write files start in a few
// milliseconds and a few megabytes. Its drawing commands run in melnoka-cli-draw, the same
// commands built with Qt (beside melnoka-cli in the build, in the folder of helper programs
// once installed): melnoka-cli hands the whole command line over (exec), so output, exit
// status, standard input and signals are the helper's own.
#pragma once

#include <memory>

namespace melnoka::cli {

// Kept from main() for a hand-over to the drawing helper.
void RememberArguments(int argc, char** argv);

// In a melnoka-cli without Qt of its own: runs the command line in melnoka-cli-draw, replacing
// this process. Returns only when that cannot be done: 1, with
// "melnoka-cli COMMAND: this build has no Qt" (no helper was built) or the reason the helper
// could not be started on standard error.
int RunDrawingHelper(const char* command);

// The Qt application object for the life of one command, in the drawing helper only (built
// with MELNOKA_CLI_QT). Unless QT_QPA_PLATFORM is already set it runs on the offscreen
// platform, so no display is needed.
class QtApp {
 public:
  explicit QtApp(const char* command);
  ~QtApp();
  QtApp(const QtApp&) = delete;
  QtApp& operator=(const QtApp&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace melnoka::cli
