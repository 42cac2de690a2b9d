#include "edit/progress.h"

#include "core/board.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/play.h"
#include "core/text_file.h"
#include "core/xdg_folder.h"
#include "edit/store_line.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"

namespace melnoka {

namespace {

constexpr const char* kFirstLine = "Melnoka progress 2";
// The store before the time played was kept: its lines are read, at no time played.
constexpr const char* kFirstLineOne = "Melnoka progress 1";
// The line of the puzzle shown last: this word, the file, the position and the fingerprint.
constexpr const char* kShown = "shown";

std::string FingerprintText(std::uint64_t fingerprint) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint));
  return text;
}

// A cell's text as the player can leave it: digits of the grid, ascending, each once.
bool PlayerCell(std::string_view t, int n) {
  char last = '0';
  for (char c : t) {
    if (c <= last || c > '0' + n) return false;
    last = c;
  }
  return true;
}

bool SameKey(const ProgramState::PuzzleKey& a, const ProgramState::PuzzleKey& b) {
  return a.File == b.File && a.Position == b.Position && a.Fingerprint == b.Fingerprint;
}

bool SameEntry(const ProgramState::ProgressEntry& a, const ProgramState::ProgressEntry& b) {
  return SameKey(a.Puzzle, b.Puzzle) && a.GridSize == b.GridSize && a.Cells == b.Cells && a.ElapsedMs == b.ElapsedMs;
}

using Entries = std::vector<ProgramState::ProgressEntry>;

const ProgramState::ProgressEntry* Find(const Entries& in, const ProgramState::PuzzleKey& key) {
  for (const auto& e : in)
    if (SameKey(e.Puzzle, key)) return &e;
  return nullptr;
}

// The text of a store file, false when it cannot be read; a missing file reads as empty.
bool ReadStoreText(const std::string& file, std::string& text, bool& missing) {
  text.clear();
  missing = !FileExists(file);
  if (missing) return true;
  LineReader in;
  bool read = in.Open(file);
  std::string_view line;
  while (read && in.ReadLine(line)) {
    text.append(line);
    text += '\n';
  }
  return read && !in.Failed();
}

// What this copy has, merged with what the file holds now: the puzzles this copy changed since
// it last read or wrote the file are its own (the newest word on them), those it forgot stay
// forgotten, and every other puzzle is as the file has it (another copy may have played it).
Entries Merged(const Entries& mine, const Entries& before, const Entries& now) {
  Entries out;
  for (const auto& e : mine) {
    const auto* was = Find(before, e.Puzzle);
    if (!was || !SameEntry(*was, e)) out.push_back(e);
  }
  for (const auto& e : now) {
    if (Find(out, e.Puzzle)) continue;
    const bool forgotten = Find(before, e.Puzzle) && !Find(mine, e.Puzzle);
    if (!forgotten) out.push_back(e);
  }
  if (out.size() > kProgressKept) out.resize(kProgressKept);
  return out;
}

// The n of a name "BASE.n" beside the store, 0 for any other name.
int AsideNumber(const std::string& entry, const std::string& base) {
  if (entry.size() <= base.size() + 1 || entry.compare(0, base.size(), base) != 0 || entry[base.size()] != '.')
    return 0;
  int n = 0;
  for (std::size_t k = base.size() + 1; k < entry.size(); ++k) {
    if (entry[k] < '0' || entry[k] > '9' || n > 100000000) return 0;
    n = n * 10 + (entry[k] - '0');
  }
  return n;
}

// Moves the store that cannot be read aside as "progress.unreadable.N", N one above the
// highest kept so far; of those only the newest kProgressKeptAside stay. "" when it cannot be moved.
std::string MoveAside(const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path path(file);
  const std::string folder = path.parent_path().empty() ? std::string(".") : path.parent_path().string();
  const std::string base = path.filename().string() + ".unreadable";
  std::vector<int> taken;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (const int n = AsideNumber(it->path().filename().string(), base)) taken.push_back(n);
  int next = taken.empty() ? 1 : *std::max_element(taken.begin(), taken.end()) + 1;
  std::string aside;
  for (int attempt = 0; attempt < 100; ++attempt, ++next) {
    const std::string name = folder + "/" + base + "." + std::to_string(next);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      aside = name;
      break;
    }
    if (errno != EEXIST) return "";
  }
  if (aside.empty()) return "";
  for (int n : taken)
    if (n <= next - static_cast<int>(kProgressKeptAside)) ::unlink((folder + "/" + base + "." + std::to_string(n)).c_str());
  return aside;
}

// Holds the lock beside the store while it is read and written again, so two running copies
// never write over what the other has just written.
class StoreLock {
 public:
  explicit StoreLock(const std::string& file) {
    fd_ = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    int locked;
    while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    // No locks here (some network file systems): the write goes on unlocked.
  }
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

std::vector<int> NumberCells(const ProgramState& s) {
  std::vector<int> cells;
  for (int r = 1; r <= s.LayoutSize; r += 2)
    for (int c = 1; c <= s.LayoutSize; c += 2) cells.push_back(s.CellIndex[r][c]);
  return cells;
}

}  // namespace

