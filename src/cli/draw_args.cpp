/*
 * Turns the command lines of print and export into filled-in argument structures and refuses bad
 * requests before anything is drawn. Each command has a Parse that fills its structure and returns
 * the reason for a refusal as text, and a Check function that answers help, prints that reason and
 * then looks at the files themselves. A Check returns the exit status when the command is over, or
 * -1 when the caller is to go on; the structure is to be relied on only after -1.
 */
#include "cli/draw_args.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/args.h"
#include "print/print_layout.h"

namespace melnoka::cli {

namespace {

const char* const kPrintUsage =
    "usage: melnoka-cli print FILE --pdf OUT [--from A] [--to B] [--per-page 1|2|4|6|15|24]\n"
    "                         [--solutions] [--paper a4|letter] [-f|--force]\n"
    "       melnoka-cli print FILE N --current --pdf OUT [--paper a4|letter] [-f|--force]\n";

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
      // An empty name is refused here because an empty a.out means, further down, that --pdf was
      // not given.
      if (v.empty()) return "--pdf needs the file to write";
      a.out = v;
    } else if (arg == "--from" || arg == "--to") {
      // 0 passes the number rule; the range check below then gives its own message.
      if (!ParseWholeNumber(v, 0, kLastPosition, arg == "--from" ? a.from : a.to)) return PositionRefused(arg, v);
    } else if (arg == "--per-page") {
      // The range test alone would let through counts that have no layout, such as 5, so LayoutFor
      // must also answer with the very count that was asked for.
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
  // The number of plain words depends on the mode: FILE and N with --current, FILE alone without
  // it, so "print a.txt 3 --pdf b.pdf" is refused by the last line.
  if (a.currentPage) {
    if (plain.size() != 2) return "--current expects FILE and N";
    if (!ParsePosition(plain[1], a.current)) return PositionRefused("N", plain[1]);
    return "";
  }
  return plain.size() == 1 ? "" : "expects one FILE (N goes with --current)";
}

const char* const kExportUsage =
    "usage: melnoka-cli export FILE N (--text OUT | --xls OUT | --bmp OUT) [--scheme NAME] [-f|--force]\n";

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
    // Tested first because --force takes no value, and the test for an empty value below would
    // refuse it.
    if (x == "--force") {
      a.force = true;
    } else if (v.empty()) {
      return x + " needs a value";
    } else if (x == "--scheme") {
      // A non-empty field doubles as the mark that the option was seen, which works because empty
      // values were refused above.
      if (!a.scheme.empty()) return "one --scheme at a time";
      a.scheme = v;
    } else {
      if (!a.format.empty()) return "one of --text, --xls and --bmp at a time";
      // format keeps the option's own spelling, such as "--bmp", and the later tests compare
      // against that. Giving the same option twice is refused just as mixing two is.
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

}  // namespace

// The tests run in a fixed order: help, arguments, reading FILE, then OUT. mode is set only when
// OUT is a named file other than FILE; on the earlier returns, and for "-", it keeps the caller's
// value.
int CheckPrint(const Args& args, PrintArgs& a, TargetMode& mode) {
  if (WantsHelp(args)) {
    std::printf(
        "%s\nWrites the printed pages of FILE to the PDF file OUT: puzzles A to B (all of them unless\n"
        "given), or their solutions, with 1 (the default), 2, 4, 6, 15 or 24 grids a page, on A4 paper\n"
        "unless --paper letter is given. With --current, one page of puzzle N and its solution, as\n"
        "Print > Current Puzzle prints it. An existing OUT is replaced only with --force; a failed run\n"
        "leaves it as it was. An OUT of \"-\" writes the whole document to standard output once it is\n"
        "done, and the count to standard error. Needs no display.\n",
        kPrintUsage);
    return 0;
  }
  const std::string why = Parse(args, a);
  if (!why.empty()) return ArgumentError("print", why, kPrintUsage);
  if (!Readable(a.file)) {
    ReportUnreadable("print", a.file, true);
    return 1;
  }
  if (a.out == "-") return -1;  // standard output: written whole at the end, as to a new file
  // Comes before the test for an existing OUT, so --force cannot make print overwrite its own
  // input, and the user is not told to try it.
  if (RefusedAsOwnInput("print", a.file, a.out)) return 2;
  // With no file of that name now, none is replaced later either (another run may make one).
  mode = TargetModeNow(a.out);
  if (RefusedAsExisting("print", a.out, a.force)) return 2;
  return -1;
}

int CheckExport(const Args& args, ExportArgs& a) {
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
  const std::string why = Parse(args, a);
  if (!why.empty()) return ArgumentError("export", why, kExportUsage);
  const bool toStandardOutput = a.out == "-";
  if (!toStandardOutput && RefusedAsOwnInput("export", a.file, a.out)) return 2;
  return -1;
}

}  // namespace melnoka::cli
