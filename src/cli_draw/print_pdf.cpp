// print in the drawing helper: the pages drawn into a PDF file through the desktop program's
// page painter, in one drawing from the first page to the last.
#include <QPageSize>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/draw_args.h"
#include "cli_draw/draw_commands.h"
#include "cli_draw/qt_app.h"
#include "core/board.h"
#include "draw/qt_page_painter.h"
#include "print/print_commands.h"
#include "print/print_layout.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace melnoka::cli {

int DrawPrint(const Args& args) {
  PrintArgs a;
  TargetMode mode{};
  const int refused = CheckPrint(args, a, mode);
  if (refused >= 0) return refused;
  ProgramState s;
  SetStartupValues(s);
  BuildBoard(s);
  // Every record position, as show and solve reach them (count counts the numbered ones).
  const std::int32_t count = CountPositions(s, a.file);
  if (count <= 0) {
    std::fprintf(stderr, "melnoka-cli print: %s\n", NoPuzzlesMessage(a.file).c_str());
    return 1;
  }
  if (a.to < 0) a.to = count;
  if (a.currentPage ? a.current > count : (a.from < 1 || a.to > count || a.from > a.to)) {
    std::fprintf(stderr, "melnoka-cli print: Invalid from or to puzzle number (the file holds %d)\n", count);
    return 2;
  }
  // "-": the document is made in a file of its own, then sent whole to standard output.
  const std::string named = a.out;
  std::unique_ptr<StandardOutputFile> standardOutput;
  if (named == "-") {
    standardOutput = std::make_unique<StandardOutputFile>("print");
    if (standardOutput->Path().empty()) return 1;
    a.out = standardOutput->Path();
    mode = TargetMode::CreateNew;
  }
  QtApp qt("print");
#if defined(__GLIBC__)
  // The PDF writer grows a buffer of a page's drawing and drops it at the page's end, again and
  // again: kept in the heap rather than mapped and unmapped anew, its pages are touched once.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
  const QPageSize paper(a.letter ? QPageSize::Letter : QPageSize::A4);
  std::int32_t grids = 0;
  std::unique_ptr<ui::QtPagePainter> p;
  if (a.currentPage) {
    std::string title;
    bool failed = false;
    ReadPuzzle(s, a.file, a.current, title, failed);
    if (failed) {
      ReportRecordUnreadable("print", a.current, a.file);
      return 1;
    }
    p = ui::QtPagePainter::ToPdf(a.out, paper, kPortrait, mode);
    PrintCurrentPage(s, *p);
    grids = 2;
  } else {
    PrintRange range;
    range.File = a.file;
    range.First = a.from;
    range.Last = a.to;
    range.Which = a.solutions ? 1 : 0;
    range.PerPage = a.perPage;
    p = ui::QtPagePainter::ToPdf(a.out, paper, LayoutFor(a.perPage).Orientation, mode);
    grids = PrintRangePages(s, *p, range);
  }
  const std::int32_t wanted = a.currentPage ? 2 : a.to - a.from + 1;
  if (p->Failed()) {
    std::fprintf(stderr, "melnoka-cli print: %s\n", PlainLines(p->Failure()).c_str());
    return 1;
  }
  if (grids < wanted) {
    // A record that cannot be read leaves no half document behind.
    ReportRecordUnreadable("print", a.from + grids, a.file);
    return 1;
  }
  if (!p->EndDoc()) {
    std::fprintf(stderr, "melnoka-cli print: %s\n", PlainLines(p->Failure()).c_str());
    return 1;
  }
  if (standardOutput) {
    if (!standardOutput->Send()) return 1;
    std::fprintf(stderr, "%s: %d grids on %d pages\n", named.c_str(), grids, p->PagesStarted());
    return 0;
  }
  std::printf("%s: %d grids on %d pages\n", a.out.c_str(), grids, p->PagesStarted());
  return 0;
}

}  // namespace melnoka::cli
