// The two print commands over a page painter: the current puzzle with its solution, and a
// range of puzzles or solutions from a file; with the print dialog's checks on "Print".
#pragma once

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

// The check on "Print": shows the message of the first rule the fields break and returns
// false, or fills the range and returns true.
bool CheckPrintRange(ProgramState& s, const PrintDialogFields& fields, PrintRange& range);

// Opens the document a print command draws on; null when there is none (the user cancelled
// the choice of a file, or the reason was already told).
using PrintTarget = std::function<std::unique_ptr<PagePainter>()>;

// Print > Current Puzzle: asks first, then prints the page and says "Done".
void PrintCurrentPuzzle(ProgramState& s, const PrintTarget& target);

// Prints the range on the painter, loading each puzzle onto the board on the way, then puts
// back the puzzle shown before and says "Done" (or why the document was not handed over).
// Returns true when the document was handed over.
bool PrintPuzzlesFromFile(ProgramState& s, PagePainter& p, const PrintRange& range);

// The range's pages without the dialogue around them: the board is left holding the last
// puzzle read. Returns the number of grids drawn.
std::int32_t PrintRangePages(ProgramState& s, PagePainter& p, const PrintRange& range);

}  // namespace melnoka
