// A writer of worksheets in the binary interchange format of Excel 2.x (BIFF2): one method per
// record kind. The file is written beside its target and takes the target's place only when it
// is closed whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_file.h"

namespace melnoka {


// Results of the writer's methods.
inline constexpr std::int16_t kExcelOk = 0;
// The most characters a text cell holds: its length is one byte.
inline constexpr std::size_t kExcelTextLimit = 255;
inline constexpr std::int16_t kExcelOverflow = 6;      // a value does not fit its field
inline constexpr std::int16_t kExcelNotOpen = 52;      // no file is open
inline constexpr std::int16_t kExcelWriteFailed = 57;  // the file could not be made or written

// The kinds of cell WriteValue writes.
inline constexpr int kExcelInteger = 0;
inline constexpr int kExcelNumber = 1;
inline constexpr int kExcelText = 2;

// Record numbers of the margins.
inline constexpr int kExcelLeftMargin = 38;
inline constexpr int kExcelRightMargin = 39;
inline constexpr int kExcelTopMargin = 40;
inline constexpr int kExcelBottomMargin = 41;

class ExcelFile {
 public:
  ExcelFile();
  // Releasing the writer with its file open closes it as CloseFile does (unless abandoned).
  ~ExcelFile();
  ExcelFile(const ExcelFile&) = delete;
  ExcelFile& operator=(const ExcelFile&) = delete;

  // Starts a new sheet for FileName and writes the begin record. An existing file of that name
  // stays as it is until CloseFile puts the new one in its place.
  // mode says whether a file that has the name by then may be replaced.
  std::int16_t CreateFile(const std::string& FileName, TargetMode mode = TargetMode::ReplaceExisting);
  // Writes the end record and puts the file in place.
  std::int16_t CloseFile();
  // Drops the sheet being written; the target stays as it was.
  void Abandon();
  bool IsOpen() const { return out_ != nullptr; }
  // Why the file of the last CreateFile could not be written (an errno or a code of
  // FailureReason), 0 while it could.
  int Error() const { return out_ ? out_->Error() : error_; }

  // A cell at row lrow and column lcol, both counted from 1. ValueType kExcelInteger writes a
  // 16-bit integer, kExcelNumber an IEEE double, kExcelText a text of at most 255 bytes (longer
  // texts fail and write nothing). Texts go in Windows-1252 (see ToWindows1252).
  std::int16_t WriteValue(int ValueType, std::int32_t CellFontUsed, std::int32_t Alignment,
                          std::int32_t HiddenLocked, std::int32_t lrow, std::int32_t lcol, double Value);
  std::int16_t WriteValue(int ValueType, std::int32_t CellFontUsed, std::int32_t Alignment,
                          std::int32_t HiddenLocked, std::int32_t lrow, std::int32_t lcol, std::string_view Value);

  // A page margin in inches; Margin is the record number of that margin (38 to 41).
  std::int16_t SetMargin(std::int32_t Margin, double MarginValue);
  // Columns FirstColumn to LastColumn (from 1) WidthValue characters wide.
  std::int16_t SetColumnWidth(std::uint8_t FirstColumn, std::uint8_t LastColumn, std::int16_t WidthValue);
  // The next font of the sheet: height in points, FontFormat 1 bold, 2 italic, 4 underline,
  // 8 strike-out, added up.
  std::int16_t SetFont(const std::string& FontName, std::int32_t FontHeight, std::int32_t FontFormat);
  std::int16_t PrintGridLines(bool newvalue);

 private:
  std::int16_t Record(int number, std::string_view data);
  std::int16_t Cell(int record, std::int32_t CellFontUsed, std::int32_t Alignment, std::int32_t HiddenLocked,
                    std::int32_t lrow, std::int32_t lcol, std::string_view value);

  std::string beginRecord_, endRecord_;
  std::unique_ptr<AtomicFileWriter> out_;
  int error_ = 0;  // of the writer last released
};

}  // namespace melnoka
