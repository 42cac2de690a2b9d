// melnoka-cli print: printed pages of a puzzle file, or of one puzzle and its solution, as a
// PDF file, drawn exactly as the desktop program prints them.
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "cli/qt_app.h"
#include "core/board.h"
#include "core/text_value.h"
#include "print/print_commands.h"
#include "print/print_layout.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"

#if MELNOKA_CLI_QT
#include "ui/qt_page_painter.h"
#endif

namespace melnoka::cli {

namespace {

const char* const kPrintUsage =
    "usage: melnoka-cli print FILE --pdf OUT [--from A] [--to B] [--per-page 1|2|4|6|15|24]\n"
    "                         [--solutions] [--paper a4|letter] [--force]\n"
    "       melnoka-cli print FILE N --current --pdf OUT [--paper a4|letter] [--force]\n";

struct PrintArgs {
  std::string file, out;
  std::int32_t from = 1, to = -1, current = 0, perPage = 1;
  bool solutions = false, force = false, currentPage = false, letter = false;
};

// False for arguments that do not fit the usage; why then says what is wrong when it can.
bool Parse(const Args& args, PrintArgs& a, std::string& why) {
  std::vector<std::string> plain;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--pdf") {
      if (!value(a.out) || a.out.empty()) return false;
    } else if (arg == "--from" || arg == "--to") {
      // 0 passes the number rule; the range check below then gives its own message.
      if (!value(v)) return false;
      if (!ParseWholeNumber(v, 0, kLastPosition, arg == "--from" ? a.from : a.to)) {
        why = PositionRefused(arg, v);
        return false;
      }
    } else if (arg == "--per-page") {
      if (!value(v)) return false;
      if (!ParseWholeNumber(v, 1, 24, a.perPage) || LayoutFor(a.perPage).PerPage != a.perPage) {
        why = "--per-page must be 1, 2, 4, 6, 15 or 24, not '" + v + "'";
        return false;
      }
    } else if (arg == "--paper") {
      if (!value(v) || (v != "a4" && v != "letter")) return false;
      a.letter = v == "letter";
    } else if (arg == "--solutions") {
      a.solutions = true;
    } else if (arg == "--force") {
      a.force = true;
    } else if (arg == "--current") {
      a.currentPage = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      plain.push_back(arg);
    }
  }
  if (a.out.empty() || plain.empty() || plain[0].empty()) return false;
  a.file = plain[0];
  if (a.currentPage) {
    if (plain.size() != 2) return false;
    if (ParsePosition(plain[1], a.current)) return true;
    why = PositionRefused("N", plain[1]);
    return false;
  }
  return plain.size() == 1;
}

}  // namespace

int Print(const Args& args) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nWrites the printed pages of FILE to the PDF file OUT: puzzles A to B (all of them unless\n"
        "given), or their solutions, with 1 (the default), 2, 4, 6, 15 or 24 grids a page, on A4 paper\n"
        "unless --paper letter is given. With --current, one page of puzzle N and its solution, as\n"
        "Print > Current Puzzle prints it. An existing OUT is replaced only with --force; a failed run\n"
        "leaves it as it was. Needs no display.\n",
        kPrintUsage);
    return 0;
  }
  PrintArgs a;
  std::string why;
  if (!Parse(args, a, why)) {
    if (!why.empty()) return ArgumentError("print", why, kPrintUsage);
    std::fputs(kPrintUsage, stderr);
    return 2;
  }
#if !MELNOKA_CLI_QT
  return RunDrawingHelper("print");
#endif
  if (!Readable(a.file)) {
    std::fprintf(stderr, "melnoka-cli print: cannot read file: %s\n", a.file.c_str());
    return 1;
  }
  if (FileExists(a.out) && !a.force) {
    std::fprintf(stderr, "melnoka-cli print: %s exists (--force replaces it)\n", a.out.c_str());
    return 1;
  }
  ProgramState s;
  SetStartupValues(s);
  BuildBoard(s);
  const std::int32_t count = CountPuzzles(s, a.file);
  if (count <= 0) {
    std::fprintf(stderr, "%s\n", NoPuzzlesMessage(a.file).c_str());
    return 1;
  }
  if (a.to < 0) a.to = count;
  if (a.currentPage ? a.current > count : (a.from < 1 || a.to > count || a.from > a.to)) {
    std::fprintf(stderr, "Invalid from or to puzzle number (the file holds %d)\n", count);
    return 2;
  }
  QtApp qt("print");
  if (!qt.Ok()) return 1;
#if MELNOKA_CLI_QT
  const QPageSize paper(a.letter ? QPageSize::Letter : QPageSize::A4);
  std::int32_t grids = 0;
  std::unique_ptr<ui::QtPagePainter> p;
  if (a.currentPage) {
    std::string title;
    bool failed = false;
    ReadPuzzle(s, a.file, a.current, title, failed);
    if (failed) {
      std::fprintf(stderr, "Error reading puzzle#%s in file: %s\n", WithBlank(a.current).c_str(), a.file.c_str());
      return 1;
    }
    p = ui::QtPagePainter::ToPdf(a.out, paper, kPortrait);
    PrintCurrentPage(s, *p);
    grids = 2;
  } else {
    PrintRange range;
    range.File = a.file;
    range.First = a.from;
    range.Last = a.to;
    range.Which = a.solutions ? 1 : 0;
    range.PerPage = a.perPage;
    p = ui::QtPagePainter::ToPdf(a.out, paper, LayoutFor(a.perPage).Orientation);
    grids = PrintRangePages(s, *p, range);
  }
  const std::int32_t wanted = a.currentPage ? 2 : a.to - a.from + 1;
  if (p->Failed()) {
    std::fprintf(stderr, "%s\n", p->Failure().c_str());
    return 1;
  }
  if (grids < wanted) {
    // A record that cannot be read leaves no half document behind.
    std::fprintf(stderr, "Error reading puzzle#%s in file: %s\n", WithBlank(a.from + grids).c_str(),
                 a.file.c_str());
    return 1;
  }
  if (!p->EndDoc()) {
    std::fprintf(stderr, "%s\n", p->Failure().c_str());
    return 1;
  }
  std::printf("%s: %d grids on %d pages\n", a.out.c_str(), grids, p->PagesStarted());
  return 0;
#else
  return 1;
#endif
}

}  // namespace melnoka::cli
