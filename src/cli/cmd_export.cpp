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
    "usage: melnoka-cli export FILE N (--text OUT | --xls OUT | --bmp OUT) [--scheme NAME] [-f|--force]\n";

struct ExportArgs {
  std::string file;
  std::int32_t n = 0;
  std::string format;  // "--text", "--xls" or "--bmp"
  std::string out;
  std::string scheme;
  bool force = false;
};

// "" when the arguments fit the usage, else why not.
std::string Parse(const Args& args, ExportArgs& a) {
  ParsedArgs parsed;
  std::string why = ParseArgs(args,
                              {{"--text", 0, true},
                               {"--xls", 0, true},
                               {"--bmp", 0, true},
                               {"--scheme", 0, true},
                               {"--force", 'f', false}},
                              parsed);
  if (!why.empty()) return why;
  for (const auto& [x, v] : parsed.options) {
    if (x == "--force") {
      a.force = true;
    } else if (v.empty()) {
      return x + " needs a value";
    } else if (x == "--scheme") {
      if (!a.scheme.empty()) return "one --scheme at a time";
      a.scheme = v;
    } else {
      if (!a.format.empty()) return "one of --text, --xls and --bmp at a time";
      a.format = x;
      a.out = v;
    }
  }
  const std::vector<std::string>& positional = parsed.plain;
  if (positional.size() != 2 || positional[0].empty()) return "expects FILE and N";
  if (a.format.empty()) return "expects --text, --xls or --bmp and the file to write";
  if (!a.scheme.empty() && a.format != "--bmp") return "--scheme goes with --bmp only";  // only the bitmap has colours
  if (a.out == "-" && a.format != "--text") return "only --text writes to standard output (-)";
  a.file = positional[0];
  if (!ParsePosition(positional[1], a.n)) return PositionRefused("N", positional[1]);
  return "";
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
        "\"default\" unless given). An OUT of \"-\" with --text writes the drawing to standard\n"
        "output. An existing OUT is replaced only with --force, and then whole or not at all.\n",
        kExportUsage);
    return 0;
  }
  ExportArgs a;
  const std::string why = Parse(args, a);
  if (!why.empty()) return ArgumentError("export", why, kExportUsage);
  const bool toStandardOutput = a.out == "-";
  if (!toStandardOutput && RefusedAsOwnInput("export", a.file, a.out)) return 2;
  const bool bitmap = a.format == "--bmp";
#if !MELNOKA_CLI_QT
  // The bitmap is the helper's to draw; what can be refused without it is refused here first.
  if (bitmap) return RefusedAsExisting("export", a.out, a.force) ? 2 : RunDrawingHelper("export");
#endif
  RecordStream stream;
  if (!OpenInput("export", a.file, stream)) return 1;
  // With no file of that name now, none is replaced later either (another run may make one).
  const TargetMode mode = TargetModeNow(a.out);
  if (!toStandardOutput && RefusedAsExisting("export", a.out, a.force)) return 2;

  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  BuildBoard(s);
#if MELNOKA_CLI_QT
  std::unique_ptr<QtApp> qt;
  if (bitmap) {
    qt = std::make_unique<QtApp>("export");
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
    ReportRecordUnreadable("export", a.n, a.file);
    return 1;
  }

  const std::int32_t number = ValWhole(s.PuzzleNumberText);
  bool wrote = false;
  int error = 0;
  if (a.format == "--text" && toStandardOutput) {
    // Whether it all got there is the caller's check of standard output.
    const std::string text = PuzzleText(s, s.TitleText, number);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (a.format == "--text") {
    wrote = WritePuzzleText(s, s.TitleText, number, a.out, mode, &error);
  } else if (a.format == "--xls") {
    wrote = WritePuzzleSheet(s, s.TitleText, number, a.out, mode, &error);
  } else {
#if MELNOKA_CLI_QT
    wrote = ui::SaveBoardBitmap(s, 1.0, a.out, mode, &error);
#endif
  }
  if (!wrote) {
    std::fprintf(stderr, "melnoka-cli export: %s\n", PlainLines(WriteFailureMessage(a.out, error)).c_str());
    return 1;
  }
  return 0;
}

}  // namespace melnoka::cli