std::string DefaultStateDir() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

std::string DefaultProgressFile() {
  const std::string dir = DefaultStateDir();
  return dir.empty() ? std::string() : dir + "progress";
}

std::string ProgressText(const std::vector<ProgramState::ProgressEntry>& entries,
                         const ProgramState::PuzzleKey& shown) {
  std::string out = std::string(kFirstLine) + "\n";
  if (!shown.File.empty())
    out += std::string(kShown) + "\t" + EscapedField(shown.File) + "\t" + std::to_string(shown.Position) + "\t" +
           FingerprintText(shown.Fingerprint) + "\n";
  for (std::size_t k = 0; k < entries.size() && k < kProgressKept; ++k) {
    const auto& e = entries[k];
    out += EscapedField(e.Puzzle.File) + "\t" + std::to_string(e.Puzzle.Position) + "\t" +
           FingerprintText(e.Puzzle.Fingerprint) + "\t" + std::to_string(e.GridSize) + "\t";
    for (std::size_t c = 0; c < e.Cells.size(); ++c) {
      if (c) out += ',';
      out += e.Cells[c];
    }
    out += "\t" + std::to_string(e.ElapsedMs < 0 ? 0 : e.ElapsedMs) + "\n";
  }
  return out;
}

bool ParseProgress(const std::string& text, std::vector<ProgramState::ProgressEntry>& entries,
                   ProgramState::PuzzleKey* shown) {
  entries.clear();
  if (shown) *shown = {};
  const std::vector<std::string_view> lines = StoreLines(text);
  if (lines.empty() || (lines[0] != kFirstLine && lines[0] != kFirstLineOne)) return false;
  for (std::size_t k = 1; k < lines.size() && entries.size() < kProgressKept; ++k) {
    const std::vector<std::string_view> f = SplitFields(lines[k], '\t');
    long long position = 0, fingerprint = 0, size = 0, elapsed = 0;
    if (f.size() == 4 && f[0] == kShown) {
      if (shown && WholeField(f[2], position) && WholeField(f[3], fingerprint, 16) && position >= 1 && position <= INT32_MAX)
        *shown = {UnescapedField(f[1]), static_cast<std::int32_t>(position), static_cast<std::uint64_t>(fingerprint)};
      continue;
    }
    if (f.size() != 5 && f.size() != 6) continue;
    if (f.size() == 6 && !WholeField(f[5], elapsed)) continue;
    if (!WholeField(f[1], position) || !WholeField(f[2], fingerprint, 16) || !WholeField(f[3], size)) continue;
    if (size < 3 || size > 9 || position < 1 || position > INT32_MAX || f[2].size() != 16) continue;
    ProgramState::ProgressEntry e;
    e.Puzzle = {UnescapedField(f[0]), static_cast<std::int32_t>(position), static_cast<std::uint64_t>(fingerprint)};
    e.GridSize = static_cast<std::int32_t>(size);
    e.ElapsedMs = elapsed;
    const std::vector<std::string_view> cells = SplitFields(f[4], ',');
    if (cells.size() != static_cast<std::size_t>(size * size)) continue;
    bool ok = true;
    for (std::string_view c : cells) {
      ok = ok && PlayerCell(c, e.GridSize);
      e.Cells.emplace_back(c);
    }
    if (ok && !e.Puzzle.File.empty()) entries.push_back(std::move(e));
  }
  return true;
}

void ReadProgress(ProgramState& s, const std::string& file) {
  s.Progress.clear();
  s.ProgressOnFile.clear();
  std::string text;
  bool missing = true;
  if (file.empty()) return;
  if (ReadStoreText(file, text, missing) && (missing || ParseProgress(text, s.Progress, &s.ShownLast))) {
    s.ProgressOnFile = s.Progress;
    return;
  }
  // Not ours, or not readable: it is kept under a name of its own and a fresh store begins.
  const std::string aside = MoveAside(file);
  if (aside.empty())
    s.port().MessageOk(MELNOKA_TEXT("Progress", "The saved progress in %1 could not be read.").Arg(file));
  else
    s.port().MessageOk(MELNOKA_TEXT("Progress", "The saved progress in %1 could not be read; it was kept as %2.").Arg(file).Arg(aside));
}

