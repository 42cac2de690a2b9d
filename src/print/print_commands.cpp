/*
 * Prints either the current puzzle with its solution or a range of records from a puzzle file,
 * then tells the user how it went. Both commands draw from a separate ProgramState, so reading
 * records and setting the scale leave the window's board alone. For a range, CheckPrintRange turns
 * the dialog's fields into a PrintRange, PrintRangePages reads and draws one grid after another,
 * and the result of EndDoc decides which message ReportPrint shows.
 */
#include "print/print_commands.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/text_value.h"
#include "print/print_layout.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/record_stream.h"

namespace melnoka {

void ReportPrint(ProgramState& s, const PagePainter& p, bool handedOver) {
  if (handedOver)
    s.port().MessageOk(MELNOKA_TEXT("Print", "Done"));
  else if (p.Failure().empty())
    s.port().MessageOk(MELNOKA_TEXT("Print", "Printing failed"));
  else
    s.port().MessageOk(p.Failure());
}

Text NoPuzzlesText(const std::string& file) { return MELNOKA_TEXT("Print", "No puzzles in this file: %1").Arg(file); }

std::string NoPuzzlesMessage(const std::string& file) { return NoPuzzlesText(file).English(); }

bool CheckPrintRange(ProgramState& s, const PrintDialogFields& fields, PrintRange& range) {
  // Every record position is printed, as reading by position reaches them: a header numbered 0
  // is a record too.
  const std::int32_t count = CountPositions(s, fields.File);
  if (count <= 0) {
    s.port().MessageOk(NoPuzzlesText(fields.File));
    return false;
  }
  // The limits are tested before rounding, so a From of 0.6 is refused although it would round to
  // 1, and a To of 10.4 is refused in a file of 10 records.
  const double first = Val(fields.From);
  const double last = Val(fields.To);
  if (first < 1 || last > count) {
    s.port().MessageOk(MELNOKA_TEXT("Print", "Invalid from or to puzzle number"));
    return false;
  }
  range.File = fields.File;
  range.First = RoundWhole(first);
  range.Last = RoundWhole(last);
  range.Which = fields.Solutions ? 1 : 0;
  // A number without a layout of its own is settled here: 5 becomes 1, so the range names a layout
  // that exists.
  range.PerPage = LayoutFor(fields.PerPage).PerPage;
  return true;
}

std::unique_ptr<PagePainter> AskForCurrentPrint(ProgramState& s, const PrintTarget& target) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Print", "Print Puzzle and its solution?"))) return nullptr;
  return target ? target() : nullptr;
}

void PrintCurrentPuzzle(ProgramState& s, const PrintTarget& target) {
  const std::unique_ptr<PagePainter> p = AskForCurrentPrint(s, target);
  if (!p) return;
  BusyPointer(s, true);
  const std::unique_ptr<ProgramState> board = CurrentPuzzleBoard(s);
  const bool handedOver = PrintCurrentDocument(*board, *p);
  BusyPointer(s, false);
  ReportPrint(s, *p, handedOver);
}

std::unique_ptr<ProgramState> CurrentPuzzleBoard(const ProgramState& s) {
  std::unique_ptr<ProgramState> board = PrintBoard(s);
  // The size has to be in place before BuildBoard runs, and the puzzle is copied after it, so that
  // the build cannot undo the copy.
  board->GridSize = s.GridSize;
  BuildBoard(*board);
  board->Board = s.Board;
  return board;
}

bool PrintCurrentDocument(ProgramState& board, PagePainter& p) {
  PrintCurrentPage(board, p);
  return p.EndDoc();
}

std::unique_ptr<ProgramState> PrintBoard(const ProgramState& s) {
  auto board = std::make_unique<ProgramState>();  // nobody to talk to: its port is silent
  SetStartupValues(*board);
  BuildBoard(*board);
  board->DownloadAddress = s.DownloadAddress;
  return board;
}

std::int32_t PrintRangePages(ProgramState& s, PagePainter& p, const PrintRange& range, PrintProgress* progress) {
  const GridsLayout& layout = LayoutFor(range.PerPage);
  const std::string prefix = range.Which == 1 ? "Sol" : "Puz";
  const bool showSolution = range.Which == 1;
  p.SetOrientation(layout.Orientation);
  std::int32_t drawn = 0;
  int slot = 0;
  // One pass over the file for the whole range; each board is the one ReadPuzzle would give.
  RecordStream records;
  bool streaming = range.First <= range.Last && records.Open(range.File) && records.SkipTo(range.First);
  // The counter is 64 bits wide so that ++k cannot overflow when Last is the largest 32-bit
  // number.
  for (std::int64_t k = range.First; k <= range.Last; ++k) {
    std::string title;
    bool failed = false;
    if (!streaming || !records.Next(s, title, failed)) {
      // Where the stream cannot go on, the reader itself says how that position fails.
      streaming = false;
      ReadPuzzle(s, range.File, static_cast<std::int32_t>(k), title, failed);
    }
    // Set again for each record, since grids of different sizes can share a page, and before
    // GridPosition, which needs the PrintScale it leaves in s.
    SetPrintScale(s, p, layout.Scale, layout.Factor, kPageHeight, layout.Width);
    if (failed) break;
    std::int32_t x = 0, y = 0;
    GridPosition(layout, slot, s.PrintScale, x, y);
    // A title such as "#12 Name" gives the header "Puz#12 Name", or "Sol#12 Name" for solutions.
    PrintPuzzleGrid(s, p, prefix + title, x, y, showSolution);
    ++drawn;
    if (progress) progress->Grids.store(drawn, std::memory_order_relaxed);
    if (p.Failed()) break;
    // With 6 grids a page, 13 grids fill slots 0 to 5 twice and leave the last one in slot 0 of
    // the third page.
    if (++slot == layout.PerPage) {
      slot = 0;
      p.NewPage();
      // A full page is where a print that was asked to stop stops.
      if (progress && progress->CancelRequested.load(std::memory_order_relaxed)) break;
    }
  }
  return drawn;
}

bool PrintRangeDocument(ProgramState& board, PagePainter& p, const PrintRange& range, PrintProgress* progress) {
  PrintRangePages(board, p, range, progress);
  return p.EndDoc();
}

bool PrintPuzzlesFromFile(ProgramState& s, PagePainter& p, const PrintRange& range) {
  BusyPointer(s, true);
  const std::unique_ptr<ProgramState> board = PrintBoard(s);
  const bool handedOver = PrintRangeDocument(*board, p, range);
  BusyPointer(s, false);
  ReportPrint(s, p, handedOver);
  return handedOver;
}

}  // namespace melnoka
