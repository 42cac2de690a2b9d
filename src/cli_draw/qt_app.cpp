#include "cli_draw/qt_app.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace melnoka::cli {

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
  std::unique_ptr<QGuiApplication> app;
};

QtApp::QtApp(const char* command) : impl_(std::make_unique<Impl>()) {
  gCommand = command;
  if (!QCoreApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The pictures and pages are drawn at the sizes the program gives them, whatever the
    // scaling and font resolution the desktop asks of its windows.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
                             "QT_DEVICE_PIXEL_RATIO"})
      unsetenv(name);
    qInstallMessageHandler(QuietQt);
    impl_->app = std::make_unique<QGuiApplication>(impl_->argc, impl_->argv);
  }
}

QtApp::~QtApp() = default;

}  // namespace melnoka::cli
