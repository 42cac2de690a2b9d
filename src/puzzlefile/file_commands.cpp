#include "puzzlefile/file_commands.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "core/busy.h"
#include "core/current_folder.h"
#include "core/play.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/reader.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace fs = std::filesystem;

namespace {
std::string AskFile(ProgramState& s, const std::string& title, const std::string& types, const std::string& mode) {
  FilePickerSettings picker;
  picker.Title = title;
  picker.FileTypes = types;
  picker.FileTypesName = MELNOKA_TEXT("Files", "Melnoka Files").Source();
  picker.DefaultDir = s.AppPath;
  CurrentFolderKept folder;
  return s.port().GetFileName(picker, mode);
}

bool IsHeader(std::string_view line) { return !line.empty() && line[0] == '#'; }

// Why a file gave no first puzzle: it is not there or cannot be opened, it is no regular file,
// or it holds no puzzle.
Text ReadFailureReason(ProgramState& s, const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return FailureText(errno);
  if (S_ISDIR(st.st_mode)) return FailureText(EISDIR);
  if (!S_ISREG(st.st_mode)) return FailureText(kNotRegularFile);
  LineReader in;
  if (!in.Open(name)) return FailureText(errno != 0 ? errno : EACCES);
  in.Close();
  return CountPuzzles(s, name) > 0 ? MELNOKA_TEXT("Files", "Its first puzzle cannot be read")
                                   : MELNOKA_TEXT("Files", "It holds no puzzle");
}

// Steps shared by Append and Save As: the next record number of the target and the write.
// Returns the record number, or 0 when WritePuzzle failed (it has said why).
std::int32_t AppendBoard(ProgramState& s, const std::string& target) {
  BusyPointer(s, true);
  RecordNumbering numbering(target);
  const std::string title = s.Board.title;
  const std::int32_t n = WriteNumberedPuzzle(s, title, numbering);
  if (n == 0) BusyPointer(s, false);
  return n;
}

}  // namespace

bool CopyFileWhole(const std::string& source, const std::string& target, TargetMode mode, int* error) {
  std::FILE* in = OpenRegularFile(source);
  if (!in) return false;
  AtomicFileWriter out(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, mode, true});
  std::vector<char> buffer(LineReader::kBufferSize);
  bool ok = out.Ok();
  while (ok) {
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    if (got > 0) out.Write(std::string_view(buffer.data(), got));
    if (got < buffer.size()) {
      if (std::ferror(in)) ok = false;
      break;
    }
    ok = out.Ok();
  }
  std::fclose(in);
  if (ok && out.Commit()) return true;
  if (error) *error = out.Error();
  return false;
}

void LoadFile(ProgramState& s) {
  if (!MayReplaceBoard(s)) return;
  const std::string name = AskFile(s, "Load Puzzle File", "*.fut;*.txt;*.dat", "OPEN");
  if (name.empty()) return;
  LoadNamedFile(s, name);
}

void LoadNamedFile(ProgramState& s, const std::string& name) {
  BusyPointer(s, true);
  // A file that yields no puzzle changes nothing: the window goes on showing the puzzle and
  // the file it showed, with the player's work on it, rather than the old file's title and
  // counts over an emptied board.
  const ProgramState kept = s;
  std::string title;
  bool failed = false;
  ReadPuzzle(s, name, 1, title, failed);
  if (failed) {
    s = kept;
    s.port().MessageOk(MELNOKA_TEXT("Files", "Error reading puzzle#%1 in file:\r\n%2\r\n%3")
                           .Arg(WithBlank(1))
                           .Arg(name)
                           .Arg(ReadFailureReason(s, name)));
  }
  BusyPointer(s, false);
}

void CopyPuzzleFile(ProgramState& s) {
  const std::string target = AskFile(s, "Copy Puzzle File As", "*.fut;*.txt;*.dat", "SAVE");
  if (target.empty()) return;
  TargetMode mode{};
  if (!SettleTarget(s, target, s.PuzzleFile, MELNOKA_TEXT("Files", "A puzzle file cannot be copied onto itself:\r\n%1").Arg(target), mode)) return;
  BusyPointer(s, true);
  int error = 0;
  const bool ok = CopyFileWhole(s.PuzzleFile, target, mode, &error);
  BusyPointer(s, false);
  if (ok) {
    s.port().MessageOk(MELNOKA_TEXT("Files", "Puzzle file saved as:\r\n%1").Arg(target));
  } else {
    if (error != 0)
      s.port().MessageOk(MELNOKA_TEXT("Files", "Error saving to file:\r\n%1\r\n%2").Arg(target).Arg(FailureText(error)));
    else
      s.port().MessageOk(MELNOKA_TEXT("Files", "Error saving to file:\r\n%1").Arg(target));
  }
}

