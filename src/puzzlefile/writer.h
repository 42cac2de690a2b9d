// Writing the board as a record of a puzzle file, and the small file helpers of the save commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/program_state.h"
#include "core/text_file.h"

namespace melnoka {

// Appends the board as one record; reports its own failure. Returns false on failure.
bool WritePuzzle(ProgramState& s, const std::string& Title, std::int32_t Number, const std::string& FileName);

// Appends one record made by PuzzleRecord in a single write; a failed write is cut back and
// reported as "Error writing puzzle# N to file: ..." with the reason on the next line. This is
// how WritePuzzle writes.
bool AppendRecord(UserPort& port, const std::string& record, std::int32_t Number, const std::string& FileName);

// The record WritePuzzle would append, as bytes (CR LF line ends).
std::string PuzzleRecord(const ProgramState& s, const std::string& Title, std::int32_t Number);
// The same without its header line: what follows "#N" (the title line on).
std::string PuzzleRecordBody(const ProgramState& s, const std::string& Title);
// The record body of a puzzle: its givens, signs and solution; "?" for what was entered.
std::string PuzzleRecordBody(const Puzzle& b, const std::string& Title);

// Numbers the records appended to one file. A record's number is one more than the puzzles in
// the file, settled under the append's lock from the file as it is then, so two programs adding
// to one file never give a number twice. What was counted is remembered: each append reads only
// what was added to the file since the one before (the whole file again only when it was
// replaced or cut short meanwhile).
class RecordNumbering {
 public:
  explicit RecordNumbering(std::string FileName) : file_(std::move(FileName)) {}
  const std::string& File() const { return file_; }

  // Appends the record whose body is given (PuzzleRecordBody) under the next number, as
  // AppendRecord does, failures reported the same way. The number written, or 0 on failure.
  std::int32_t Append(UserPort& port, std::string_view body);
  // The number the next record gets unless another program writes to the file first.
  std::int32_t Expected();

 private:
  std::int32_t NumberFor(const AppendTarget& file);  // under the lock

  std::string file_;
  bool counted_ = false;
  std::uint64_t device_ = 0, inode_ = 0;
  std::int64_t countedTo_ = 0;  // the start of the first line not yet counted
  std::int32_t count_ = 0;      // the puzzles in the lines before countedTo_
  std::int32_t next_ = 1;       // one more than the number last written
};

// WritePuzzle under the number the file gives it (RecordNumbering::Append). The number
// written, or 0 on failure (reported).
std::int32_t WriteNumberedPuzzle(ProgramState& s, const std::string& Title, RecordNumbering& numbering);

// True when the title reads back from a record exactly as it is (written quoted where a plain
// title line would not read back). False for a title that cannot be protected that way.
bool TitleFitsFile(const std::string& Title);

// True when the file is missing or empty or the user agrees to overwrite it.
bool ConfirmOverwrite(ProgramState& s, const std::string& FileName);

// The last steps before a command writes the file the user picked: a target that is the
// source itself (any spelling, a link) is refused with the message `refusal`; one that exists
// must be confirmed. False when nothing is to be written; else mode says whether a file of
// that name may be replaced (a name that is free now is only ever created).
bool SettleTarget(ProgramState& s, const std::string& target, const std::string& source, const Text& refusal,
                  TargetMode& mode);

bool FileExists(const std::string& FileName);

// The first free backup name base;NN.ext for FileName ("" when there is none).
std::string BackupName(const std::string& FileName);

}  // namespace melnoka
