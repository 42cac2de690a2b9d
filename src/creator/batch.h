// Batch creation: the creation dialog's settings, their check on "Create", and the
// "Multiple Puzzles" run that makes the puzzles and appends them to a puzzle file.
// The dialog window itself lives in the GUI; it fills CreationSettings from its controls.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "solver/difficulty.h"

namespace melnoka {

// The creation dialog's controls, as their texts and states stand.
struct CreationSettings {
  std::string SizeChoice = "Random";     // the size chooser: "Random" or "03".."09"
  bool UniqueSolution = true;            // the Unique Solution box (no effect: every puzzle is unique)
  int ClueOption = 5;                    // the clue options: 0 none, 1 fixed clue, 2 exactly, 3 up to, 4 by level, 5 random
  std::string FixedClue;                 // the digit of option 1
  std::string ExactClues;                // the count of option 2
  std::string UptoClues;                 // the count of option 3
  std::string LevelChoice = "VeryHard";  // the level chooser, option 4
  std::string DifficultyChoice = "Any";  // "Any", "Gentle", "Moderate", "Tough" or "Fiendish"
  std::string Title;                     // the common title ("" for automatic titles)
  bool DisplayOnly = true;               // "Create 1 puzzle for display"
  std::string Count = "1";               // "No of Puzzles to create"
  std::string OutputFile;                // the output file box
};

// What the settings ask the generator for.
struct CreationChoice {
  std::int32_t GridSize = 0;  // 0 for a random size per puzzle
  std::int32_t ClueMode = -1;
  std::int32_t Level = 1;
  std::optional<Difficulty> difficulty;  // none: any the rules complete
};

// The check made on "Create": "" and the choice when the settings are accepted, otherwise
// the message of the first rule they break (choice left as it was).
std::string ValidateCreation(const CreationSettings& settings, CreationChoice& choice);
// The same refusal as a text for the window to translate.
Text CreationRefusal(const CreationSettings& settings, CreationChoice& choice);

// How a batch run is watched and stopped: progress is called (on the thread that runs the batch)
// whenever the window title, the busy text or the status line has changed; cancel stops the
// run at the creator's next check.
struct BatchControl {
  std::atomic<bool> cancel{false};
  std::function<void(const ProgramState&)> progress;
  void Report(const ProgramState& s) const {
    if (progress) progress(s);
  }
};

// Makes puzzle k of M on the board for the batch run (steps "repeat until CreatePuzzle reports
// 99"): draws the size when it is random, builds the board, sets the window title and the busy
// text (prefix is the busy text's last line). Sets s.ClueMode and s.Level from the choice before
// every attempt. Returns false when the run was cancelled.
bool MakeBatchPuzzle(ProgramState& s, const CreationChoice& choice, int k, int M, const std::string& prefix,
                     BatchControl& control);

// The status line of a made puzzle: "New Puzzle, Size= ..." or, when k > 0, "Puzzle# k, Size= ...".
Text BatchStatus(const ProgramState& s, int k);

// The title a batch record gets: the common title when it is not blank, else the automatic one.
std::string BatchTitle(const ProgramState& s, const std::string& commonTitle);

// The "Multiple Puzzles" run in its three parts, so that the making may run on a worker thread
// with a board of its own: BeginBatch on the window's board (busy, status line), MakeBatch on
// any board (the puzzles made, the records appended), EndBatch on the window's board again
// once it holds what MakeBatch left (the shown puzzle read back, the closing message).
struct BatchRun {
  CreationSettings settings;
  CreationChoice choice;
  std::string rememberedFile;
  std::int32_t rememberedPosition = 0;
  int count = 0;         // the puzzles asked for
  bool display = false;  // one puzzle for the board, none written
  std::string prefix;    // the busy text's last line
  int added = 0;         // records written
  bool shown = false;    // the display run made its puzzle
};
BatchRun BeginBatch(ProgramState& s, const CreationSettings& settings, const CreationChoice& choice);
void MakeBatch(ProgramState& s, BatchRun& run, BatchControl& control);
// Returns the number of puzzles added to the file (0 for a display run).
int EndBatch(ProgramState& s, const BatchRun& run);

// The whole "Multiple Puzzles" run on one board, once the dialog has said "Create" with
// accepted settings. Returns the number of puzzles added to the file (0 for a display run).
int RunBatchCreation(ProgramState& s, const CreationSettings& settings, const CreationChoice& choice,
                     BatchControl& control);

}  // namespace melnoka
