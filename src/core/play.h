// Playing a puzzle: whose a number cell's content is, the locked puzzle, the undo record of
// a cell, the solved check, the play clock, and the question before a changed board goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"

namespace melnoka {

// Who put what a number cell shows there.
enum class CellOwner { Empty, Given, Player, Solver };
CellOwner OwnerOf(const ProgramState& s, int i);

// What place i holds as one text (PlaceText): the digit, the list, the sign; "" for nothing.
std::string PlaceTextAt(const ProgramState& s, int i);

// The digit a number cell holds as a number: its given, its entry, or a digit a file put
// there; 0 for marks, lists and nothing.
int NumberOf(const Place& p);

// A puzzle read or created is played: Edit Puzzle goes off, the clock starts, the marks go.
// key names the record the board came from (File empty for a puzzle made here).
void StartPlaying(ProgramState& s, const ProgramState::PuzzleKey& key);
// New Grid and Clear Grid: an empty board to make a puzzle on, Edit Puzzle on.
void StartEditing(ProgramState& s);
// Edit > Edit Puzzle.
void ToggleEditPuzzle(ProgramState& s);

// A fingerprint of the record on the board as just read: its title, size, cells and solution.
std::uint64_t BoardFingerprint(const ProgramState& s);

// True when a digit or sign cell may not be changed now; says why in the status line.
bool RefuseLockedCell(ProgramState& s, int i);

// Puts `after` on place i (the model and the cells), adding the change to `step`.
void PutPlace(ProgramState& s, int i, const Place& after, EditStep& step);
// Keeps a command's changes as one step for Undo; every new step ends what Redo could put
// back. An empty step records nothing.
void RecordStep(ProgramState& s, EditStep step);

// True when every number cell holds one digit, no digit repeats in a row or a column and every
// sign holds: the check Verify makes.
bool BoardSolved(const ProgramState& s);
// A digit that stands twice in a row or a column: the two cells and the digit, and whether
// they share a row. False when no digit repeats.
struct RepeatedDigit {
  int first = -1, second = -1, digit = 0;
  bool inRow = true;
};
bool FindRepeatedDigit(const ProgramState& s, RepeatedDigit& found);

// After an accepted entry in play: when the board is solved, the clock stops and the status
// line says so with the time taken. True when it did.
bool NoteSolved(ProgramState& s);
// m:ss of a number of milliseconds.
std::string ClockText(std::int64_t ms);
// The time the puzzle on the board has been played: the clock's milliseconds, which stand still
// while it is paused and once the puzzle is solved.
std::int64_t PlayElapsed(const ProgramState& s);
// Stops the clock (paused) or lets it go on from where it stood.
void PauseClock(ProgramState& s, bool paused);
// Sets the clock to a time already played (kept progress coming back).
void SetPlayElapsed(ProgramState& s, std::int64_t ms);
// The play clock: the time since the puzzle was shown (stopped once solved); "" while no
// puzzle is played.
std::string PlayClock(const ProgramState& s);

// The number and sign cells a digit in cell i conflicts with: the same digit in its row or
// column, the signs beside it that the digit breaks.
std::vector<int> ConflictsOf(const ProgramState& s, int i, int digit);

// A fingerprint of the puzzle as posed: title, size, givens, signs and the stored solution,
// nothing the player entered.
std::uint64_t PosedFingerprint(const ProgramState& s);
// True when something on the board is in no file: a board made or edited here, with changes.
// A puzzle of a file that was only played is not: its progress is kept when it goes.
bool BoardUnsaved(const ProgramState& s);
// True when the board may be replaced: nothing unsaved would go, or the user answered Yes to
// "Discard all changes?". After No the position box shows the puzzle still on the board.
bool MayReplaceBoard(ProgramState& s);
// Reload: true when the board holds no changes, or the user answered Yes to "Discard all
// changes?" (the board's progress is then dropped).
bool MayDiscardBoard(ProgramState& s);
// The position box and its count as the board on it wants them: the puzzle's place in its
// file, or empty for a board made here.
void ShowBoardPosition(ProgramState& s);

}  // namespace melnoka
