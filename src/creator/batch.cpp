/*
 * Checks the creation dialog's settings and carries out the batch run they ask for.
 * CreationRefusal turns the settings into a CreationChoice, and MakeBatchPuzzle repeats the
 * generator under that choice until a puzzle is made or the run is cancelled. BeginBatch,
 * MakeBatch and EndBatch must run in that order, because they hand a BatchRun along: the
 * remembered file and position, the count of records written, and whether a puzzle stays on show.
 * The puzzle itself travels in ProgramState, where the generator leaves its size, level and totals
 * for the status line, the title and the record.
 */
#include "creator/batch.h"

#include "core/board.h"
#include "core/busy.h"
#include "core/text.h"
#include "core/text_value.h"
#include "creator/generator.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"
#include "solver/commands.h"
#include "solver/difficulty.h"

namespace melnoka {
namespace {

// Level 1 is the hardest and 4 the easiest; "VeryHard" and every name not listed here give 1.
int LevelFromName(const std::string& name) {
  if (name == "Hard") return 2;
  if (name == "Easy") return 3;
  if (name == "VeryEasy") return 4;
  return 1;
}

// A level's name as the creation dialog lists it.
Text LevelText(int level) {
  switch (level) {
    case 1: return MELNOKA_TEXT("Creator", "VeryHard");
    case 2: return MELNOKA_TEXT("Creator", "Hard");
    case 3: return MELNOKA_TEXT("Creator", "Easy");
    case 4: return MELNOKA_TEXT("Creator", "VeryEasy");
    default: return Text();
  }
}

}  // namespace

Text CreationRefusal(const CreationSettings& settings, CreationChoice& choice) {
  if (ValWhole(settings.Count) <= 0) return MELNOKA_TEXT("Creator", "Specify number of puzzles to create");
  const int n = ValWhole(settings.SizeChoice);  // "Random" reads as 0
  // Both bounds are 0 for a random size and for size 3. Size 7 gives 4 and 16, size 5 gives 0 and
  // 6.
  const int min = ClueCountForLevel(n, 1);
  const int max = ClueCountForLevel(n, 4);
  // The work is done on a copy, so a refusal further down can return at once without leaving a
  // half-changed choice behind.
  CreationChoice made = choice;
  switch (settings.ClueOption) {
    case 0:
      if (n >= 6) return MELNOKA_TEXT("Creator", "Must have clues in grid size >5");
      made.ClueMode = 0;
      break;
    case 1: {
      const int d = ValWhole(settings.FixedClue);
      if (n >= 6) return MELNOKA_TEXT("Creator", "Must have >1 clues in grid size >5");
      // With a random size the digit may be up to 9, since MakeBatchPuzzle then draws only sizes
      // that hold it.
      if (n > 0 && n < d) return MELNOKA_TEXT("Creator", "Clue number is > grid size");
      if (n == 0 && d > 9) return MELNOKA_TEXT("Creator", "Clue number is > maximum grid size");
      // An empty box reads as 0: no digit to place.
      if (d < 1) return MELNOKA_TEXT("Creator", "Clue number is < 1");
      // Digit 7 is stored as 107; MakeBatchPuzzle and the generator subtract 100 to get it back.
      made.ClueMode = d + 100;
      break;
    }
    case 2:
    case 3: {
      const int k = ValWhole(settings.ClueOption == 2 ? settings.ExactClues : settings.UptoClues);
      if (n == 0) return MELNOKA_TEXT("Creator", "Cannot fix number of clues in random puzzle size");
      if (k < min) return MELNOKA_TEXT("Creator", "Must have >%1 clues for grid size %2").Arg(DecimalText(min)).Arg(DecimalText(n));
      if (k > max) return MELNOKA_TEXT("Creator", "Must have <%1 clues for grid size %2").Arg(DecimalText(max)).Arg(DecimalText(n));
      if (settings.ClueOption == 2) {
        // A plain positive number means exactly that many givens. The bound for size 9 is 24, well
        // below the special values 99 and 100 + d.
        made.ClueMode = k;
      } else {
        // "Up to 1" is exactly one given; -1 would mean the random count of the last option.
        made.ClueMode = k == 1 ? 1 : -k;
      }
      break;
    }
    case 4:
      made.ClueMode = kClueModeLevel;
      // Only this option sets Level; the others keep the caller's value, which the generator does
      // not use to count givens in their modes.
      made.Level = LevelFromName(settings.LevelChoice);
      break;
    default:
      made.ClueMode = kClueModeRandom;
      break;
  }
  made.GridSize = n;
  // The copy may still hold a difficulty from an earlier check, and "Any" has to end with none.
  made.difficulty.reset();
  Difficulty want = Difficulty::Gentle;
  if (settings.DifficultyChoice != "Any") {
    if (!DifficultyFromName(settings.DifficultyChoice, want) || want == Difficulty::Beyond)
      return MELNOKA_TEXT("Creator", "Unknown difficulty %1").Arg(settings.DifficultyChoice);
    // A random size is not tested here; MakeBatchPuzzle passes over the sizes that lack the
    // difficulty.
    if (n > 0 && !DifficultyOccurs(n, want))
      return MELNOKA_TEXT("Creator", "A puzzle of grid size %1 cannot be %2").Arg(DecimalText(n)).Arg(DifficultyName(want));
    made.difficulty = want;
  }
  choice = made;
  return Text();
}

std::string ValidateCreation(const CreationSettings& settings, CreationChoice& choice) {
  return CreationRefusal(settings, choice).English();
}

bool MakeBatchPuzzle(ProgramState& s, const CreationChoice& choice, int k, int M, const std::string& prefix,
                     BatchControl& control) {
  // Other clue modes give 0, which rules out no size.
  const int fixedDigit = choice.ClueMode > 100 ? choice.ClueMode - 100 : 0;
  while (true) {
    if (choice.GridSize == 0) {
      // A size that cannot hold the fixed clue digit is drawn again.
      // So is one where no puzzle has the difficulty asked for.
      do {
        // RandomUpTo gives 1 to 7, so the size is 3 to 9. The loop ends only because
        // CreationRefusal has turned down digits above 9 and Beyond: size 9 fits whatever remains.
        // Digit 8, for example, leaves sizes 8 and 9.
        s.GridSize = RandomUpTo(s, 7) + 2;
      } while (s.GridSize < fixedDigit || (choice.difficulty && !DifficultyOccurs(s.GridSize, *choice.difficulty)));
    } else {
      s.GridSize = choice.GridSize;
    }
    BuildBoard(s);
    s.port().ShowCaption(MELNOKA_TEXT("Creator", "New%1 of%2").Arg(WithBlank(k)).Arg(WithBlank(M)));
    s.port().SetBusyText(MELNOKA_TEXT("Creator", "Creating puzzle%1 of%2\r\nSize=%3x%4\r\n%5")
                             .Arg(WithBlank(k))
                             .Arg(WithBlank(M))
                             .Arg(WithBlank(s.GridSize))
                             .Arg(DecimalText(s.GridSize))
                             .Arg(prefix));
    // The generator leaves the level it found in s.Level; every puzzle asks for the chosen one.
    s.ClueMode = choice.ClueMode;
    s.Level = choice.Level;
    control.Report(s);
    const int result = CreatePuzzle(s, &control.cancel, choice.difficulty);
    // CreatePuzzle returns -1 both when cancelled and when its attempts run out, so the flag has
    // to tell them apart. Looking at it first also drops a puzzle finished just as cancel was set.
    // After a plain failure the loop starts over, with a new size if that is random.
    if (control.cancel.load()) return false;
    if (result == 99) return true;
  }
}

Text BatchStatus(const ProgramState& s, int k) {
  // The numbered form uses up its first placeholder here, so the same five arguments below fit
  // both forms.
  Text status = k > 0 ? MELNOKA_TEXT("Creator", "Puzzle#%1, Size=%2x%3, Constraints=%4, Clues= %5, Level= %6")
                            .Arg(WithBlank(k))
                      : MELNOKA_TEXT("Creator", "New Puzzle, Size=%1x%2, Constraints=%3, Clues= %4, Level= %5");
  return std::move(status)
      .Arg(WithBlank(s.GridSize))
      .Arg(DecimalText(s.GridSize))
      .Arg(WithBlank(s.ConstraintTotal))
      .Arg(WithBlank(s.ClueTotal))
      .Arg(LevelText(s.Level));
}

std::string BatchTitle(const ProgramState& s, const std::string& commonTitle) {
  // A title of blanks counts as none, but an accepted title is returned untrimmed.
  if (!Trim(commonTitle).empty()) return commonTitle;
  // Call this after CreatePuzzle: s.Level is then the level worked out from the givens, not the
  // one asked for.
  return AutoTitle(s, s.Level);
}

BatchRun BeginBatch(ProgramState& s, const CreationSettings& settings, const CreationChoice& choice) {
  BatchRun run;
  run.settings = settings;
  run.choice = choice;
  BusyPointer(s, true);
  // EndBatch reads this puzzle back unless the run ends with a new one on show.
  run.rememberedFile = s.PuzzleFile;
  run.rememberedPosition = s.PuzzleNow;
  EndSolutionView(s);

  run.count = ValWhole(settings.Count);
  s.ConstraintTotal = 0;
  // The display box counts only for a single puzzle; with a count of 5 all five go to the output
  // file.
  run.display = settings.DisplayOnly && run.count == 1;
  run.prefix = run.display ? std::string() : "Output File: " + settings.OutputFile;

  s.port().ShowStatus(MELNOKA_TEXT("Creator", "Creating New Puzzle"));
  s.port().ShowBusyOverlay(true);
  s.CancelRequested = false;
  return run;
}

void MakeBatch(ProgramState& s, BatchRun& run, BatchControl& control) {
  const std::string& title = run.settings.Title;
  // Each record's number is settled as it is appended, from the file as it is then.
  RecordNumbering numbering(run.settings.OutputFile);
  const int M = run.count;
  for (int k = 1; k <= M; ++k) {
    if (!MakeBatchPuzzle(s, run.choice, k, M, run.prefix, control)) break;
    // Zero selects the unnumbered form, as the puzzle is not in the file yet; the numbered line
    // follows once it is written.
    s.port().ShowStatus(BatchStatus(s, 0));
    // The generator leaves its counts in the two totals; they are copied to the board before the
    // puzzle is shown or written.
    s.Board.signCount = s.ConstraintTotal;
    s.Board.givenCount = s.ClueTotal;
    s.port().ShowPuzzleInfo(s.GridSize, s.ConstraintTotal, s.ClueTotal);
    if (run.display) {
      s.Board.title = BatchTitle(s, title);
      // This tells EndBatch to leave the new puzzle on the board instead of reading the old one
      // back.
      run.shown = true;
      return;
    }
    // A record that cannot be written ends the run (the writer has said why); the count
    // below then names only the records that are in the file.
    if (WriteNumberedPuzzle(s, BatchTitle(s, title), numbering) == 0) break;
    // Set only after a successful write: if the fourth record fails or is cancelled, added stays
    // 3.
    run.added = k;
    s.port().ShowStatus(BatchStatus(s, k));
    control.Report(s);
  }
}

int EndBatch(ProgramState& s, const BatchRun& run) {
  if (run.shown) {
    EndBusy(s);
    s.port().MessageOk(MELNOKA_TEXT("Batch", "Done"));
    return 0;
  }
  s.CancelRequested = false;
  s.port().ShowStatus("");
  std::string readTitle;
  bool failed = false;
  // A remembered position of -1 is replaced by 1, the first puzzle of the file.
  ReadPuzzle(s, run.rememberedFile, run.rememberedPosition == -1 ? 1 : run.rememberedPosition, readTitle, failed);
  EndBusy(s);
  // A display run ends here only when it was cancelled; it writes no file, so it has
  // nothing to count.
  if (run.display)
    s.port().MessageOk(MELNOKA_TEXT("Batch", "Puzzle creation cancelled"));
  else
    s.port().MessageOk(
        MELNOKA_TEXT_N("Batch", " %n Puzzles added to file: %1").Counting(run.added).Arg(run.settings.OutputFile));
  // A cancelled file run also ends here and reports the records written before it stopped.
  return run.added;
}

// The settings are not checked again, so they must have passed CreationRefusal, and choice must be
// the one it filled from them.
int RunBatchCreation(ProgramState& s, const CreationSettings& settings, const CreationChoice& choice,
                     BatchControl& control) {
  BatchRun run = BeginBatch(s, settings, choice);
  MakeBatch(s, run, control);
  return EndBatch(s, run);
}

}  // namespace melnoka
