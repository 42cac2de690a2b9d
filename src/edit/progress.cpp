#include "edit/progress.h"

#include "core/board.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/play.h"
#include "core/text_file.h"
#include "core/xdg_folder.h"
#include "puzzlefile/writer.h"
#include "solver/candidates.h"

namespace melnoka {

namespace {

constexpr const char* kFirstLine = "Melnoka progress 1";

// The file name goes on one line between tabs: backslash, tab and line ends are escaped.
std::string Escaped(const std::string& t) {
  std::string out;
  for (char c : t) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescaped(std::string_view t) {
  std::string out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k] != '\\' || k + 1 == t.size()) {
      out += t[k];
      continue;
    }
    const char c = t[++k];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

std::vector<std::string_view> Split(std::string_view t, char by) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = t.find(by);
    parts.push_back(t.substr(0, at));
    if (at == std::string_view::npos) return parts;
    t.remove_prefix(at + 1);
  }
}

bool Whole(std::string_view t, long long& v, int base = 10) {
  if (t.empty() || t.size() > 20) return false;
  const std::string text(t);
  char* end = nullptr;
  v = static_cast<long long>(std::strtoull(text.c_str(), &end, base));
  return end && *end == '\0';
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

std::string ProgressText(const std::vector<ProgramState::ProgressEntry>& entries) {
  std::string out = std::string(kFirstLine) + "\n";
  for (std::size_t k = 0; k < entries.size() && k < kProgressKept; ++k) {
    const auto& e = entries[k];
    char fingerprint[24];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(e.Puzzle.Fingerprint));
    out += Escaped(e.Puzzle.File) + "\t" + std::to_string(e.Puzzle.Position) + "\t" + fingerprint + "\t" +
           std::to_string(e.GridSize) + "\t";
    for (std::size_t c = 0; c < e.Cells.size(); ++c) {
      if (c) out += ',';
      out += e.Cells[c];
    }
    out += "\n";
  }
  return out;
}

bool ParseProgress(const std::string& text, std::vector<ProgramState::ProgressEntry>& entries) {
  entries.clear();
  std::vector<std::string_view> lines = Split(text, '\n');
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  if (lines.empty() || lines[0] != kFirstLine) return false;
  for (std::size_t k = 1; k < lines.size() && entries.size() < kProgressKept; ++k) {
    const std::vector<std::string_view> f = Split(lines[k], '\t');
    if (f.size() != 5) continue;
    long long position = 0, fingerprint = 0, size = 0;
    if (!Whole(f[1], position) || !Whole(f[2], fingerprint, 16) || !Whole(f[3], size)) continue;
    if (size < 3 || size > 9 || position < 1 || position > INT32_MAX || f[2].size() != 16) continue;
    ProgramState::ProgressEntry e;
    e.Puzzle = {Unescaped(f[0]), static_cast<std::int32_t>(position), static_cast<std::uint64_t>(fingerprint)};
    e.GridSize = static_cast<std::int32_t>(size);
    const std::vector<std::string_view> cells = Split(f[4], ',');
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
  if (file.empty() || !FileExists(file)) return;
  std::string text;
  LineReader in;
  bool read = in.Open(file);
  std::string_view line;
  while (read && in.ReadLine(line)) {
    text.append(line);
    text += '\n';
  }
  if (read && in.Failed()) read = false;
  in.Close();
  if (read && ParseProgress(text, s.Progress)) return;
  // Not ours, or not readable: it is kept under another name and a fresh store begins.
  const std::string aside = file + ".unreadable";
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  s.port().MessageOk("The saved progress in " + file + " could not be read" +
                     (ec ? std::string(".") : "; it was kept as " + aside + "."));
}

bool WriteProgress(const ProgramState& s, const std::string& file) {
  if (file.empty()) return false;
  AtomicFileWriter out(file, NewFileAccess::OwnerReadWrite);
  out.Write(ProgressText(s.Progress));
  return out.Ok() && out.Commit();
}

BoardBefore BeforeCommand(const ProgramState& s) {
  BoardBefore b;
  b.Serial = s.BoardSerial;
  b.Puzzle = s.PlayedPuzzle;
  b.Solved = s.PlaySolvedAfter >= 0;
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
  p.insert(p.begin(), {board.Puzzle, n, board.Cells});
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
    s.port().ShowStatus("This puzzle changed in its file since you played it: your numbers were not put back");
    return false;
  }
  // The numbers come back as one step: one Undo takes them all away.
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
  if (put) s.port().ShowStatus("Your numbers from last time are back (Undo takes them away)");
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
