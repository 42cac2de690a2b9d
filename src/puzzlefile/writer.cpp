#include "puzzlefile/writer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/text_file.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

// A plain title line reads back unchanged unless the field reader would take it otherwise (a
// comma, a leading double quote, blanks at either end) or it starts with "#" (a header line).
// Such titles go in quotes, which they may then not contain.
bool NeedsQuotes(const std::string& t) { return !t.empty() && (t.front() == '#' || FieldNeedsQuotes(t)); }

std::string TitleLine(const std::string& t) { return NeedsQuotes(t) ? "\"" + t + "\"" : t; }

// What a caption puts in the puzzle half: the posed puzzle only, never the user's progress.
char PuzzleChar(const std::string& t, std::int32_t given) {
  if (t.size() >= 2) return '?';  // a candidate list
  if (t.empty()) return '.';
  if (Val(t) == 0) return t[0];  // a sign, a blank, "0"
  return given >= 1 ? t[0] : '?';
}

char SolutionChar(const std::string& t) {
  if (t.empty()) return '.';
  if (t.size() > 1) return '?';
  return t[0];
}

}  // namespace

bool TitleFitsFile(const std::string& Title) {
  if (Title.find_first_of("\r\n") != std::string::npos) return false;
  return !NeedsQuotes(Title) || Title.find('"') == std::string::npos;
}

std::string PuzzleRecord(const ProgramState& s, const std::string& Title, std::int32_t Number) {
  const int L = s.LayoutSize;
  std::string rows;
  rows.reserve(static_cast<std::size_t>(L) * (2 * L + 3));
  // The counts are those of the record as written: the givens and the signs it holds.
  std::int32_t clues = 0, signs = 0;
  for (int r = 1; r <= L; ++r) {
    for (int c = 1; c <= L; ++c) {
      const int i = s.CellIndex[r][c];
      const char p = PuzzleChar(s.Cell[i].Caption, s.GivenValue[i]);
      if (p >= '1' && p <= '9') ++clues;
      if (p == '<' || p == '>' || p == '^' || p == 'v') ++signs;
      rows += p;
    }
    rows += '|';
    for (int c = 1; c <= L; ++c) rows += SolutionChar(s.SolutionText[s.CellIndex[r][c]]);
    rows += "\r\n";
  }
  std::string record = "#";
  record += DecimalText(Number);
  record += "\r\n";
  record += TitleLine(Title);
  record += "\r\n";
  record += DecimalText(s.GridSize);
  record += WithBlank(signs);
  record += WithBlank(clues);
  record += "\r\n";
  record += rows;
  return record;
}

bool WritePuzzle(ProgramState& s, const std::string& Title, std::int32_t Number, const std::string& FileName) {
  if (!TitleFitsFile(Title)) {
    s.port().MessageOk("Puzzle#" + WithBlank(Number) + " not written to file: " + FileName +
                       "\r\nIts title cannot be stored as it stands: a title with a comma, or one that starts "
                       "with a blank, \"#\" or a double quote, must not hold a double quote, and no title "
                       "may hold a line break.");
    return false;
  }
  return AppendRecord(s.port(), PuzzleRecord(s, Title, Number), Number, FileName);
}

bool AppendRecord(UserPort& port, const std::string& record, std::int32_t Number, const std::string& FileName) {
  // The whole record goes out in one write, and a failed write is cut back, so the file never
  // ends in half a record.
  // Only a regular file takes records: opening a named pipe to write would wait for a reader,
  // and a device would swallow them.
  if (NotRegularFile(FileName) && !std::filesystem::is_directory(FileName)) {
    port.MessageOk("Error writing puzzle#" + WithBlank(Number) + " to file: " + FileName +
                   "\r\nIt is not a regular file");
    return false;
  }
  int error = 0;
  if (AppendWhole(FileName, record, &error)) return true;
  port.MessageOk("Error writing puzzle#" + WithBlank(Number) + " to file: " + FileName + "\r\n" +
                 FailureReason(error));
  return false;
}

bool ConfirmOverwrite(ProgramState& s, const std::string& FileName) {
  const std::int64_t length = FileLength(FileName);
  if (length > 0 && !s.port().AskYesNo("OverWrite file: " + FileName + " ?")) return false;
  return true;
}

bool FileExists(const std::string& FileName) {
  if (FileName.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(FileName, ec));
}

std::string BackupName(const std::string& FileName) {
  // The "." and ";" that count are those of the file's own name, not of its folders.
  const std::size_t sep = FileName.find_last_of('/');
  const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  const std::size_t d = FileName.find_last_of('.');
  if (d == std::string::npos || d < nameStart) return "";
  std::size_t semi = FileName.find_last_of(';', d);
  if (semi != std::string::npos && semi < nameStart) semi = std::string::npos;

  std::string head;
  int n = 0;
  if (semi != std::string::npos) {
    head = FileName.substr(0, semi + 1);
    n = ValWhole(std::string_view(FileName).substr(semi + 1, d - semi - 1));
    if (n < 0 || n > 99) n = 0;
  } else {
    head = FileName.substr(0, d) + ";";
  }
  const std::string tail = FileName.substr(d);
  // 01..99 and round again from 01; when every one of them is taken there is no free name.
  for (int tries = 0; tries < 99; ++tries) {
    n = n + 1;
    if (n >= 100) n = 1;
    const char digits[3] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0};
    std::string candidate = head + digits + tail;
    if (!FileExists(candidate)) return candidate;
  }
  return "";
}

}  // namespace melnoka
