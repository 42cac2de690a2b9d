// Sorting a puzzle file into another file: every record is read by position, ordered by its
// title, its number of signs, its record number or its size, and written out, renumbered or not.
// The sort dialog and melnoka-cli sort both run it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/program_state.h"

namespace melnoka {

// The controls of the sort dialog as the sort reads and changes them.
struct SortDialogState {
  std::string sourceFile;         // the source file
  std::string outputFile;         // the output file
  int criterion = 0;           // criterion: 0 Header, 1 No of Inequalities, 2 Puzzle Number, 3 Grid Size
  int order = 0;           // order: 0 Ascending, 1 Descending, 2 Random
  bool renumber = false;       // Resequence
  std::string firstNumber = "1";   // the first number when resequencing
  std::string progress;        // the progress count

  // Set by the dialog's Cancel while a sort runs: the sort stops at its next pause and writes
  // nothing.
  bool CancelRequested = false;
  // Called whenever the sort has changed progress, renumber or firstNumber, before pending events run.
  std::function<void()> Changed;
};

enum class SortResult {
  Refused,    // a check before the sort said no (the dialog stays open for correction)
  NoPuzzles,  // the source holds no header line
  Failed,     // "Unable to sort file:"; the output file is as it was
  Cancelled,  // stopped by Cancel; nothing written, nothing said
  Sorted,
};

// The part of a record's key that its criterion puts first (its title, its sign count as "07",
// its number as "00012", its size as one digit); number is the record number that criterion 2
// uses (the header's, or the random draw). The header and the record's lines follow it.
std::string SortKeyPrefix(int criterion, std::string_view title, std::string_view info, std::int64_t number);

// The info line as the sorted file carries it: a line without an inner blank (the legacy form)
// becomes "5 " and the trimmed line.
std::string CurrentInfoLine(std::string_view info);

// True when the two names are one file: the same text, or the same file on disk (another
// spelling of the path, a link). Names that differ in letter case alone are different files.
bool SameFile(const std::string& a, const std::string& b);

// The Sort button: checks, reads, orders and writes, talking through the state's port and
// showing its progress in d.progress. The random order draws from the state's random source.
SortResult SortPuzzleFile(ProgramState& s, SortDialogState& d);

}  // namespace melnoka
