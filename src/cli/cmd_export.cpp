// melnoka-cli export: one record of a puzzle file as the text drawing, the worksheet or the
// bitmap the desktop program's Save As commands make of it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "cli/qt_app.h"
#include "core/board.h"
#include "core/colours.h"
#include "core/config.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "core/window_colours.h"
#include "export/sheet_export.h"
#include "export/text_export.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"

#if MELNOKA_CLI_QT
#include <QFile>

#include "ui/bitmap_export.h"
#include "ui/main_window.h"
#endif

namespace melnoka::cli {

namespace {

const char* const kExportUsage =
    "usage: melnoka-cli export FILE N (--text OUT | --xls OUT | --bmp OUT) [--scheme NAME] [--force]\n";

struct ExportArgs {
  std::string file;
  std::int32_t n = 0;
  std::string format;  // "--text", "--xls" or "--bmp"
  std::string out;
  std::string scheme;
  bool force = false;
};

// False for arguments that do not fit the usage; why then says what is wrong when it can.
bool Parse(const Args& args, ExportArgs& a, std::string& why) {
  std::vector<std::string> positional;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& x = args[k];
    if (x == "--text" || x == "--xls" || x == "--bmp" || x == "--scheme") {
      if (k + 1 >= args.size() || args[k + 1].empty()) return false;
      if (x == "--scheme") {
        if (!a.scheme.empty()) return false;
        a.scheme = args[++k];
      } else {
        if (!a.format.empty()) return false;  // one format at a time
        a.format = x;
        a.out = args[++k];
      }
    } else if (x == "--force") {
      a.force = true;
    } else if (!x.empty() && x[0] == '-' && x.size() > 1 && !(x[1] >= '0' && x[1] <= '9')) {
      return false;
    } else {
      positional.push_back(x);
    }
  }
  if (positional.size() != 2 || positional[0].empty() || a.format.empty()) return false;
  if (!a.scheme.empty() && a.format != "--bmp") return false;  // only the bitmap has colours
  a.file = positional[0];
  if (ParsePosition(positional[1], a.n)) return true;
  why = PositionRefused("N", positional[1]);
  return false;
}

#if MELNOKA_CLI_QT
// The scheme list the desktop program reads: its own copy in the data folder, else the one
// that ships with it. "" when there is none.
std::string SchemeFolder() {
  const std::string own = DefaultAppPath();
  if (FileLength(own + "all.col") > 0) return own;
  std::string shipped = QFile::encodeName(ui::ShippedDataDir()).toStdString();
  if (!shipped.empty() && shipped.back() != '/') shipped += '/';
  return FileLength(shipped + "all.col") > 0 ? shipped : "";
}
#endif

}  // namespace

int Export(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nReads the puzzle at position N of FILE (\"-\" for standard input) and writes what\n"
        "the desktop program's Puzzle > Save As commands write for it: the boxed text drawing\n"
        "(--text), the worksheet in Excel 2.x form (--xls) or the picture of the board as a\n"
        "Windows bitmap (--bmp, drawn without a display in the colour scheme NAME of all.col,\n"
        "\"default\" unless given). An existing OUT is replaced only with --force, and then whole\n"
        "or not at all.\n",
        kExportUsage);
    return 0;
  }
  ExportArgs a;
  std::string why;
  if (!Parse(args, a, why)) {
    if (!why.empty()) return ArgumentError("export", why, kExportUsage);
    std::fputs(kExportUsage, stderr);
    return 2;
  }
#if !MELNOKA_CLI_QT
  if (a.format == "--bmp") return RunDrawingHelper("export");
#endif
  RecordStream stream;
  if (!OpenInput("export", a.file, stream)) return 1;
  if (!a.force && FileExists(a.out)) {
    std::fprintf(stderr, "melnoka-cli export: the file exists (--force replaces it): %s\n", a.out.c_str());
    return 1;
  }

  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  const bool bitmap = a.format == "--bmp";
  std::unique_ptr<QtApp> qt;
  if (bitmap) {
    qt = std::make_unique<QtApp>("export");
    if (!qt->Ok()) return 1;
  }
  BuildBoard(s);
#if MELNOKA_CLI_QT
  if (bitmap) {
    // The window as the program starts it: the colour scheme first, then the record.
    std::string scheme = a.scheme.empty() ? "default" : a.scheme;
    if (scheme.size() < 4 || scheme.compare(scheme.size() - 4, 4, ".col") != 0) scheme += ".col";
    s.AppPath = SchemeFolder();
    bool ok = false;
    if (!s.AppPath.empty()) LoadColourScheme(s, scheme, ok);
    if (!ok) {
      std::fprintf(stderr, "melnoka-cli export: Color Scheme: %s not found\n", scheme.c_str());
      return 1;
    }
    ApplySchemeToWindow(s);
  }
#endif
  std::string title;
  bool failed = true;
  if (!stream.SkipTo(a.n) || !stream.Next(s, title, failed) || failed) {
    std::fprintf(stderr, "Error reading puzzle#%s in file: %s\n", WithBlank(a.n).c_str(), a.file.c_str());
    return 1;
  }

  const std::int32_t number = ValWhole(s.PuzzleNumberText);
  bool wrote = false;
  if (a.format == "--text") {
    wrote = WritePuzzleText(s, s.TitleText, number, a.out);
  } else if (a.format == "--xls") {
    wrote = WritePuzzleSheet(s, s.TitleText, number, a.out);
  } else {
#if MELNOKA_CLI_QT
    wrote = ui::SaveBoardBitmap(s, 1.0, a.out);
#endif
  }
  if (!wrote) {
    std::fprintf(stderr, "Error writing to file: %s\n", a.out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace melnoka::cli
