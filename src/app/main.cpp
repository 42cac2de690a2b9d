// The desktop program: the main window over the engine.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/build_settings.h"
#include "core/config.h"
#include "ui/language.h"
#include "ui/main_window.h"

namespace {

const char* const kUsage =
    "usage: melnoka [FILE]\n"
    "       melnoka --help | --version\n"
    "Shows the puzzles of a Melnoka puzzle file in a window; with FILE, starts on that file as\n"
    "File > Load opens it. The standard options of Qt programs (such as -platform NAME) are\n"
    "taken as well. See melnoka(6).\n";

// --help and --version are answered before the window system starts, so they need no display.
// -1 when the program is to go on, else its exit status.
int AnswerWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("melnoka %s\n", melnoka::kVersion);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }
  return -1;
}

// The options of every Qt program, with one dash or two: those that take the next argument as
// their value, and those that stand alone.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                       "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session",
                                       "style", "stylesheet", "display", "name", "visual", "ncols", "cmap",
                                       "qmljsdebugger", "fn", "font", "bg", "background", "fg", "foreground",
                                       "btn", "button", "im", "inputstyle"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

template <std::size_t N>
bool Among(const std::string& name, const char* const (&names)[N]) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// An option neither this program nor Qt knows is refused before the window system starts, so
// that it is answered with or without a display. False (said on standard error) then.
bool OptionsKnown(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") break;
    if (a.size() < 2 || a[0] != '-') continue;
    std::string name = a.substr(a[1] == '-' ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool valueGiven = equals != std::string::npos;
    if (valueGiven) name.resize(equals);
    if (Among(name, kQtValueOptions)) {
      if (!valueGiven) ++i;
      continue;
    }
    if (Among(name, kQtFlagOptions) && !valueGiven) continue;
    std::fprintf(stderr, "melnoka: unknown option '%s'\n%s", a.substr(0, a.find('=')).c_str(), kUsage);
    return false;
  }
  return true;
}

// The puzzle file among the arguments Qt left over in argv, as the bytes it was given (a name
// need not be UTF-8); false (said on standard error) for an option the program does not know or
// more than one file.
bool FileArgument(int argc, char** argv, std::string& file) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (!optionsEnd && a == "--") {
      optionsEnd = true;
      continue;
    }
    if (!optionsEnd && a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "melnoka: unknown option '%s'\n%s", a.substr(0, a.find('=')).c_str(), kUsage);
      return false;
    }
    if (!file.empty()) {
      std::fprintf(stderr, "melnoka: one FILE at a time\n%s", kUsage);
      return false;
    }
    file = a;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails the write, which is cut back and reported, instead of
  // ending the program in the middle of a record.
  std::signal(SIGXFSZ, SIG_IGN);
  const int answered = AnswerWithoutDisplay(argc, argv);
  if (answered >= 0) return answered;
  if (!OptionsKnown(argc, argv)) return 2;
  // Qt's hash tables in the same order on every run, so a print to a PDF file gives the same
  // bytes each time.
  QHashSeed::setDeterministicGlobalSeed();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Melnoka"));
  QApplication::setApplicationVersion(QString::fromLatin1(melnoka::kVersion));
  // No display name: the platform would append it to every window title, and the main
  // window's title is the puzzle file's path and nothing else.
  QApplication::setDesktopFileName(QString::fromLatin1(melnoka::kAppId));
  // The desktop's language, or the one chosen in the program's options at an earlier start.
  melnoka::ui::InstallLanguage(melnoka::ui::StartLanguage());
  std::string file;
  if (!FileArgument(argc, argv, file)) return 2;
  const QString data = melnoka::ui::ShippedDataDir();
  const QString icon = QDir(data).filePath(QStringLiteral("icons/melnoka.svg"));
  if (QFileInfo::exists(icon)) QApplication::setWindowIcon(QIcon(icon));

  melnoka::ui::MainWindow window;
  // The window is up before start-up speaks, so its messages sit over it and a window
  // manager has a managed window to keep them above.
  window.show();
  window.Start(melnoka::DefaultAppPath(), data);
  // The file named on the command line, with its folder as it was when the program started.
  if (!file.empty()) {
    std::error_code ec;
    window.OpenFile(std::filesystem::absolute(file, ec).lexically_normal().string());
  }
  return app.exec();
}
