#include "cli/qt_app.h"

#include <cstdio>
#include <cstdlib>

#if MELNOKA_CLI_QT
#include <QApplication>
#endif

namespace melnoka::cli {

#if MELNOKA_CLI_QT

struct QtApp::Impl {
  // Qt keeps argc and argv for the life of the application object.
  int argc = 1;
  char name[12] = "melnoka-cli";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
};

bool HaveQt() { return true; }

QtApp::QtApp(const char*) : impl_(std::make_unique<Impl>()) {
  if (!QCoreApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
  }
  ok_ = true;
}

#else

struct QtApp::Impl {};

bool HaveQt() { return false; }

QtApp::QtApp(const char* command) {
  std::fprintf(stderr, "melnoka-cli %s: this build has no Qt\n", command);
}

#endif

QtApp::~QtApp() = default;

}  // namespace melnoka::cli
