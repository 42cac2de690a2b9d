/*
 * Chooses which record of the current puzzle file to show next and has ReadPuzzle put it on the
 * board. Each way in asks MayReplaceBoard before it reads, so changed work is not dropped unasked.
 * The buttons and the position box fall back to the old position when a read fails.
 */
#include "puzzlefile/navigation.h"

#include <string>

#include "core/play.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"

namespace melnoka {

namespace {

int LimitInterval(long long ms) { return ms < 10 ? 10 : (ms > 20000 ? 20000 : static_cast<int>(ms)); }

// Reads position k; when that fails, says so and reads position old again.
void ShowOrGoBack(ProgramState& s, std::int32_t k, std::int32_t old) {
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, k, title, failed);
  if (failed) {
    s.port().MessageOk(MELNOKA_TEXT("Files", "Error reading puzzle#%1").Arg(WithBlank(k)));
    // The failed read has already emptied the board, so the old record must be read again to bring
    // it back; that also restores PuzzleNow.
    ReadPuzzle(s, file, old, title, failed);
  }
}

}  // namespace

void OnNavigationButton(ProgramState& s, int index) {
  if (index < 0 || index > 4) return;
  if (s.PuzzleNow == 1 && s.PuzzleCount == 1) return;
  if (!MayReplaceBoard(s)) return;

  if (s.PausedSolveRunning) {
    // During a solve with pauses the same buttons set the length of the pause.
    const long long now = s.PauseIntervalMs;
    long long next = now;
    // First asks for 0, which LimitInterval raises to 10; previous lengthens the pause, so 4000
    // becomes 4200.
    switch (index) {
      case 0: next = now + 200; break;
      case 1: next = 0; break;
      case 2: next = now - 200; break;
      case 3: next = 20000; break;
      case 4: next = 4000; break;
    }
    s.PauseIntervalMs = LimitInterval(next);
    return;
  }

  const std::int32_t old = s.PuzzleNow;
  std::int32_t k = old;
  switch (index) {
    case 0:
      k = old <= 1 ? s.PuzzleCount : old - 1;
      break;
    case 1:
      k = 1;
      break;
    case 2:
      k = old >= s.PuzzleCount ? 1 : old + 1;
      break;
    case 3:
      k = s.PuzzleCount;
      break;
    case 4: {
      s.Rng.ReseedFromClock();
      const double draw = s.Rng.Uniform() * s.PuzzleCount;
      // Cutting off the fraction gives 0 to count - 1, hence the + 1: a draw of 9.7 out of 10
      // shows puzzle 10. The current puzzle can come up again.
      k = static_cast<std::int32_t>(draw) + 1;
      if (k > s.PuzzleCount) k = s.PuzzleCount;
      break;
    }
  }
  s.PuzzleNow = k;
  ShowOrGoBack(s, k, old);
}

void OnPuzzleNumberKey(ProgramState& s, int keyAscii, std::int32_t typed) {
  if (keyAscii != 13) return;
  const std::int32_t old = s.PuzzleNow;
  const std::int32_t k = typed;
  // The range is tested first, so a number outside the file asks the user nothing.
  if (k >= 1 && k <= s.PuzzleCount && MayReplaceBoard(s)) ShowOrGoBack(s, k, old);
}

bool ShowPickedPuzzle(ProgramState& s, std::int32_t position) {
  if (!MayReplaceBoard(s)) return false;
  const std::int32_t k = position;
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, k, title, failed);
  // True means that the user let the board go; it does not report whether the read succeeded.
  return true;
}

}  // namespace melnoka
