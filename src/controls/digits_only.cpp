/*
 * Gives a line edit a validator, owned by the box, that accepts 0 to 9 and empty text.
 */
#include "controls/digits_only.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace melnoka::ui {

void TakeDigitsOnly(QLineEdit* box) {
  static const QRegularExpression digits(QStringLiteral("[0-9]*"));
  box->setValidator(new QRegularExpressionValidator(digits, box));
}

}  // namespace melnoka::ui
