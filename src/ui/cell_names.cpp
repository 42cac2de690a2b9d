/*
 * Puts one board cell into words for a screen reader, from the text the cell shows at the moment.
 * Number cells are told by row, column and content; sign cells become a comparison of the two
 * number cells they stand between. Layout coordinates count the sign rows and columns too, so they
 * are halved to the numbers a player would count. An index off the board, or a place of another
 * kind, gives an empty string.
 */
#include "ui/cell_names.h"

#include <QCoreApplication>
#include <QString>
#include <cctype>

#include "core/board.h"
#include "core/play.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {

// The digits a label shows, whatever it puts between them.
std::string DigitsOf(const std::string& caption) {
  // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can be.
  std::string digits;
  for (char ch : caption)
    if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
  return digits;
}

// Translates at the time of the call; QT_TRANSLATE_NOOP at the callers only marks the literals for
// extraction, under the same "CellNames" context.
QString Said(const char* text) { return QCoreApplication::translate("CellNames", text); }

}  // namespace

std::string CellName(const ProgramState& s, int cell) {
  if (cell < 0 || cell > s.LastCell || cell >= kCellSlots) return {};
  const int r = s.CellRow[cell], c = s.CellCol[cell];
  const std::string caption = TextShownAt(s, cell);
  switch (s.CellKind[cell]) {
    case 1: {
      const std::string digits = DigitsOf(caption);
      // Number cells lie at odd coordinates: r = 3, c = 5 is read as row 2, column 3.
      const QString row = QString::number((r + 1) / 2), column = QString::number((c + 1) / 2);
      if (digits.empty())
        return FromQt(Said(QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: empty")).arg(row, column));
      // Only two or more digits are read as candidates; a single digit goes on to be told by its
      // owner.
      if (digits.size() > 1) {
        QString list;
        for (char d : digits) list += (list.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char(d);
        const char* said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: candidates %3");
        return FromQt(Said(said).arg(row, column, list));
      }
      const char* said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: %3");
      switch (OwnerOf(s, cell)) {
        case CellOwner::Given: said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: %3, given"); break;
        case CellOwner::Player: said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: %3, yours"); break;
        case CellOwner::Solver: said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2: %3, solved"); break;
        case CellOwner::Empty: break;  // a cell showing a digit is never empty
      }
      return FromQt(Said(said).arg(row, column, QString::fromStdString(digits)));
    }
    case 2:
    case 3: {
      // A sign points at the smaller number: "<" and "^" say the first cell is the smaller.
      const bool across = s.CellKind[cell] == 2;
      // A sign across has an even column: r = 3, c = 4 joins row 2, column 2 and row 2, column 3.
      // A sign down has an even row: r = 4, c = 3 joins row 2, column 2 and row 3, column 2.
      const QString firstRow = QString::number(across ? (r + 1) / 2 : r / 2);
      const QString firstColumn = QString::number(across ? c / 2 : (c + 1) / 2);
      const QString secondRow = QString::number(across ? (r + 1) / 2 : r / 2 + 1);
      const QString secondColumn = QString::number(across ? c / 2 + 1 : (c + 1) / 2);
      std::string sign;
      for (char ch : caption)
        if (ch != ' ' && ch != '\r' && ch != '\n') sign += ch;
      // Stays as the wording for a blank caption and for any text not matched below.
      const char* said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2 and row %3, column %4: no sign");
      if (sign == "<" || sign == "^")
        said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2 is less than row %3, column %4");
      else if (sign == ">" || sign == "v" || sign == "V")
        said = QT_TRANSLATE_NOOP("CellNames", "Row %1, column %2 is greater than row %3, column %4");
      return FromQt(Said(said).arg(firstRow, firstColumn, secondRow, secondColumn));
    }
    default: return {};
  }
}

}  // namespace melnoka::ui
