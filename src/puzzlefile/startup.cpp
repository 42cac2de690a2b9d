#include "puzzlefile/startup.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "core/board.h"
#include "core/colours.h"
#include "core/config.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "core/window_colours.h"
#include "puzzlefile/file_commands.h"
#include "puzzlefile/reader.h"

namespace melnoka {

void StartUp(ProgramState& s) {
  SetStartupValues(s);
  if (s.AppPath.empty()) s.AppPath = DefaultAppPath();
  if (!s.AppPath.empty() && s.AppPath.back() != '/') s.AppPath += '/';
  ReadConfig(s);
  bool schemeOk = false;
  const std::string scheme = s.ColourSchemeFile;
  LoadColourScheme(s, scheme, schemeOk);
  s.GridSize = 4;
  BuildBoard(s);
  ApplySchemeToWindow(s);

  // The puzzle shown last, where its file is still there; else puzzle 1 of the remembered
  // file, and where that is gone or empty, of the one in the data folder.
  std::int32_t first = 1;
  if (!s.ShownLast.File.empty() && FileLength(s.ShownLast.File) > 0) {
    s.PuzzleFile = s.ShownLast.File;
    first = s.ShownLast.Position;
  }
  if (FileLength(s.PuzzleFile) <= 0 && !s.AppPath.empty()) s.PuzzleFile = s.AppPath + "puzzles.fut";
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, first, title, failed);
  // The file holds fewer puzzles now: its first.
  if (failed && first != 1) ReadPuzzle(s, file, 1, title, failed);
  if (failed) s.port().MessageOk(MELNOKA_TEXT("Files", "Error reading puzzle#%1 in file:\r\n%2").Arg(WithBlank(1)).Arg(s.PuzzleFile));
}

namespace {

// True when anything at all stands under the name, a link to nothing too.
bool SomethingThere(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0;
}

// The whole of a regular file, read without waiting on it; false for anything else.
bool ReadWhole(const std::string& name, std::string& bytes) {
  std::FILE* in = OpenRegularFile(name);
  if (!in) return false;
  bytes.clear();
  char buffer[64 * 1024];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

// True when the regular file (not a link) holds exactly these bytes. Only a file of the same
// length is read.
bool SameRegularFile(const std::string& name, const std::string& bytes) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != bytes.size())
    return false;
  std::string have;
  return ReadWhole(name, have) && have == bytes;
}

void InstallHelpPage(const std::string& shipped, const std::string& to) {
  std::string page;
  if (!ReadWhole(shipped, page) || SameRegularFile(to, page)) return;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // A folder may hold the user's own things: it stays. A link, a pipe or a device under the
    // page's name is taken away, so the page is written in its place and not through it.
    if (S_ISDIR(st.st_mode) || ::unlink(to.c_str()) != 0) return;
  }
  ReplaceFileAtomically(to, page, NewFileAccess::OwnerReadWrite);
}

}  // namespace

void CopyShippedFiles(const std::string& dataDir, const std::string& appPath) {
  if (dataDir.empty() || appPath.empty()) return;  // no home: nothing is copied anywhere else
  std::error_code ec;
  std::filesystem::create_directories(appPath, ec);
  const std::string from = dataDir.back() == '/' ? dataDir : dataDir + '/';
  bool firstStart = true;
  for (const char* name : {"all.col", "puzzles.fut", "Melnoka.htm", "Melnoka.cfg"})
    if (SomethingThere(appPath + name)) firstStart = false;
  InstallHelpPage(from + "Melnoka.htm", appPath + "Melnoka.htm");
  for (const char* name : {"all.col", "puzzles.fut"})
    if (!SomethingThere(appPath + name) && FileLength(from + name) >= 0) CopyFileWhole(from + name, appPath + name);
  if (firstStart) WriteDefaultConfig(appPath);
}

bool ExitCommand(ProgramState& s) {
  if (!s.port().AskYesNo(MELNOKA_TEXT("Files", "Exit?"))) return false;
  WriteConfig(s);
  return true;
}

}  // namespace melnoka
