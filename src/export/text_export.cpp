#include "export/text_export.h"

#include "core/board.h"
#include "core/text_file.h"
#include "core/download_address.h"
#include "core/text_value.h"
#include "export/export_command.h"

namespace melnoka {

namespace {

constexpr int kRowBuffer = 240;

// Numbers the user entered and candidate lists stay out of the drawing of the puzzle: only
// givens and signs are the puzzle as posed.
char PuzzleValue(const Puzzle& b, CellId i) {
  const std::string t = PosedText(b[i], b.KindOf(i));
  return t.empty() ? ' ' : t[0];
}

char SolutionValue(const Puzzle& b, CellId i) {
  const char t = b[i].solution;
  return t == 0 || t == '.' ? ' ' : t;
}

void Line(std::string& out, std::string_view text) {
  out.append(static_cast<std::size_t>(kTextMargin), ' ');
  out += text;
  out += "\r\n";
}

// Walls "|" of a row of number cells fall under the "+" corners of the border; every value
// sits under the middle "-" of its box or in the middle of the gap between two boxes.
void RowLine(std::string& out, const Puzzle& s, int r, char (*value)(const Puzzle&, CellId)) {
  std::string buffer(kRowBuffer, ' ');
  auto put = [&buffer](int position, char ch) { buffer[static_cast<std::size_t>(position - 1)] = ch; };
  const char wall = r % 2 == 1 ? '|' : ' ';
  put(2, wall);
  for (int c = 1; c <= s.LayoutSize(); ++c) {
    put(4 * c, value(s, s.At(r, c)));
    put(4 * c + 1, ' ');
    put(4 * c + 2, wall);
  }
  buffer.erase(buffer.find_last_not_of(' ') + 1);
  out.append(static_cast<std::size_t>(kTextMargin - 1), ' ');
  out += buffer;
  out += "\r\n";
}

void Section(std::string& out, const Puzzle& s, const char* head, const std::string& Title,
             std::int32_t Number, char (*value)(const Puzzle&, CellId)) {
  const std::string border = BorderLine(s.size);
  Line(out, head + DecimalText(Number));
  Line(out, Title);
  Line(out, border);
  for (int r = 1; r <= s.LayoutSize(); ++r) {
    RowLine(out, s, r, value);
    Line(out, border);
  }
}

}  // namespace

std::string BorderLine(int N) {
  std::string line;
  for (int k = 0; k < N; ++k) {
    if (k > 0) line += "   ";
    line += "+---+";
  }
  return line;
}

std::string PuzzleText(const ProgramState& s, const std::string& Title, std::int32_t Number) {
  std::string out;
  const Puzzle board = BoardPuzzle(s);
  Section(out, board, "Puzzle#", Title, Number, PuzzleValue);
  out += "\r\n\r\n";
  Section(out, board, "Solution#", Title, Number, SolutionValue);
  out += "\r\n";
  Line(out, "Melnoka Puzzle Solution and Creation");
  Line(out, DownloadLine(s.DownloadAddress, "Download Melnoka from "));
  return out;
}

bool WritePuzzleText(const ProgramState& s, const std::string& Title, std::int32_t Number,
                     const std::string& FileName, TargetMode mode, int* error) {
  return ReplaceFileAtomically(FileName, PuzzleText(s, Title, Number), NewFileAccess::AsTheOldFile, mode, error);
}

void SaveTextFile(ProgramState& s, std::int32_t number) {
  const ExportCommand command{"*.txt", "Text Files", MELNOKA_TEXT("Export", "Puzzle saved as text file:\r\n%1"), "Save Text File As"};
  RunExportCommand(s, command, [&s, number](const std::string& name, TargetMode mode, int& error) {
    return WritePuzzleText(s, s.Board.title, number, name, mode, &error);
  });
}

}  // namespace melnoka
