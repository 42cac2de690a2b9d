// The desktop program: the main window over the engine.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <csignal>

#include "core/config.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails the write, which is cut back and reported, instead of
  // ending the program in the middle of a record.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Melnoka"));
  // No display name: the platform would append it to every window title, and the main
  // window's title is the puzzle file's path and nothing else.
  QApplication::setDesktopFileName(QStringLiteral("melnoka"));
  const QString data = melnoka::ui::ShippedDataDir();
  const QString icon = QDir(data).filePath(QStringLiteral("icons/melnoka.svg"));
  if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));

  melnoka::ui::MainWindow window;
  // The window is up before start-up speaks, so its messages sit over it and a window
  // manager has a managed window to keep them above.
  window.show();
  window.Start(melnoka::DefaultAppPath(), data);
  return app.exec();
}
