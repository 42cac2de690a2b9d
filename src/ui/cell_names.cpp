#include "ui/cell_names.h"

#include <cctype>

#include "core/board.h"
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

std::string CellName(const ProgramState& s, int cell) {
  if (cell < 0 || cell > s.LastCell || cell >= kCellSlots) return {};
  const int r = s.CellRow[cell], c = s.CellCol[cell];
  const std::string caption = TextShownAt(s, cell);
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
      switch (OwnerOf(s, cell)) {
        case CellOwner::Given: return name + ", given";
        case CellOwner::Player: return name + ", yours";
        case CellOwner::Solver: return name + ", solved";
        case CellOwner::Empty: break;  // a cell showing a digit is never empty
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
