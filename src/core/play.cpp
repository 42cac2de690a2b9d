#include "core/play.h"

#include <chrono>
#include <cstdio>

#include "core/board.h"

namespace melnoka {

std::int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// The single digit a text holds, else 0.
int DigitOf(const std::string& t, int n) {
  if (t.size() != 1 || t[0] < '1' || t[0] > '0' + n) return 0;
  return t[0] - '0';
}

}  // namespace

std::string PlaceTextAt(const ProgramState& s, int i) {
  if (i < 0 || i > s.LastCell || i >= kPlaces) return {};
  return PlaceText(s.Board.places[static_cast<std::size_t>(i)], KindOfCell(s, i));
}

CellOwner OwnerOf(const ProgramState& s, int i) {
  if (i < 0 || i > s.LastCell || s.CellKind[i] != 1) return CellOwner::Empty;
  const Place& p = s.Board.places[static_cast<std::size_t>(i)];
  const std::string own = PlaceText(p, PlaceKind::Number);
  // What the window shows there: the solution while it is laid over the board.
  const std::string shown = s.SolutionShown ? TextShownAt(s, i) : own;
  if (shown.empty() || shown.find_first_not_of(' ') == std::string::npos) return CellOwner::Empty;
  if (CountsAsGiven(p) && shown == own) return CellOwner::Given;
  // The solution laid over the board is the solver's, whatever the player had there.
  if (s.SolutionShown) return CellOwner::Solver;
  const std::string players = PlayersText(p);
  if (!players.empty() && players == shown) return CellOwner::Player;
  return CellOwner::Solver;
}

namespace {

// What was the player's becomes the solver's: the board goes on with it, but nothing of it is
// the player's work on a puzzle that is played anew.
void ForgetPlayersWork(ProgramState& s) {
  for (Place& p : s.Board.places) {
    if (p.given || p.foreign) continue;
    if (p.entry) {
      p.entryBy = Whose::Solver;
    } else if (p.candidates.empty() && !p.marks.empty()) {
      p.candidates = p.marks;
      p.candidatesBy = Whose::Solver;
    }
    p.marks = {};
  }
}

// The board shown anew, for play or for editing: not solved, no signs of conflict, nothing to
// redo and nothing of the player's; the puzzle as it is posed now is the one shown.
void StartFreshBoard(ProgramState& s) {
  s.PlaySolvedAfter = -1;
  s.PlaySolvedBySolver = false;
  s.ConflictMarks.clear();
  s.Edits.redo.clear();
  ForgetPlayersWork(s);
  s.PosedWhenShown = PosedFingerprint(s);
}

}  // namespace

void StartPlaying(ProgramState& s, const ProgramState::PuzzleKey& key) {
  s.EditingPuzzle = false;
  s.PlayedPuzzle = key;
  ++s.BoardSerial;
  s.PlayStartedAt = s.Now();
  // A paused clock stays paused, at nothing played.
  if (s.PlayPausedAt >= 0) s.PlayPausedAt = s.PlayStartedAt;
  StartFreshBoard(s);
  // What the status line said was about the board that went.
  s.port().ShowStatus("");
}

void StartEditing(ProgramState& s) {
  s.EditingPuzzle = true;
  s.port().ShowStatus("");
  s.PlayedPuzzle = {};
  ++s.BoardSerial;
  StartFreshBoard(s);
}

void ToggleEditPuzzle(ProgramState& s) {
  s.EditingPuzzle = !s.EditingPuzzle;
  s.port().ShowStatus(s.EditingPuzzle ? MELNOKA_TEXT("Play", "Editing the puzzle: numbers entered become givens")
                                 : MELNOKA_TEXT("Play", "Playing: the givens and signs are locked"));
}

namespace {

// FNV-1a over the parts of the record, each closed by a byte no part holds; posed takes what
// a place shows of the puzzle as posed instead of all it shows.
std::uint64_t Fingerprint(const ProgramState& s, bool posed) {
  std::uint64_t h = 1469598103934665603ull;
  auto add = [&h](const std::string& t) {
    for (unsigned char c : t) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h ^= 0xff;
    h *= 1099511628211ull;
  };
  add(s.Board.title);
  add(std::to_string(s.GridSize));
  for (int i = 0; i <= s.LastCell && i < kCellSlots; ++i) {
    const Place& p = s.Board.places[static_cast<std::size_t>(i)];
    add(posed ? PosedText(p, KindOfCell(s, i)) : PlaceTextAt(s, i));
    add(p.solution ? std::string(1, p.solution) : std::string());
  }
  return h;
}

}  // namespace

