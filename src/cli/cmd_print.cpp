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
#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "cli/deflate_ahead.h"
#include "core/user_port.h"
#include "ui/qt_page_painter.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#endif

namespace melnoka::cli {

namespace {

const char* const kPrintUsage =
    "usage: melnoka-cli print FILE --pdf OUT [--from A] [--to B] [--per-page 1|2|4|6|15|24]\n"
    "                         [--solutions] [--paper a4|letter] [-f|--force]\n"
    "       melnoka-cli print FILE N --current --pdf OUT [--paper a4|letter] [-f|--force]\n";

struct PrintArgs {
  std::string file, out;
  std::int32_t from = 1, to = -1, current = 0, perPage = 1;
  bool solutions = false, force = false, currentPage = false, letter = false;
};

// "" when the arguments fit the usage, else why not.
std::string Parse(const Args& args, PrintArgs& a) {
  ParsedArgs parsed;
  const std::string why = ParseArgs(args,
                                    {{"--pdf", 0, true},
                                     {"--from", 0, true},
                                     {"--to", 0, true},
                                     {"--per-page", 0, true},
                                     {"--paper", 0, true},
                                     {"--solutions", 0, false},
                                     {"--current", 0, false},
                                     {"--force", 'f', false}},
                                    parsed);
  if (!why.empty()) return why;
  for (const auto& [arg, v] : parsed.options) {
    if (arg == "--pdf") {
      if (v.empty()) return "--pdf needs the file to write";
      a.out = v;
    } else if (arg == "--from" || arg == "--to") {
      // 0 passes the number rule; the range check below then gives its own message.
      if (!ParseWholeNumber(v, 0, kLastPosition, arg == "--from" ? a.from : a.to)) return PositionRefused(arg, v);
    } else if (arg == "--per-page") {
      if (!ParseWholeNumber(v, 1, 24, a.perPage) || LayoutFor(a.perPage).PerPage != a.perPage)
        return "--per-page must be 1, 2, 4, 6, 15 or 24, not '" + v + "'";
    } else if (arg == "--paper") {
      if (v != "a4" && v != "letter") return "--paper must be a4 or letter, not '" + v + "'";
      a.letter = v == "letter";
    } else if (arg == "--solutions") {
      a.solutions = true;
    } else if (arg == "--force") {
      a.force = true;
    } else if (arg == "--current") {
      a.currentPage = true;
    }
  }
  const std::vector<std::string>& plain = parsed.plain;
  if (a.out.empty()) return "expects --pdf OUT";
  if (plain.empty() || plain[0].empty()) return "expects FILE";
  a.file = plain[0];
  if (a.currentPage) {
    if (plain.size() != 2) return "--current expects FILE and N";
    if (!ParsePosition(plain[1], a.current)) return PositionRefused("N", plain[1]);
    return "";
  }
  return plain.size() == 1 ? "" : "expects one FILE (N goes with --current)";
}

#if MELNOKA_CLI_QT
// The pages of a range drawn once more, on a thread of their own and into nothing, a few pages
// ahead of the document that is written: what they would deflate is deflated by worker threads
// meanwhile, and the writer finds its pages' streams ready (see DeflateAhead).
class DrawingAhead {
 public:
  DrawingAhead(const PrintRange& range, const QPageSize& paper, int orientation, unsigned workers)
      : deflate_(workers), thread_([this, range, paper, orientation] { Draw(range, paper, orientation); }) {
    deflate_.Serve();
  }
  ~DrawingAhead() {
    DeflateAhead::Leave();
    stop_ = true;
    deflate_.Stop();
    thread_.join();
  }
  DrawingAhead(const DrawingAhead&) = delete;
  DrawingAhead& operator=(const DrawingAhead&) = delete;

  // Worth it for a range of a few pages or more, with a CPU for each drawing and one to deflate.
  static bool Pays(std::int32_t grids, std::int32_t perPage) {
    return grids > 2 * perPage && DeflateAhead::UsableCpus() >= 3;
  }
  static unsigned Workers() { return std::min(3u, DeflateAhead::UsableCpus() - 2); }

 private:
  // Told at each page's end whether to go on.
  class Port : public SilentPort {
   public:
    Port(ProgramState& s, const std::atomic<bool>& stop) : s_(s), stop_(stop) {}
    void DoEvents() override {
      if (stop_) s_.CancelRequested = true;
    }

   private:
    ProgramState& s_;
    const std::atomic<bool>& stop_;
  };

  void Draw(const PrintRange& range, const QPageSize& paper, int orientation) {
    deflate_.Feed();
    {
      // The state the writer's pages are drawn from, made the same way.
      ProgramState s;
      SetStartupValues(s);
      BuildBoard(s);
      Port port(s, stop_);
      s.Port = &port;
      std::unique_ptr<ui::QtPagePainter> p = ui::QtPagePainter::ToNowhere(paper, orientation);
      PrintRangePages(s, *p, range);
      if (!stop_) p->EndDoc();
    }
    DeflateAhead::Leave();
  }

  DeflateAhead deflate_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
#endif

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
  const std::string why = Parse(args, a);
  if (!why.empty()) return ArgumentError("print", why, kPrintUsage);
  if (!Readable(a.file)) {
    ReportUnreadable("print", a.file, true);
    return 1;
  }
  if (RefusedAsOwnInput("print", a.file, a.out)) return 2;
  // With no file of that name now, none is replaced later either (another run may make one).
  const TargetMode mode = TargetModeNow(a.out);
  if (RefusedAsExisting("print", a.out, a.force)) return 2;
#if MELNOKA_CLI_QT
  ProgramState s;
  SetStartupValues(s);
  BuildBoard(s);
  const std::int32_t count = CountPuzzles(s, a.file);
  if (count <= 0) {
    std::fprintf(stderr, "melnoka-cli print: %s\n", NoPuzzlesMessage(a.file).c_str());
    return 1;
  }
  if (a.to < 0) a.to = count;
  if (a.currentPage ? a.current > count : (a.from < 1 || a.to > count || a.from > a.to)) {
    std::fprintf(stderr, "melnoka-cli print: Invalid from or to puzzle number (the file holds %d)\n", count);
    return 2;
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
  // Destroyed before p, after the document's end: the fonts, deflated there, come from it too.
  std::unique_ptr<DrawingAhead> ahead;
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
    const int orientation = LayoutFor(a.perPage).Orientation;
    p = ui::QtPagePainter::ToPdf(a.out, paper, orientation, mode);
    if (!p->Failed() && DrawingAhead::Pays(a.to - a.from + 1, a.perPage)) {
      try {
        ahead = std::make_unique<DrawingAhead>(range, paper, orientation, DrawingAhead::Workers());
      } catch (const std::system_error&) {
        // No threads to be had: the writer deflates its pages itself.
      }
    }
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
  std::printf("%s: %d grids on %d pages\n", a.out.c_str(), grids, p->PagesStarted());
  return 0;
#else
  // The drawing is the helper's; what can be refused without drawing is refused here first.
  (void)mode;
  return RunDrawingHelper("print");
#endif
}

}  // namespace melnoka::cli
