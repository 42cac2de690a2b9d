#include "ui/digit_pad.h"

#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace melnoka::ui {

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& face, const QString& name) {
  auto* b = new QToolButton(parent);
  b->setText(face);
  b->setAccessibleName(name);
  b->setToolTip(name);
  b->setObjectName(name);
  // The board keeps the keyboard and its selected cell while the pad is clicked.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

DigitPad::DigitPad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("digitPad"));
  for (int d = 1; d <= 9; ++d) {
    //: The name of a button of the digit pad, as a screen reader reads it.
    QToolButton* b = MakeButton(this, QString::number(d), tr("Digit %1").arg(d));
    digitButtons_[d - 1] = b;
    connect(b, &QToolButton::clicked, this, [this, d] { emit DigitChosen(d); });
  }
  marksButton = MakeButton(this, tr("Marks"), tr("Marks"));
  marksButton->setCheckable(true);
  eraseButton = MakeButton(this, tr("Erase"), tr("Erase"));
  connect(eraseButton, &QToolButton::clicked, this, [this] { emit EraseChosen(); });
  setAutoFillBackground(true);
  Lay();
}

void DigitPad::setDigits(int n) {
  n = std::clamp(n, 1, 9);
  if (n == digits_) return;
  digits_ = n;
  Lay();
}

bool DigitPad::MarksOn() const { return marksButton->isChecked(); }

void DigitPad::setMarksOn(bool on) { marksButton->setChecked(on); }

void DigitPad::setColours(const QColor& face, const QColor& back) {
  const double lum = 0.299 * face.redF() + 0.587 * face.greenF() + 0.114 * face.blueF();
  const QColor text = lum < 0.45 ? QColor(240, 240, 240) : QColor(0, 0, 0);
  QPalette p = palette();
  p.setColor(QPalette::Window, back);
  for (auto role : {QPalette::Button, QPalette::Base}) p.setColor(role, face);
  for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) p.setColor(role, text);
  // A pressed Marks toggle shows so in the scheme's colours too.
  p.setColor(QPalette::Highlight, text);
  p.setColor(QPalette::HighlightedText, face);
  setPalette(p);
  for (QToolButton* b : findChildren<QToolButton*>()) b->setPalette(p);
}

void DigitPad::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Lay();
}

void DigitPad::Lay() {
  // One column: the digits of the board, a gap, Marks and Erase, as tall as the pad allows up
  // to a square of its width.
  const int count = digits_ + 2;
  const double gap = std::max(2.0, height() / 80.0);
  const double room = height() - gap * (count + 1) - gap;  // one gap more before Marks
  const double h = std::max(8.0, std::min(room / count, width() * 0.75));
  const double w = std::max(8.0, width() - 2 * gap);
  const double top = std::max(0.0, (height() - (h * count + gap * (count - 1) + gap)) / 2);
  QFont face = font();
  face.setPixelSize(std::max(8, static_cast<int>(std::lround(h * 0.5))));
  face.setBold(true);
  QFont words = face;
  words.setBold(false);
  words.setPixelSize(std::max(7, static_cast<int>(std::lround(std::min(h * 0.36, w / 5.5)))));
  double y = top;
  for (int d = 1; d <= 9; ++d) {
    QToolButton* b = digitButtons_[d - 1];
    b->setVisible(d <= digits_);
    if (d > digits_) continue;
    b->setFont(face);
    b->setGeometry(static_cast<int>(gap), static_cast<int>(std::lround(y)), static_cast<int>(w), static_cast<int>(h));
    y += h + gap;
  }
  y += gap;
  for (QToolButton* b : {marksButton, eraseButton}) {
    b->setFont(words);
    b->setGeometry(static_cast<int>(gap), static_cast<int>(std::lround(y)), static_cast<int>(w), static_cast<int>(h));
    y += h + gap;
  }
}

}  // namespace melnoka::ui