std::uint64_t BoardFingerprint(const ProgramState& s) { return Fingerprint(s, false); }

std::uint64_t PosedFingerprint(const ProgramState& s) { return Fingerprint(s, true); }

bool RefuseLockedCell(ProgramState& s, int i) {
  if (s.EditingPuzzle || i < 0 || i > s.LastCell) return false;
  if (s.CellKind[i] == 1 && CountsAsGiven(s.Board.places[static_cast<std::size_t>(i)])) {
    s.port().ShowStatus(MELNOKA_TEXT("Play", "This number is part of the puzzle (Edit > Edit Puzzle unlocks it)"));
    return true;
  }
  if (s.CellKind[i] == 2 || s.CellKind[i] == 3) {
    s.port().ShowStatus(MELNOKA_TEXT("Play", "The signs are part of the puzzle (Edit > Edit Puzzle unlocks them)"));
    return true;
  }
  return false;
}

void PutPlace(ProgramState& s, int i, const Place& after, EditStep& step) {
  Place& place = s.Board.places[static_cast<std::size_t>(i)];
  step.push_back({CellId(i), place, after});
  s.Board.size = s.GridSize;
  place = after;
}

void RecordStep(ProgramState& s, EditStep step) {
  if (step.empty() || !s.Edits.kept) return;
  s.Edits.undo.push_back(std::move(step));
  s.Edits.redo.clear();
}

bool BoardSolved(const ProgramState& s) {
  const Puzzle& b = s.Board;
  const int n = b.size;
  const int L = b.LayoutSize();
  // Only a given or an entered digit counts: marks, even a single one, are not a number.
  auto digit = [&](int r, int c) {
    const Place& p = b[b.At(r, c)];
    const Shows shows = WhatShows(p);
    const int d = shows == Shows::Given ? p.given : shows == Shows::Entry ? p.entry : 0;
    return d <= n ? d : 0;
  };
  for (int a = 1; a <= L; a += 2) {
    unsigned rowSeen = 0, colSeen = 0;
    for (int bb = 1; bb <= L; bb += 2) {
      const int inRow = digit(a, bb), inCol = digit(bb, a);
      if (inRow == 0 || inCol == 0) return false;
      if ((rowSeen >> inRow & 1u) || (colSeen >> inCol & 1u)) return false;
      rowSeen |= 1u << inRow;
      colSeen |= 1u << inCol;
    }
  }
  for (int r = 1; r <= L; ++r)
    for (int c = 1; c <= L; ++c) {
      const bool across = r % 2 == 1 && c % 2 == 0, down = r % 2 == 0 && c % 2 == 1;
      if (!across && !down) continue;
      const std::string sign = PlaceText(b[b.At(r, c)], KindAt(r, c));
      if (sign.size() != 1) continue;
      const int first = across ? digit(r, c - 1) : digit(r - 1, c);
      const int second = across ? digit(r, c + 1) : digit(r + 1, c);
      const char k = sign[0];
      if ((k == '<' || k == '^') && !(first < second)) return false;
      if ((k == '>' || k == 'v') && !(first > second)) return false;
    }
  return true;
}

int NumberOf(const Place& p) {
  switch (WhatShows(p)) {
    case Shows::Given: return p.given;
    case Shows::Entry: return p.entry;
    case Shows::Foreign: return p.foreign >= '1' && p.foreign <= '9' ? p.foreign - '0' : 0;
    default: return 0;
  }
}