bool WriteProgress(ProgramState& s, const std::string& file, int* error) {
  int failure = EINVAL;
  if (!file.empty()) {
    // Under the lock, the file as it is now: another copy may have written it since.
    const StoreLock lock(file);
    failure = lock.Error();
    if (failure == 0) {
      std::string text;
      bool missing = true;
      Entries now;
      const bool read = ReadStoreText(file, text, missing) && !missing && ParseProgress(text, now);
      const Entries merged = read ? Merged(s.Progress, s.ProgressOnFile, now) : s.Progress;
      // The puzzle on the board is the one shown last; a board made here leaves it as it was.
      if (!s.PlayedPuzzle.File.empty()) s.ShownLast = s.PlayedPuzzle;
      AtomicFileWriter out(file, NewFileAccess::OwnerReadWrite);
      out.Write(ProgressText(merged, s.ShownLast));
      if (out.Ok() && out.Commit()) {
        // What the other copy played is this copy's too from now on.
        s.Progress = s.ProgressOnFile = merged;
        return true;
      }
      failure = out.Error() != 0 ? out.Error() : EIO;
    }
  }
  if (error) *error = failure;
  return false;
}

Text ProgressWriteFailureText(const std::string& file, int error) {
  return MELNOKA_TEXT("Progress", "Your progress could not be saved in %1:\r\n%2").Arg(file).Arg(FailureText(error));
}

std::string ProgressWriteFailure(const std::string& file, int error) { return ProgressWriteFailureText(file, error).English(); }

bool SaveProgressAtExit(ProgramState& s, const std::string& file, bool mayStay) {
  KeepProgress(s, BeforeCommand(s));
  if (file.empty()) return true;
  int error = 0;
  if (WriteProgress(s, file, &error)) return true;
  const Text said = ProgressWriteFailureText(file, error);
  if (!mayStay) {
    s.port().MessageOk(said);
    return true;
  }
  return s.port().AskYesNo(MELNOKA_TEXT("Progress", "%1\r\nExit all the same?").Arg(said));
}

BoardBefore BeforeCommand(const ProgramState& s) {
  BoardBefore b;
  b.Serial = s.BoardSerial;
  b.Puzzle = s.PlayedPuzzle;
  b.Solved = s.PlaySolvedAfter >= 0;
  b.ElapsedMs = PlayElapsed(s);
  for (int i : NumberCells(s)) b.Cells.push_back(PlayersText(s.Board.places[static_cast<std::size_t>(i)]));
  return b;
}

void KeepProgress(ProgramState& s, const BoardBefore& board) {
  if (board.Puzzle.File.empty()) return;
  auto& p = s.Progress;
  p.erase(std::remove_if(p.begin(), p.end(), [&](const auto& e) { return SameKey(e.Puzzle, board.Puzzle); }),
          p.end());
  const bool played = std::any_of(board.Cells.begin(), board.Cells.end(), [](const auto& c) { return !c.empty(); });
  if (!played || board.Solved) return;
  std::int32_t n = 0;
  while (static_cast<std::size_t>(n * n) < board.Cells.size()) ++n;
  p.insert(p.begin(), {board.Puzzle, n, board.Cells, board.ElapsedMs});
  if (p.size() > kProgressKept) p.resize(kProgressKept);
}

bool RestoreProgress(ProgramState& s) {
  const auto& key = s.PlayedPuzzle;
  if (key.File.empty()) return false;
  auto& p = s.Progress;
  const auto found = std::find_if(p.begin(), p.end(), [&](const auto& e) {
    return e.Puzzle.File == key.File && e.Puzzle.Position == key.Position;
  });
  if (found == p.end()) return false;
  const std::vector<int> cells = NumberCells(s);
  if (found->Puzzle.Fingerprint != key.Fingerprint || found->GridSize != s.GridSize ||
      found->Cells.size() != cells.size()) {
    // Another record stands at this place now: what was played belongs to a puzzle gone.
    p.erase(found);
    s.port().ShowStatus(
        MELNOKA_TEXT("Progress", "This puzzle changed in its file since you played it: your numbers were not put back"));
    return false;
  }
  // The clock goes on from the time played; the numbers come back as one step: one Undo takes
  // them all away.
  SetPlayElapsed(s, found->ElapsedMs);
  EditStep step;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int i = cells[k];
    const std::string& text = found->Cells[k];
    const Place& now = s.Board.places[static_cast<std::size_t>(i)];
    if (text.empty() || CountsAsGiven(now)) continue;
    Place p;
    p.solution = now.solution;
    if (text.size() == 1) {
      p.entry = static_cast<std::uint8_t>(text[0] - '0');
    } else {
      p.marks = DigitSet::FromText(text);
    }
    PutPlace(s, i, p, step);
  }
  const bool put = !step.empty();
  RecordStep(s, std::move(step));
  if (put) s.port().ShowStatus(MELNOKA_TEXT("Progress", "Your numbers from last time are back (Undo takes them away)"));
  return put;
}

void AfterCommand(ProgramState& s, const BoardBefore& before) {
  const bool discard = s.DiscardProgress;
  s.DiscardProgress = false;
  if (s.BoardSerial == before.Serial) return;
  if (discard) {
    BoardBefore gone = before;
    for (auto& c : gone.Cells) c.clear();
    KeepProgress(s, gone);  // forgets it
  } else {
    KeepProgress(s, before);
  }
  RestoreProgress(s);
}

}  // namespace melnoka
