#include "puzzlefile/startup.h"

#include <string>

#include "core/board.h"
#include "core/colours.h"
#include "core/config.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "core/window_colours.h"
#include "puzzlefile/reader.h"

namespace melnoka {

void StartUp(ProgramState& s) {
  SetStartupValues(s);
  if (s.AppPath.empty()) s.AppPath = DefaultAppPath();
  if (s.AppPath.back() != '/') s.AppPath += '/';
  ReadConfig(s);
  bool schemeOk = false;
  const std::string scheme = s.ColourSchemeFile;
  LoadColourScheme(s, scheme, schemeOk);
  s.GridSize = 4;
  BuildBoard(s);
  ApplySchemeToWindow(s);

  // A remembered puzzle file that is gone or empty gives way to the one in the data folder.
  if (FileLength(s.PuzzleFile) <= 0) s.PuzzleFile = s.AppPath + "puzzles.fut";
  std::string title;
  bool failed = false;
  const std::string file = s.PuzzleFile;
  ReadPuzzle(s, file, 1, title, failed);
  if (failed) s.port().MessageOk("Error reading puzzle#" + WithBlank(1) + " in file:\r\n" + s.PuzzleFile);

  bool listOk = false;
  s.SchemeNames = ReadSchemeNames(s.AppPath + "all.col", listOk);
  const std::size_t dot = s.ColourSchemeFile.find('.');
  if (dot != std::string::npos) s.SchemeChoice = s.ColourSchemeFile.substr(0, dot);
}

bool ExitCommand(ProgramState& s) {
  if (!s.port().AskYesNo("Exit?")) return false;
  WriteConfig(s);
  return true;
}

}  // namespace melnoka