bool FindRepeatedDigit(const ProgramState& s, RepeatedDigit& found) {
  const int L = s.LayoutSize;
  for (int a = 1; a <= L; a += 2)
    for (int inRow = 1; inRow >= 0; --inRow) {
      int seen[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
      for (int b = 1; b <= L; b += 2) {
        const int i = inRow ? s.CellIndex[a][b] : s.CellIndex[b][a];
        const int d = NumberOf(s.Board.places[static_cast<std::size_t>(i)]);
        if (d < 1 || d > 9) continue;
        if (seen[d] >= 0) {
          found = {seen[d], i, d, inRow == 1};
          return true;
        }
        seen[d] = i;
      }
    }
  return false;
}

std::string ClockText(std::int64_t ms) {
  if (ms < 0) ms = 0;
  const std::int64_t seconds = ms / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

bool NoteSolved(ProgramState& s) {
  if (s.EditingPuzzle || s.PlaySolvedAfter >= 0 || !BoardSolved(s)) return false;
  s.PlaySolvedAfter = PlayElapsed(s);
  s.PlaySolvedBySolver = false;
  s.port().ShowStatus(MELNOKA_TEXT("Play", "Solved in %1").Arg(ClockText(s.PlaySolvedAfter)));
  return true;
}

std::int64_t PlayElapsed(const ProgramState& s) {
  if (s.PlaySolvedAfter >= 0) return s.PlaySolvedAfter;
  return (s.PlayPausedAt >= 0 ? s.PlayPausedAt : s.Now()) - s.PlayStartedAt;
}

void PauseClock(ProgramState& s, bool paused) {
  if (paused == (s.PlayPausedAt >= 0)) return;
  const std::int64_t now = s.Now();
  if (paused) {
    s.PlayPausedAt = now;
  } else {
    s.PlayStartedAt += now - s.PlayPausedAt;
    s.PlayPausedAt = -1;
  }
}

void SetPlayElapsed(ProgramState& s, std::int64_t ms) {
  s.PlayStartedAt = (s.PlayPausedAt >= 0 ? s.PlayPausedAt : s.Now()) - (ms < 0 ? 0 : ms);
}

std::string PlayClock(const ProgramState& s) {
  if (s.EditingPuzzle) return "";
  return ClockText(PlayElapsed(s));
}

std::vector<int> ConflictsOf(const ProgramState& s, int i, int d) {
  std::vector<int> marks;
  if (i < 0 || i > s.LastCell || s.CellKind[i] != 1) return marks;
  const int n = s.GridSize, L = s.LayoutSize;
  const std::string digit(1, static_cast<char>('0' + d));
  const int row = s.CellRow[i], col = s.CellCol[i];
  for (int k = 1; k <= L; k += 2) {
    const int inRow = s.CellIndex[row][k], inCol = s.CellIndex[k][col];
    if (inRow != i && PlaceTextAt(s, inRow) == digit) marks.push_back(inRow);
    if (inCol != i && PlaceTextAt(s, inCol) == digit) marks.push_back(inCol);
  }
  // A sign beside the cell: under `larger` this cell is the larger side, under `smaller` the
  // smaller one; the digit breaks it against the extreme values or the digit beyond.
  auto check = [&](int sign, int beyond, char larger, char smaller) {
    if (sign < 0 || beyond < 0 || beyond > s.LastCell) return;
    const std::string shown = PlaceTextAt(s, sign);
    if (shown.size() != 1) return;
    const int other = DigitOf(PlaceTextAt(s, beyond), n);
    bool broken = false;
    if (shown[0] == larger) broken = d == 1 || (other != 0 && other >= d);
    if (shown[0] == smaller) broken = d == n || (other != 0 && other <= d);
    if (broken) marks.push_back(sign);
  };
  const int left = s.NeighbourLeft[i], right = s.NeighbourRight[i];
  const int up = s.NeighbourUp[i], down = s.NeighbourDown[i];
  check(left, left - 1, '<', '>');
  check(right, right + 1, '>', '<');
  check(up, up - L, '^', 'v');
  check(down, down + L, 'v', '^');
  return marks;
}

bool BoardUnsaved(const ProgramState& s) {
  if (s.Edits.empty()) return false;
  return s.PlayedPuzzle.File.empty() || PosedFingerprint(s) != s.PosedWhenShown;
}

void ShowBoardPosition(ProgramState& s) {
  if (s.PlayedPuzzle.File.empty()) {
    s.port().ShowNoPosition();
  } else {
    s.port().ShowPosition(s.PlayedPuzzle.Position);
    s.port().ShowCount(s.PuzzleCount);
  }
}

bool MayReplaceBoard(ProgramState& s) {
  if (!BoardUnsaved(s)) return true;
  if (!s.port().AskYesNo("Discard all changes?")) {
    ShowBoardPosition(s);
    return false;
  }
  s.DiscardProgress = true;
  return true;
}

bool MayDiscardBoard(ProgramState& s) {
  if (s.Edits.empty()) return true;
  if (!s.port().AskYesNo(MELNOKA_TEXT("Play", "Discard all changes?"))) return false;
  s.DiscardProgress = true;
  return true;
}

}  // namespace melnoka
