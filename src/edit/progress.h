// The player's progress kept between boards and between sessions: the numbers and candidate
// lists of unfinished puzzles, keyed by file, position and a fingerprint of the record, stored
// in a file of their own and put back when such a puzzle is shown again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"

namespace melnoka {

// At most this many unfinished puzzles are remembered; the oldest go first.
inline constexpr std::size_t kProgressKept = 100;
// Of the store files that could not be read, this many are kept aside, the oldest going first.
inline constexpr std::size_t kProgressKeptAside = 10;

// The folder of the progress file: $XDG_STATE_HOME/Melnoka (or ~/.local/state/Melnoka),
// created when missing, ending in the separator.
std::string DefaultStateDir();
// The progress file in that folder.
std::string DefaultProgressFile();

// The store's file text, and back. ParseProgress skips lines it cannot take and is false when
// the text is not a progress file at all.
// Beside the unfinished puzzles the store names the puzzle shown last (none when its file is "").
std::string ProgressText(const std::vector<ProgramState::ProgressEntry>& entries,
                         const ProgramState::PuzzleKey& shown = {});
bool ParseProgress(const std::string& text, std::vector<ProgramState::ProgressEntry>& entries,
                   ProgramState::PuzzleKey* shown = nullptr);

// Reads the store into s.Progress and s.ShownLast; a missing file is an empty store. A file
// that is not a progress file is named in a message and moved aside as "progress.unreadable.N" (a name of
// its own each time, the newest kProgressKeptAside kept), so nothing in it is lost.
void ReadProgress(ProgramState& s, const std::string& file);
// Writes s.Progress, replacing the file only by a complete new one. Under a lock beside the
// file, what another running copy wrote there meanwhile is merged in: the puzzles this copy
// changed since it read the file are taken from it, all others from the file, and s.Progress
// becomes what was written; the puzzle on the board, when it is one of a file, is written as
// the one shown last. False on failure, with the errno (or a code of FailureReason) in
// `error` when given.
bool WriteProgress(ProgramState& s, const std::string& file, int* error = nullptr);
// "Your progress could not be saved in FILE:", and the reason on the next line.
std::string ProgressWriteFailure(const std::string& file, int error);
Text ProgressWriteFailureText(const std::string& file, int error);
// When the program ends: the board's progress is kept with the rest and the store written. A
// failed write is said with its reason; with `mayStay` the person is asked whether to exit all
// the same, and false is the answer No (the program goes on).
bool SaveProgressAtExit(ProgramState& s, const std::string& file, bool mayStay);

// The board as a command finds it.
struct BoardBefore {
  std::uint64_t Serial = 0;
  ProgramState::PuzzleKey Puzzle;
  std::vector<std::string> Cells;  // the player's texts of the number cells, row by row
  bool Solved = false;
  std::int64_t ElapsedMs = 0;  // the time it was played
};
BoardBefore BeforeCommand(const ProgramState& s);
// After a command: when it put up another board, the progress of the one that went is kept
// (unless the user discarded it), and a puzzle shown again gets its progress back.
void AfterCommand(ProgramState& s, const BoardBefore& before);

// The board's progress into the store (on leaving the board, and when the program ends): kept
// while unfinished with something of the player's on it, else forgotten.
void KeepProgress(ProgramState& s, const BoardBefore& board);
// Puts back the kept progress of the puzzle on the board, as one step of the undo list, and
// says so in the status line. False when there was none.
bool RestoreProgress(ProgramState& s);

}  // namespace melnoka
