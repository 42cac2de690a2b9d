// The digit pad beside the board, for play by mouse alone: a button for each digit of the
// board, a toggle that makes the digits go in as marks, and an eraser. Its buttons never take
// the keyboard from the board, and grow with the window.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

class QToolButton;

namespace melnoka::ui {

class DigitPad : public QWidget {
  Q_OBJECT

 public:
  explicit DigitPad(QWidget* parent = nullptr);

  // The digits 1..n are offered.
  void setDigits(int n);
  int Digits() const { return digits_; }
  // On, a digit goes in as a mark.
  bool MarksOn() const;
  void setMarksOn(bool on);
  // The colours of the buttons and of the pad's background.
  void setColours(const QColor& face, const QColor& back);

  // The buttons, under the names a screen reader reads: "Digit 1" ... "Digit 9", "Marks", "Erase".
  QToolButton* DigitButton(int d) const { return d >= 1 && d <= 9 ? digitButtons_[d - 1] : nullptr; }
  QToolButton* marksButton = nullptr;
  QToolButton* eraseButton = nullptr;

 signals:
  void DigitChosen(int digit);
  void EraseChosen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Lay();
  std::array<QToolButton*, 9> digitButtons_{};
  int digits_ = 9;
};

}  // namespace melnoka::ui
