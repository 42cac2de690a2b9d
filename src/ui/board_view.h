// The board: draws the labels of the display model (number cells raised and opaque, signs
// blending with the background, corners hidden) and the frame around them, and turns mouse
// events on the board into cell events.
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/program_state.h"
#include "draw/board_painter.h"

namespace melnoka::ui {

class BoardView : public QWidget {
  Q_OBJECT

 public:
  // The view covers the window from originTop (twips) down; cell geometry is in window twips.
  BoardView(const ProgramState& state, int originTopTwips, QWidget* parent = nullptr);

  // The board is drawn this much larger than the twip layout (1 at the start size).
  void setScale(double scale);
  // The scheme colours of the window, nullptr while it keeps its built-in look.
  void setColours(WindowColours colours) {
    if (colours == colours_) return;
    colours_ = colours;
    update();
  }
  double Scale() const { return scale_; }
  // The cell selected for the keyboard (drawn with a focus frame), or -1.
  int Selected() const { return selected_; }
  void setSelected(int index);
  // Highlight Selection: the selected number cell's row and column are tinted, and every cell
  // that holds the same digit more strongly.
  void setHighlightSelection(bool on) {
    if (on == highlightSelection_) return;
    highlightSelection_ = on;
    update();
  }
  bool HighlightSelection() const { return highlightSelection_; }
  // The cells that highlight tints now, and those among them that hold the selected digit.
  std::vector<int> TintedCells(bool sameDigitOnly) const;

  // How far the board is moved, in twips, so that a smaller board sits where the middle of the
  // largest one is; the bitmap export draws it unmoved.
  QPointF CentringShift() const;

  // ---- what assistive technology reads -----------------------------------------------
  // The number and sign cells shown, in reading order: the accessible children.
  std::vector<int> AccessibleCells() const;
  // The child index of a cell, or -1 when it is not one.
  int AccessibleChildOf(int cell) const;
  QString AccessibleName(int cell) const;
  // Tells assistive technology which cells changed since the last call.
  void AnnounceChanges();

  // The visible cell under a point of the view, or -1.
  int CellAt(const QPointF& pos) const;
  // The centre of Cell(index) in view pixels, at the view's scale.
  QPoint CellCentre(int index) const;
  QRectF CellRect(int index) const;
  // The open space a sign is centred in (see BoardSignSpace).
  QRectF SignSpace(int index) const;

 signals:
  void CellRightPressed(int index, const QPoint& globalPos);
  void CellMouseMoved(int index);
  void BackgroundReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const ProgramState& s_;
  WindowColours colours_ = nullptr;
  int originTop_;
  double scale_ = 1.0;
  int selected_ = -1;
  bool highlightSelection_ = true;
  std::array<QString, kCellSlots> announced_;  // the names last told
  void AnnounceFocus();
};

}  // namespace melnoka::ui
