/*
 * Lays out the board and its stored solution as two boxed grids on one worksheet and offers this
 * as a Save As command. SaveXlsFile hands RunExportCommand a lambda that calls WritePuzzleSheet,
 * which sends its records through one ExcelFile. A shared ok flag gathers the results: once it is
 * false no further cell is written, and the sheet is abandoned.
 */
#include "export/sheet_export.h"

#include "core/board.h"
#include "core/text_value.h"
#include "export/excel_file.h"
#include "export/export_command.h"
#include "export/windows_1252.h"

namespace melnoka {

namespace {

// Only givens and signs are the puzzle as posed: numbers the user entered and candidate lists
// become a blank cell, as does an empty one.
std::string PuzzleValue(const Puzzle& b, CellId i) {
  std::string t = PosedText(b[i], b.KindOf(i));
  return t.empty() ? " " : t;
}

// A place without a stored solution gives an empty text, not the blank of PuzzleValue; its boxed
// cell is still written.
std::string SolutionValue(const Place& p) { return p.solution ? std::string(1, p.solution) : std::string(); }

}  // namespace

bool WritePuzzleSheet(const ProgramState& s, const std::string& Title, std::int32_t Number,
                      const std::string& FileName, TargetMode mode, int* error, bool* titleCut) {
  // A text cell holds at most 255 characters.
  const std::string title = FirstCharacters(Title, kExcelTextLimit);
  // Comparing bytes is enough because FirstCharacters returns a prefix of Title: 255 two-byte
  // letters fill 510 bytes on both sides and count as uncut.
  if (titleCut) *titleCut = title.size() < Title.size();
  const int N = s.GridSize;
  const int L = s.LayoutSize;
  const std::string n = DecimalText(Number);
  ExcelFile sheet;
  bool ok = sheet.CreateFile(FileName, mode) == kExcelOk;
  // Only clears ok, so a later success cannot hide an earlier failure.
  auto step = [&ok](std::int16_t result) {
    if (result != kExcelOk) ok = false;
  };
  if (ok) {
    step(sheet.PrintGridLines(false));
    step(sheet.SetMargin(kExcelTopMargin, 1.5));
    step(sheet.SetMargin(kExcelLeftMargin, 1.5));
    step(sheet.SetMargin(kExcelRightMargin, 1.5));
    step(sheet.SetMargin(kExcelBottomMargin, 1.5));
    // The order matters: cells pick a font by its place, 0 for this plain one and kSheetBoldFont
    // for the bold one after it.
    step(sheet.SetFont("Arial", 10, 0));
    step(sheet.SetFont("Arial", 10, 1));
    step(sheet.SetColumnWidth(1, 32, 3));
  }
  auto text = [&](std::int32_t font, std::int32_t alignment, std::int32_t row, std::int32_t col,
                  const std::string& value) {
    if (ok) step(sheet.WriteValue(kExcelText, font, alignment, 0, row, col, value));
  };
  text(kSheetBoldFont, kSheetLeft, 1, 2, "Puzzle#" + n);
  text(kSheetBoldFont, kSheetLeft, 2, 2, title);
  const Puzzle board = BoardPuzzle(s);
  for (int i = 1; i <= L; ++i)
    for (int j = 1; j <= L; ++j) text(0, kSheetCentredBoxed, i + 2, j + 1, PuzzleValue(board, board.At(i, j)));
  // For N = 5 the first grid fills rows 3 to 11, row 12 stays empty, and this heading goes to row
  // 13.
  text(kSheetBoldFont, kSheetLeft, 2 * N + 3, 2, "Solution#" + n);
  text(kSheetBoldFont, kSheetLeft, 2 * N + 4, 2, title);
  for (int i = 1; i <= L; ++i)
    for (int j = 1; j <= L; ++j) text(0, kSheetCentredBoxed, i + 2 * N + 4, j + 1, SolutionValue(board[board.At(i, j)]));
  if (ok) ok = sheet.CloseFile() == kExcelOk;
  if (!ok) {
    // A sheet cut short never takes the place of the file.
    if (error) *error = sheet.Error();
    // Must come before sheet is destroyed, as the destructor closes a file that is still open.
    sheet.Abandon();
  }
  return ok;
}

void SaveXlsFile(ProgramState& s, std::int32_t number) {
  const ExportCommand command{"*.xls", "Excel Files", MELNOKA_TEXT("Export", "Puzzle saved as XLS File:\r\n%1"), "Save XLS File As"};
  bool titleCut = false;
  RunExportCommand(s, command, [&s, number, &titleCut](const std::string& name, TargetMode mode, int& error) {
    const bool ok = WritePuzzleSheet(s, s.Board.title, number, name, mode, &error, &titleCut);
    // The flag is set before the first record is written, so a failed save has to clear it again.
    titleCut = titleCut && ok;
    return ok;
  });
  if (titleCut)
    s.port().ShowStatus(MELNOKA_TEXT("Export", "The title is longer than 255 characters: its first 255 were written"));
}

}  // namespace melnoka
