#include "core/config.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/own_file.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "core/xdg_folder.h"

namespace melnoka {

namespace {

constexpr const char* kConfigName = "Melnoka.cfg";

// "12-17-2026 15:33:07": the moment of writing, for the reader's information only.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  char text[32] = "";
  if (const std::tm* t = std::localtime(&now)) std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", t);
  return text;
}

// The scheme name is line 2, read as a comma field. A name the plain field would not give back
// (a comma, a leading double quote, blanks at either end) is written in double quotes, a double
// quote inside it doubled, so every name the chooser can make comes back as it was.
std::string SchemeLine(const std::string& name) {
  if (!FieldNeedsQuotes(name)) return name;
  std::string line = "\"";
  for (char c : name) {
    line += c;
    if (c == '"') line += '"';
  }
  line += '"';
  return line;
}

std::string SchemeField(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
  if (b >= line.size() || line[b] != '"') return FirstField(line);
  std::string name;
  for (std::size_t i = b + 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (i + 1 >= line.size() || line[i + 1] != '"') break;
      ++i;
    }
    name += line[i];
  }
  return name;
}

int LimitInterval(int ms) { return ms < 10 ? 10 : (ms > 20000 ? 20000 : ms); }

bool WholeNumber(std::string_view line) {
  const std::string t = Trim(line);
  return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// Five lines as this program writes them: a scheme name, a number, a file name, a number, and
// nothing after them but empty lines. A file a link leads to is written to only when it reads
// so; a page of notes is not taken for a configuration.
bool ReadsAsConfiguration(const std::string& name) {
  LineReader in;
  if (!in.Open(name)) return false;
  std::vector<std::string> lines;
  std::string_view line;
  for (int read = 0; read < 16 && in.ReadLine(line); ++read) {
    if (lines.size() == 5) {
      if (!Trim(line).empty()) return false;
      continue;
    }
    lines.emplace_back(line);
  }
  if (in.Failed() || lines.size() != 5 || in.ReadLine(line)) return false;
  return !Trim(lines[1]).empty() && WholeNumber(lines[2]) && !lines[3].empty() && WholeNumber(lines[4]);
}

// What makes the configuration file one the program must neither read as its own nor replace.
Text WhatIsWrongWith(const std::string& name) {
  return OwnFileProblem(name, ReadsAsConfiguration, MELNOKA_TEXT("Config", "a configuration"));
}

bool IsLink(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

std::string DefaultAppPath(FolderUse use) { return XdgFolder("XDG_DATA_HOME", ".local/share", use); }

void ReadConfig(ProgramState& s) {
  if (s.AppPath.empty()) return;  // no home, so no folder to keep options in: the defaults stay
  const std::string name = s.AppPath + kConfigName;
  // A link is read only when it leads to a configuration; anything else there stays as it is.
  const bool link = IsLink(name);
  Text wrong = link ? WhatIsWrongWith(name) : Text();
  LineReader in;
  std::string_view line;
  bool ok = wrong.Empty() && in.Open(name);
  // Line 1, the time stamp, is only there for people reading the file.
  ok = ok && in.ReadLine(line);
  if (ok && in.ReadLine(line)) {
    s.ColourSchemeFile = SchemeField(line);
  } else {
    ok = false;
  }
  if (ok && in.ReadLine(line)) {
    s.CellColourOn = ValWhole(line);
  } else {
    ok = false;
  }
  if (ok && in.ReadLine(line)) {
    s.PuzzleFile = std::string(line);
  } else {
    ok = false;
  }
  if (ok && in.ReadLine(line)) {
    s.PauseIntervalMs = LimitInterval(ValWhole(line));
  } else {
    ok = false;
  }
  in.Close();
  if (ok) return;
  if (!link) wrong = WhatIsWrongWith(name);

  s.ColourSchemeFile = "default.col";
  s.CellColourOn = kCellColourOff;
  // The remembered puzzle file, if it was read, stays; start-up falls back to the default one.
  if (!wrong.Empty()) {
    s.port().MessageOk(
        MELNOKA_TEXT("Config", "Configuration file:\r\n%1\r\ncould not be accessed, options will not be saved\r\n%2")
            .Arg(name)
            .Arg(wrong));
    return;
  }
  // The fresh file is written first, so the message can say whether there is one now.
  std::error_code ec;
  std::filesystem::create_directories(s.AppPath, ec);
  if (WriteDefaultConfig(s.AppPath))
    s.port().MessageOk(
        MELNOKA_TEXT("Config", "Configuration file:\r\n%1\r\ncould not be accessed, new file will be created").Arg(name));
  else
    s.port().MessageOk(MELNOKA_TEXT("Config", "Configuration file:\r\n%1\r\ncould not be accessed, and its folder cannot be "
                                              "created or written: options will not be saved")
                           .Arg(name));
}

bool WriteDefaultConfig(const std::string& appPath) {
  if (!WhatIsWrongWith(appPath + kConfigName).Empty()) return false;
  return ReplaceFileAtomically(appPath + kConfigName,
                               TimeStamp() + "\r\ndefault.col\r\n 0 \r\n" + appPath + "puzzles.fut\r\n4000\r\n",
                               NewFileAccess::OwnerReadWriteReplacingUnreadable);
}

void WriteConfig(ProgramState& s) {
  if (s.AppPath.empty()) return;
  const std::string name = s.AppPath + kConfigName;
  int interval = s.PauseIntervalMs;
  if (interval < 10 || interval > 20000) interval = 4000;
  const std::string content = TimeStamp() + "\r\n" + SchemeLine(s.ColourSchemeFile) + "\r\n" + WithBlank(s.CellColourOn) +
                              " \r\n" + s.PuzzleFile + "\r\n" + WithBlank(interval) + "\r\n";
  const Text wrong = WhatIsWrongWith(name);
  if (!wrong.Empty()) {
    s.port().MessageOk(
        MELNOKA_TEXT("Config", "Configuration file:\r\n%1\r\ncould not be accessed, options not saved\r\n%2").Arg(name).Arg(wrong));
    return;
  }
  if (!ReplaceFileAtomically(name, content, NewFileAccess::OwnerReadWrite))
    s.port().MessageOk(MELNOKA_TEXT("Config", "Configuration file:\r\n%1\r\ncould not be accessed, options not saved").Arg(name));
}

}  // namespace melnoka