void BackupFile(ProgramState& s) {
  const std::string target = BackupName(s.PuzzleFile);
  BusyPointer(s, true);
  // No free backup name (all 99 taken, or a name without "."): nothing is copied.
  // The name was free when chosen; a file that takes it meanwhile is not replaced.
  const bool ok = !target.empty() && CopyFileWhole(s.PuzzleFile, target, TargetMode::CreateNew);
  BusyPointer(s, false);
  if (ok) {
    s.port().MessageOk(MELNOKA_TEXT("Files", "File backed up as:\r\n%1").Arg(target));
  } else {
    s.port().MessageOk(MELNOKA_TEXT("Files", "Error backing to file:\r\n%1").Arg(target.empty() ? s.PuzzleFile : target));
  }
}

void ReloadPuzzle(ProgramState& s) {
  // Reload takes the puzzle again as its file has it: what was played on it goes.
  if (!MayDiscardBoard(s)) return;
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, s.PuzzleNow, title, failed);
}

void AppendPuzzle(ProgramState& s, std::int32_t shownPosition) {
  const std::string target = AskFile(s, MELNOKA_TEXT("Files", "Add Puzzle to File").Source(), "*.fut", "SAVE");
  if (target.empty()) return;
  const std::int32_t n = AppendBoard(s, target);
  if (n == 0) return;
  const std::int32_t k = shownPosition;
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, k, title, failed);
  if (failed) s.port().MessageOk(MELNOKA_TEXT("Files", "Error reading puzzle#%1").Arg(WithBlank(k)));
  BusyPointer(s, false);
  s.port().MessageOk(MELNOKA_TEXT("Files", "Puzzle#%1 appended to file %2").Arg(WithBlank(n)).Arg(target));
}

void SavePuzzleAs(ProgramState& s) {
  const std::string target = AskFile(s, "Save Puzzle As", "*.fut", "SAVE");
  if (target.empty()) return;
  const std::int32_t n = AppendBoard(s, target);
  if (n == 0) return;
  BusyPointer(s, false);
  s.port().MessageOk(MELNOKA_TEXT("Files", "Puzzle#%1 saved in file %2").Arg(WithBlank(n)).Arg(target));
}

void DeletePuzzle(ProgramState& s, std::int32_t shownPosition) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Files", "Delete current puzzle from file?"))) return;
  // The puzzle goes from the file, and what was played of it with it.
  s.DiscardProgress = true;
  std::int32_t k = shownPosition;
  const std::string file = s.PuzzleFile;

  // The new content goes to a temporary file beside the puzzle file and replaces it whole, so
  // the puzzle file is never lost or half written.
  BusyPointer(s, true);
  bool ok = false;
  {
    LineReader in;
    if (in.Open(file)) {
      AtomicFileWriter out(file);
      std::int64_t headers = 0;
      std::string_view line;
      bool have = in.ReadLine(line);
      while (have && out.Ok()) {
        if (IsHeader(line) && ++headers == k) {
          // The record goes: its header and what follows it, up to the next header.
          bool next = false, ended = false;
          for (int j = 0; j < 100; ++j) {
            if (!in.ReadLine(line)) {
              ended = true;
              break;
            }
            if (IsHeader(line)) {
              next = true;
              break;
            }
          }
          if (next) continue;
          if (ended) break;
          have = in.ReadLine(line);
          continue;
        }
        // A line longer than the reader keeps would come out shorter: leave the file as it is.
        if (in.LineCut()) break;
        out.Write(line);
        out.Write("\r\n");
        have = in.ReadLine(line);
      }
      ok = !in.Failed() && !in.LineCut() && out.Commit();
    }
  }
  BusyPointer(s, false);
  if (!ok) {
    s.port().MessageOk(MELNOKA_TEXT("Files", "Error writing to file: %1").Arg(file));
    return;
  }

  if (k == s.PuzzleCount) k = k - 1;  // the last puzzle went: show the one before it
  s.port().ShowPosition(k);
  std::string title;
  bool failed = false;
  ReadPuzzle(s, file, k, title, failed);
  // Position -1 (Delete on a file already emptied) only empties the board and leaves the
  // hourglass on; the command ends with the normal pointer all the same.
  BusyPointer(s, false);
  s.port().MessageOk(MELNOKA_TEXT("Files", "Done"));
}

}  // namespace melnoka
