// Sorting a puzzle file into another file: every record is read by position, ordered by its
// title, its number of signs, its record number, its size or its difficulty, and written out,
// renumbered or not.
// The sort dialog (on a worker thread) and melnoka-cli sort both run it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "core/random_source.h"
#include "core/text_file.h"

namespace melnoka {

// The controls of the sort dialog as the sort reads and changes them.
struct SortDialogState {
  std::string sourceFile;
  std::string outputFile;
  int criterion = 0;              // 0 Header, 1 No of Inequalities, 2 Puzzle Number, 3 Grid Size, 4 Difficulty
  int order = 0;                  // 0 Ascending, 1 Descending, 2 Random
  bool renumber = false;          // Resequence
  std::string firstNumber = "1";  // the first number when resequencing
  std::string progress;           // the progress count
};

// What a running sort shows, and how it is stopped. Changed is called on the thread the sort
// runs on; Cancel may be called from any thread.
class SortProgress {
 public:
  virtual ~SortProgress() = default;
  // The sort has changed d.progress (once for each record read and each written), d.renumber
  // or d.firstNumber. After each record it looks at Cancelled: once that is true it stops
  // there and writes nothing.
  virtual void Changed(const SortDialogState& d) { (void)d; }
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancelled_{false};
};

enum class SortResult {
  Refused,    // a check before the sort said no (the dialog stays open for correction)
  NoPuzzles,  // the source holds no header line
  Failed,     // "Unable to sort file:" and why; the output file is as it was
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

// A sort between its checks and what is said at its end: its own copy of the settings and of
// the random source, and how the work ended.
struct SortJob {
  SortDialogState d;
  TargetMode mode = TargetMode::ReplaceExisting;  // the output name as it was when checked
  RandomSource rng;
  SortResult result = SortResult::Failed;
  Text reason;                // the reason line of the message (empty for none)
  bool outOfMemory = false;   // the work ran out of memory
  std::int64_t written = 0;   // the records in the sorted file
  Text sorted;                // the message of a sort that ends well, made before the work
};

// The Sort button in three steps, so the work can run on a thread of its own.
// 1. The checks that may leave the dialog open, and the question about an existing output, said
//    through the state's port. False when the sort is not to go on (result tells why: Refused,
//    or Failed when memory ran out, said too); else job is ready and the pointer is busy.
bool PrepareSort(ProgramState& s, const SortDialogState& d, SortJob& job, SortResult& result);
// 2. The work: reads, orders and writes, telling progress its changes. Safe on any thread: it
//    uses only the job and progress, and never throws.
void RunSort(SortJob& job, SortProgress& progress);
// 3. Back on the person's side: the pointer, the random source and the settings (d) as the
//    sort left them, the last progress to progress (when given), and the closing message.
SortResult FinishSort(ProgramState& s, SortDialogState& d, SortJob& job, SortProgress* progress = nullptr);

// The three in turn, on the caller's thread.
SortResult SortPuzzleFile(ProgramState& s, SortDialogState& d, SortProgress* progress = nullptr);

}  // namespace melnoka
