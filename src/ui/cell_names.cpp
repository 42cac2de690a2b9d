#include "ui/cell_names.h"

#include <cctype>

#include "core/play.h"

namespace melnoka::ui {

namespace {

std::string Place(int row, int column) { return std::to_string(row) + ", column " + std::to_string(column); }

// The digits a label shows, whatever it puts between them.
std::string DigitsOf(const std::string& caption) {
  std::string digits;
  for (char ch : caption)
    if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
  return digits;
}

}  // namespace

NumberOwner WhoseNumber(const ProgramState& s, int cell) {
  if (s.GivenValue[cell] != 0) return NumberOwner::Given;
  // The player's numbers are kept apart from the solver's; a solution laid over the board is
  // the solver's.
  return OwnerOf(s, cell) == CellOwner::Player ? NumberOwner::Yours : NumberOwner::Solved;
}

std::string CellName(const ProgramState& s, int cell) {
  if (cell < 0 || cell > s.LastCell || cell >= kCellSlots) return {};
  const int r = s.CellRow[cell], c = s.CellCol[cell];
  const std::string caption = s.Cell[cell].Caption;
  switch (s.CellKind[cell]) {
    case 1: {
      const std::string digits = DigitsOf(caption);
      std::string name = "Row " + Place((r + 1) / 2, (c + 1) / 2) + ": ";
      if (digits.empty()) return name + "empty";
      if (digits.size() > 1) {
        name += "candidates";
        for (char d : digits) name += std::string(" ") + d;
        return name;
      }
      name += digits;
      switch (WhoseNumber(s, cell)) {
        case NumberOwner::Given: return name + ", given";
        case NumberOwner::Yours: return name + ", yours";
        case NumberOwner::Solved: return name + ", solved";
      }
      return name;
    }
    case 2:
    case 3: {
      // A sign points at the smaller number: "<" and "^" say the first cell is the smaller.
      const bool across = s.CellKind[cell] == 2;
      const std::string first = Place(across ? (r + 1) / 2 : r / 2, across ? c / 2 : (c + 1) / 2);
      const std::string second = Place(across ? (r + 1) / 2 : r / 2 + 1, across ? c / 2 + 1 : (c + 1) / 2);
      std::string sign;
      for (char ch : caption)
        if (ch != ' ' && ch != '\r' && ch != '\n') sign += ch;
      if (sign == "<" || sign == "^") return "Row " + first + " is less than row " + second;
      if (sign == ">" || sign == "v" || sign == "V") return "Row " + first + " is greater than row " + second;
      return "Row " + first + " and row " + second + ": no sign";
    }
    default: return {};
  }
}

}  // namespace melnoka::ui
