// melnoka-cli export: one record of a puzzle file as the text drawing, the worksheet or the
// bitmap the desktop program's Save As commands make of it (the bitmap by the drawing helper).
#include <cstdio>
#include <string>

#include "cli/cli_commands.h"
#include "cli/draw_args.h"
#include "cli/drawing_helper.h"
#include "core/board.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "export/sheet_export.h"
#include "export/text_export.h"
#include "puzzlefile/record_stream.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

int Export(const Args& args) {
  ExportArgs a;
  const int refused = CheckExport(args, a);
  if (refused >= 0) return refused;
  const bool toStandardOutput = a.out == "-";
  // The bitmap is the helper's to draw; what can be refused without it is refused here first.
  if (a.format == "--bmp") return RefusedAsExisting("export", a.out, a.force) ? 2 : RunDrawingHelper("export");
  RecordStream stream;
  if (!OpenInput("export", a.file, stream)) return 1;
  // With no file of that name now, none is replaced later either (another run may make one).
  const TargetMode mode = TargetModeNow(a.out);
  if (!toStandardOutput && RefusedAsExisting("export", a.out, a.force)) return 2;

  ProgramState s;  // nobody to talk to: its port is silent
  SetStartupValues(s);
  BuildBoard(s);
  std::string title;
  bool failed = true;
  if (!stream.SkipTo(a.n) || !stream.Next(s, title, failed) || failed) {
    ReportRecordUnreadable("export", a.n, a.file);
    return 1;
  }

  const std::int32_t number = s.PuzzleNow;
  bool wrote = false;
  int error = 0;
  if (a.format == "--text" && toStandardOutput) {
    // Whether it all got there is the caller's check of standard output.
    const std::string text = PuzzleText(s, s.Board.title, number);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  bool titleCut = false;  // a worksheet cell holds 255 characters of the title
  if (a.format == "--text") {
    wrote = WritePuzzleText(s, s.Board.title, number, a.out, mode, &error);
  } else {
    wrote = WritePuzzleSheet(s, s.Board.title, number, a.out, mode, &error, &titleCut);
  }
  if (!wrote) {
    std::fprintf(stderr, "melnoka-cli export: %s\n", PlainLines(WriteFailureMessage(a.out, error)).c_str());
    return 1;
  }
  if (titleCut) std::fprintf(stderr, "melnoka-cli export: %s\n", kSheetTitleCut);
  return 0;
}

}  // namespace melnoka::cli
