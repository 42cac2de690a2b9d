// export --bmp in the drawing helper: the record drawn as the window shows it once the colour
// scheme is loaded, saved as a Windows bitmap.
#include <QFile>
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/draw_args.h"
#include "cli_draw/draw_commands.h"
#include "cli_draw/qt_app.h"
#include "core/board.h"
#include "core/colours.h"
#include "core/config.h"
#include "core/text_file.h"
#include "core/window_colours.h"
#include "draw/bitmap_export.h"
#include "draw/shipped_files.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

namespace {

// The scheme list the desktop program reads: its own copy in the data folder, else the one
// that ships with it. "" when there is none.
std::string SchemeFolder() {
  // Only looked up: a command that reads makes no folder.
  const std::string own = DefaultAppPath(FolderUse::LookUp);
  if (!own.empty() && FileLength(own + "all.col") > 0) return own;
  std::string shipped = QFile::encodeName(ui::ShippedDataDir()).toStdString();
  if (!shipped.empty() && shipped.back() != '/') shipped += '/';
  return FileLength(shipped + "all.col") > 0 ? shipped : "";
}

}  // namespace

int DrawBitmap(const Args& args) {
  ExportArgs a;
  const int refused = CheckExport(args, a);
  if (refused >= 0) return refused;
  if (a.format != "--bmp") return ArgumentError("export", "the drawing helper draws --bmp only", "");
  RecordStream stream;
  if (!OpenInput("export", a.file, stream)) return 1;
  // With no file of that name now, none is replaced later either (another run may make one).
  const TargetMode mode = TargetModeNow(a.out);
  if (RefusedAsExisting("export", a.out, a.force)) return 2;

  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  BuildBoard(s);
  QtApp qt("export");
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
  std::string title;
  bool failed = true;
  if (!stream.SkipTo(a.n) || !stream.Next(s, title, failed) || failed) {
    ReportRecordUnreadable("export", a.n, a.file);
    return 1;
  }
  int error = 0;
  if (!ui::SaveBoardBitmap(s, &s.SchemeColours, 1.0, a.out, mode, &error)) {
    std::fprintf(stderr, "melnoka-cli export: %s\n", PlainLines(WriteFailureMessage(a.out, error)).c_str());
    return 1;
  }
  return 0;
}

}  // namespace melnoka::cli
