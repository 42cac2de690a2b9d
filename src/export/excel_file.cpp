/*
 * Writes a spreadsheet as a chain of binary records, each a type word, a length word and its data.
 * CreateFile writes the opening record, the cell and layout methods add theirs through Record, and
 * CloseFile writes the end record and commits. Values that do not fit their fields are answered
 * with kExcelOverflow before any byte of their record is written. The calls need an open file,
 * otherwise the record methods answer kExcelNotOpen.
 */
#include "export/excel_file.h"

#include <bit>
#include <cmath>
#include <cstdio>

#include "core/text_file.h"
#include "core/text_value.h"
#include "export/windows_1252.h"

namespace melnoka {

namespace {

// Little-endian fields, packed.
void Word(std::string& out, std::uint16_t v) {
  // The low byte goes first: 0x1234 is written as 34 12, whatever the byte order of the machine.
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void Double(std::string& out, double v) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  for (int k = 0; k < 8; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

bool IsByte(std::int32_t v) { return v >= 0 && v <= 255; }

// A row or column counted from 1 as the zero-based 16-bit field holds it: values above 32767
// wrap to the negative half, so 65536 rows fit.
bool Position(std::int32_t counted, std::uint16_t& field) {
  // Row 32769 is 32768 from zero, wraps to -32768 and is stored as 0x8000, which read without a
  // sign is 32768 again. The subtraction is done in 64 bits so that the lowest 32-bit value cannot
  // overflow.
  std::int64_t v = static_cast<std::int64_t>(counted) - 1;
  if (v > 32767) v -= 65536;
  if (v < -32768 || v > 32767) return false;
  field = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return true;
}

// The length counts the data alone, without these four bytes.
std::string Header(int number, std::size_t length) {
  std::string out;
  Word(out, static_cast<std::uint16_t>(number));
  Word(out, static_cast<std::uint16_t>(length));
  return out;
}

}  // namespace

ExcelFile::ExcelFile() {
  // Version 2; the document type stays 10, which the readers of this format accept.
  beginRecord_ = Header(9, 4);
  Word(beginRecord_, 2);
  Word(beginRecord_, 10);
  endRecord_ = Header(10, 0);
}

// An object destroyed while still open commits its file. To discard the output, call Abandon
// first.
ExcelFile::~ExcelFile() {
  if (out_) CloseFile();
}

// A file still open is finished and committed before the new one is begun.
std::int16_t ExcelFile::CreateFile(const std::string& FileName, TargetMode mode) {
  if (out_) CloseFile();
  error_ = 0;
  out_ = std::make_unique<AtomicFileWriter>(FileName, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, mode, true});
  if (!out_->Ok()) {
    error_ = out_->Error();
    // Without a writer, later calls answer kExcelNotOpen instead of writing to a target that never
    // opened.
    out_.reset();
    return kExcelWriteFailed;
  }
  out_->Write(beginRecord_);
  return out_->Ok() ? kExcelOk : kExcelWriteFailed;
}

std::int16_t ExcelFile::CloseFile() {
  if (!out_) return kExcelNotOpen;
  out_->Write(endRecord_);
  const bool ok = out_->Commit();
  // The error has to be fetched before the reset, which destroys the writer holding it.
  error_ = out_->Error();
  out_.reset();
  return ok ? kExcelOk : kExcelWriteFailed;
}

void ExcelFile::Abandon() {
  if (out_) error_ = out_->Error();
  out_.reset();
}

std::int16_t ExcelFile::Record(int number, std::string_view data) {
  if (!out_) return kExcelNotOpen;
  // The length field has 16 bits; a larger size would be cut short in the header and no longer
  // match the data.
  if (data.size() > 0xFFFF) return kExcelOverflow;
  out_->Write(Header(number, data.size()));
  out_->Write(data);
  return out_->Ok() ? kExcelOk : kExcelWriteFailed;
}

// Every kind of cell shares this beginning: row, column and three attribute bytes, seven in all,
// followed by the value in the form its record type wants.
std::int16_t ExcelFile::Cell(int record, std::int32_t CellFontUsed, std::int32_t Alignment,
                             std::int32_t HiddenLocked, std::int32_t lrow, std::int32_t lcol,
                             std::string_view value) {
  std::uint16_t row = 0, col = 0;
  if (!Position(lrow, row) || !Position(lcol, col) || !IsByte(CellFontUsed) || !IsByte(Alignment) ||
      !IsByte(HiddenLocked))
    return kExcelOverflow;
  std::string data;
  Word(data, row);
  Word(data, col);
  data += static_cast<char>(HiddenLocked);
  data += static_cast<char>(CellFontUsed);
  data += static_cast<char>(Alignment);
  data += value;
  return Record(record, data);
}

std::int16_t ExcelFile::WriteValue(int ValueType, std::int32_t CellFontUsed, std::int32_t Alignment,
                                   std::int32_t HiddenLocked, std::int32_t lrow, std::int32_t lcol,
                                   double Value) {
  std::string data;
  switch (ValueType) {
    case kExcelInteger: {
      // The comparison is negated so that NaN, which compares false with everything, is refused as
      // well before it is rounded.
      if (!(std::fabs(Value) < 1e10)) return kExcelOverflow;
      const std::int32_t whole = RoundWhole(Value);
      if (whole < -32768 || whole > 32767) return kExcelOverflow;
      Word(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(whole)));
      return Cell(2, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, data);
    }
    case kExcelNumber:
      Double(data, Value);
      return Cell(3, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, data);
    // Any other type is written as text with up to 15 significant digits, so 0.1 appears as "0.1".
    // Passing on kExcelText keeps the two overloads from calling each other in turn.
    default: {
      char text[32];
      std::snprintf(text, sizeof text, "%.15g", Value);
      return WriteValue(kExcelText, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, std::string_view(text));
    }
  }
}

std::int16_t ExcelFile::WriteValue(int ValueType, std::int32_t CellFontUsed, std::int32_t Alignment,
                                   std::int32_t HiddenLocked, std::int32_t lrow, std::int32_t lcol,
                                   std::string_view Value) {
  if (ValueType == kExcelInteger || ValueType == kExcelNumber)
    return WriteValue(ValueType, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, Val(Value));
  // Converted before it is measured, because the length byte counts Windows-1252 bytes and not
  // those of the text passed in.
  const std::string text = ToWindows1252(Value);
  // The length is one byte: a longer text cannot be written.
  if (text.size() > kExcelTextLimit) return kExcelOverflow;
  std::string data;
  data += static_cast<char>(text.size());
  data += text;
  return Cell(4, CellFontUsed, Alignment, HiddenLocked, lrow, lcol, data);
}

std::int16_t ExcelFile::SetMargin(std::int32_t Margin, double MarginValue) {
  // Margin is itself the record number, so this check also keeps a wrong value from producing a
  // record of another kind.
  if (Margin < kExcelLeftMargin || Margin > kExcelBottomMargin) return kExcelOverflow;
  std::string data;
  Double(data, MarginValue);
  return Record(Margin, data);
}

std::int16_t ExcelFile::SetColumnWidth(std::uint8_t FirstColumn, std::uint8_t LastColumn, std::int16_t WidthValue) {
  // Widths are stored in 256ths: 10 becomes 2560. The largest that fits is 255 (65280), as 256
  // would need 65536.
  const std::int32_t width = static_cast<std::int32_t>(WidthValue) * 256;
  // Columns count from 1 here and from 0 in the record; a 0 let through would become 255 in its
  // byte.
  if (FirstColumn < 1 || LastColumn < 1 || width < 0 || width > 0xFFFF) return kExcelOverflow;
  std::string data;
  data += static_cast<char>(FirstColumn - 1);
  data += static_cast<char>(LastColumn - 1);
  Word(data, static_cast<std::uint16_t>(width));
  return Record(36, data);
}

std::int16_t ExcelFile::SetFont(const std::string& FontName, std::int32_t FontHeight, std::int32_t FontFormat) {
  const std::string name = ToWindows1252(FontName);
  // Heights are stored in twentieths: 10 becomes 200, and 3276 (65520) is the largest accepted.
  // The product is taken in 64 bits so that it cannot overflow before the range check.
  const std::int64_t height = static_cast<std::int64_t>(FontHeight) * 20;
  if (name.size() > 255 || height < 0 || height > 0xFFFF || !IsByte(FontFormat)) return kExcelOverflow;
  std::string data;
  Word(data, static_cast<std::uint16_t>(height));
  data += static_cast<char>(FontFormat);
  data += '\0';
  data += static_cast<char>(name.size());
  data += name;
  return Record(49, data);
}

std::int16_t ExcelFile::PrintGridLines(bool newvalue) {
  std::string data;
  Word(data, newvalue ? 1 : 0);
  return Record(43, data);
}

}  // namespace melnoka
