// The two print commands over a page painter: the current puzzle with its solution, and a
// range of puzzles or solutions from a file; with the print dialog's checks on "Print".
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "print/page_painter.h"

namespace melnoka {

// What the print dialog hands back on "Print".
struct PrintRange {
  std::string File;
  std::int32_t First = 1;
  std::int32_t Last = 1;
  std::int32_t Which = 0;  // 1 prints the solutions, anything else the puzzles
  int PerPage = 1;         // 1, 2, 4, 6, 15 or 24
};

// The dialog's controls as they stand when "Print" is pressed.
struct PrintDialogFields {
  std::string File;
  std::string From;  // the From box
  std::string To;    // the To box
  bool Solutions = false;
  int PerPage = 1;
};

// "No puzzles in this file: " and the name.
std::string NoPuzzlesMessage(const std::string& file);
Text NoPuzzlesText(const std::string& file);

// The check on "Print": shows the message of the first rule the fields break and returns
// false, or fills the range and returns true.
bool CheckPrintRange(ProgramState& s, const PrintDialogFields& fields, PrintRange& range);

// Opens the document a print command draws on; null when there is none (the user cancelled
// the choice of a file, or the reason was already told).
using PrintTarget = std::function<std::unique_ptr<PagePainter>()>;

// Print > Current Puzzle: asks first, then prints the page and says "Done".
void PrintCurrentPuzzle(ProgramState& s, const PrintTarget& target);
// Its question, then its document: null when the answer is No or there is no document.
std::unique_ptr<PagePainter> AskForCurrentPrint(ProgramState& s, const PrintTarget& target);
// The board the current puzzle's page is drawn from: a copy of the window's puzzle as it shows
// now (its places, stored solution, title and header number) on a state of its own.
std::unique_ptr<ProgramState> CurrentPuzzleBoard(const ProgramState& s);
// The current puzzle's page drawn from board, then the document's end: true when it was handed
// over. Touches nothing but board and the painter, so it may run on a thread of its own.
bool PrintCurrentDocument(ProgramState& board, PagePainter& p);

// How far a print of a range has come, and the request to stop it: read and set from another
// thread than the one that draws.
struct PrintProgress {
  std::atomic<std::int32_t> Grids{0};        // grids drawn so far
  std::atomic<bool> CancelRequested{false};  // stops the print at the next full page
};

// The board a print from a file reads its records onto: a state of its own, never the window's,
// with what of the window's the printed page shows (the address in the footer).
std::unique_ptr<ProgramState> PrintBoard(const ProgramState& s);

// The range's pages without the dialogue around them, each record read onto board, which is left
// holding the last puzzle read. progress, when given, counts the grids and is asked after each
// full page whether to stop. Returns the number of grids drawn.
std::int32_t PrintRangePages(ProgramState& board, PagePainter& p, const PrintRange& range,
                             PrintProgress* progress = nullptr);

// The range's pages drawn from board, then the document's end: true when it was handed over.
// Touches nothing but board, the painter and progress, so it may run on a thread of its own.
bool PrintRangeDocument(ProgramState& board, PagePainter& p, const PrintRange& range,
                        PrintProgress* progress = nullptr);

// After a print: "Done", or why the document was not handed over.
void ReportPrint(ProgramState& s, const PagePainter& p, bool handedOver);

// Print > Puzzles from File at once: the range printed from a board of its own (the window's
// board, its numbers, title and undo stay as they are), then "Done" or why the document was not
// handed over. Returns true when the document was handed over.
bool PrintPuzzlesFromFile(ProgramState& s, PagePainter& p, const PrintRange& range);

}  // namespace melnoka
