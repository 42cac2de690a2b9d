#include "cli/qt_app.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#if MELNOKA_CLI_QT
#include <QApplication>
#endif

namespace melnoka::cli {

namespace {

std::vector<char*> gArguments;  // argv as main() got it, with its closing null

#if defined(MELNOKA_CLI_DRAW_HELPER) && !MELNOKA_CLI_QT
// The folder this program was started from (links followed), ending in '/'; "" if unknown.
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n > 0 && static_cast<std::size_t>(n) < path.size()) {
    path.resize(static_cast<std::size_t>(n));
  } else if (!gArguments.empty() && gArguments[0] && std::strchr(gArguments[0], '/')) {
    path = gArguments[0];
  } else {
    return {};
  }
  return path.substr(0, path.rfind('/') + 1);
}
#endif

}  // namespace

void RememberArguments(int argc, char** argv) { gArguments.assign(argv, argv + argc + 1); }

int RunDrawingHelper(const char* command) {
#if defined(MELNOKA_CLI_DRAW_HELPER) && !MELNOKA_CLI_QT
  // Beside this program in the build folder; in the folder of helper programs once installed.
  const std::string own = OwnFolder();
  std::string helper;
  int error = ENOENT;
  for (const std::string& folder : {own, own + MELNOKA_CLI_HELPER_FROM_BIN + "/"}) {
    helper = folder + MELNOKA_CLI_DRAW_HELPER;
    if (gArguments.empty() || ::access(helper.c_str(), F_OK) != 0) continue;
    std::vector<char*> argv = gArguments;
    argv[0] = helper.data();
    std::fflush(nullptr);
    ::execv(helper.c_str(), argv.data());
    error = errno;
    break;
  }
  std::fprintf(stderr, "melnoka-cli %s: cannot start %s: %s\n", command, helper.c_str(), std::strerror(error));
#else
  std::fprintf(stderr, "melnoka-cli %s: this build has no Qt\n", command);
#endif
  return 1;
}

#if MELNOKA_CLI_QT

namespace {

// The command whose Qt speaks, for the head of its messages.
const char* gCommand = "";

// Qt's notes about its own set-up (a runtime folder it made up, a font it replaced) are no
// business of a script's; only its real errors go to standard error.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "melnoka-cli %s: %s\n", gCommand, text.toLocal8Bit().constData());
}

}  // namespace

struct QtApp::Impl {
  // Qt keeps argc and argv for the life of the application object.
  int argc = 1;
  char name[12] = "melnoka-cli";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

QtApp::QtApp(const char* command) : impl_(std::make_unique<Impl>()) {
  gCommand = command;
  if (!QCoreApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQt);
    impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  }
}

QtApp::~QtApp() = default;

#endif

}  // namespace melnoka::cli
