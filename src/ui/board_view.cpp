#include "ui/board_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "draw/board_look.h"
#include "draw/twips.h"
#include "core/colours.h"
#include "core/play.h"
#include "core/board.h"
#include "ui/board_accessible.h"
#include "ui/cell_names.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {
QColor Rgb(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

double Luminance(const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); }
}  // namespace

BoardView::BoardView(const ProgramState& state, int originTopTwips, QWidget* parent)
    : QWidget(parent), s_(state), originTop_(originTopTwips) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // A click on the board or the Tab key gives it the keyboard.
  setFocusPolicy(Qt::StrongFocus);
  static const bool factory = [] {
    QAccessible::installFactory(BoardAccessibleFactory);
    return true;
  }();
  (void)factory;
}

std::vector<int> BoardView::AccessibleCells() const {
  std::vector<int> cells;
  for (int i = 0; i <= s_.LastCell && i < kCellSlots; ++i)
    if (s_.CellKind[i] >= 1 && s_.CellKind[i] <= 3) cells.push_back(i);
  return cells;
}

int BoardView::AccessibleChildOf(int cell) const {
  if (cell < 0 || cell > s_.LastCell || cell >= kCellSlots || s_.CellKind[cell] < 1 || s_.CellKind[cell] > 3)
    return -1;
  int k = 0;
  for (int i = 0; i < cell; ++i)
    if (s_.CellKind[i] >= 1 && s_.CellKind[i] <= 3) ++k;
  return k;
}

QString BoardView::AccessibleName(int cell) const {
  return ToQt(CellName(s_, cell));
}

void BoardView::AnnounceChanges() {
  if (!QAccessible::isActive()) return;
  for (int cell : AccessibleCells()) {
    const QString name = AccessibleName(cell);
    if (name == announced_[cell]) continue;
    announced_[cell] = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(AccessibleChildOf(cell));
    QAccessible::updateAccessibility(&event);
  }
}

void BoardView::AnnounceFocus() {
  const int child = AccessibleChildOf(selected_);
  if (!QAccessible::isActive() || !hasFocus() || child < 0) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

void BoardView::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void BoardView::setSelected(int index) {
  if (index == selected_) return;
  selected_ = index;
  update();
  AnnounceFocus();
}

namespace {
QRectF ScaledBy(const QRectF& r, double k) { return QRectF(r.topLeft() * k, r.size() * k); }

// Whether place i of the board is drawn (a corner between four signs is not).
bool Drawn(const ProgramState& s, int i) {
  return i >= 0 && i <= s.LastCell && i < kCellSlots && s.CellKind[i] != 0;
}
}  // namespace

QPointF BoardView::CentringShift() const {
  const TwipsBox f = BoardFrameBox(s_.LayoutSize);
  // The frame around the largest board fills the board area.
  const TwipsBox largest = BoardFrameBox(17);
  if (f.width <= 0 || f.height <= 0 || f.width >= largest.width) return {};
  const double k = kTwipsPerPixel;
  // Whole pixels, so the board is drawn exactly as unmoved, only elsewhere.
  return QPointF(std::round((largest.left + largest.width / 2.0 - f.left - f.width / 2.0) / k),
                 std::round((largest.top + largest.height / 2.0 - f.top - f.height / 2.0) / k));
}

QRectF BoardView::CellRect(int i) const {
  return ScaledBy(BoardCellRect(s_, originTop_, i).translated(CentringShift()), scale_);
}

QPoint BoardView::CellCentre(int index) const { return CellRect(index).center().toPoint(); }

QRectF BoardView::SignSpace(int i) const {
  return ScaledBy(BoardSignSpace(s_, originTop_, i).translated(CentringShift()), scale_);
}

int BoardView::CellAt(const QPointF& pos) const {
  // Labels overlap a little; the one whose centre is nearest wins.
  int best = -1;
  double bestDistance = 1e18;
  for (int i = 0; i <= s_.LastCell && i < kCellSlots; ++i) {
    if (!Drawn(s_, i)) continue;
    const QRectF r = CellRect(i);
    if (!r.contains(pos)) continue;
    const QPointF d = r.center() - pos;
    const double dist = d.x() * d.x() + d.y() * d.y();
    if (dist < bestDistance) {
      bestDistance = dist;
      best = i;
    }
  }
  return best;
}

std::vector<int> BoardView::TintedCells(bool sameDigitOnly) const {
  std::vector<int> cells;
  if (!highlightSelection_ || !Drawn(s_, selected_) || s_.CellKind[selected_] != 1) return cells;
  // The digit of a number cell: its given, its entry, or the solution laid over the board.
  auto digit = [this](int i) {
    const std::string t = TextShownAt(s_, i);
    const Place& p = s_.Board.places[static_cast<std::size_t>(i)];
    const Shows shows = WhatShows(p);
    const bool number = s_.SolutionShown || shows == Shows::Given || shows == Shows::Entry;
    return number && t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
  };
  const int mine = digit(selected_);
  const int row = s_.CellRow[selected_], col = s_.CellCol[selected_];
  for (int i = 0; i <= s_.LastCell && i < kCellSlots; ++i) {
    // The selected cell itself has its frame.
    if (s_.CellKind[i] != 1 || i == selected_) continue;
    const bool same = mine != 0 && digit(i) == mine;
    const bool line = s_.CellRow[i] == row || s_.CellCol[i] == col;
    if (same || (!sameDigitOnly && line)) cells.push_back(i);
  }
  return cells;
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The board is painted from the twip layout at scale 1 and scaled as a whole, so a larger
  // window gives a larger board with every proportion kept, its text drawn at the larger size.
  p.scale(scale_, scale_);
  p.translate(CentringShift());
  PaintBoard(p, s_, colours_, originTop_, palette(), font());

  // Highlight Selection: a light tint of the scheme's accent over the row and the column, a
  // stronger one over the cells that hold the same digit.
  if (highlightSelection_) {
    QColor tint = colours_ ? Rgb((*colours_)[1]) : palette().color(QPalette::Highlight);
    const std::vector<int> same = TintedCells(true);
    for (int i : TintedCells(false)) {
      const bool strong = std::find(same.begin(), same.end(), i) != same.end();
      tint.setAlpha(strong ? 95 : 40);
      p.fillRect(BoardCellRect(s_, originTop_, i).adjusted(3, 3, -3, -3), tint);
    }
  }

  // What Check found wrong among the player's numbers: a red frame and a stroke across.
  for (int i : s_.WrongMarks) {
    if (!Drawn(s_, i)) continue;
    QPen pen(QColor(220, 40, 40), 2.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r = BoardCellRect(s_, originTop_, i).adjusted(3, 3, -3, -3);
    p.drawRect(r);
    p.drawLine(r.bottomLeft() + QPointF(4, -4), r.topRight() + QPointF(-4, 4));
  }

  // What a refused digit conflicts with: the same digit in its row or column, the sign it breaks.
  for (int i : s_.ConflictMarks) {
    if (!Drawn(s_, i)) continue;
    QPen pen(QColor(230, 30, 30), 3.0);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF r = s_.CellKind[i] == 1 ? BoardCellRect(s_, originTop_, i).adjusted(2.5, 2.5, -2.5, -2.5)
                                         : BoardSignSpace(s_, originTop_, i).adjusted(3, 1, -3, -1);
    p.drawRect(r);
  }

  // The keyboard's cell: a thick frame inside its label in the scheme's dark accent (or in the
  // text colour where that would not show on the cell), lined with the cell's own colour so it
  // stands out from the cell's edges; while the keyboard is elsewhere it is drawn thin.
  if (!Drawn(s_, selected_)) return;
  const PlaceLook c = LookOf(s_, selected_);
  const QColor back = colours_ ? Rgb((*colours_)[2]) : palette().color(QPalette::Window);
  const QColor fill = c.raised ? Rgb(c.back) : back;
  QColor mark = colours_ ? Rgb((*colours_)[1]) : palette().color(QPalette::Highlight);
  if (std::abs(Luminance(mark) - Luminance(fill)) < 0.3) mark = TextColourOn(fill, QColor(0, 0, 0));
  const bool focused = hasFocus();
  QPen pen(mark, focused ? 3.0 : 1.5);
  pen.setJoinStyle(Qt::MiterJoin);
  if (!focused) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A sign's label reaches into the number cells beside it: its frame keeps to the open
  // space between them.
  // On a number cell it lies over the raised edge, clear of the digits inside.
  QRectF r = BoardCellRect(s_, originTop_, selected_).adjusted(2, 2, -2, -2);
  if (s_.CellKind[selected_] == 3) {
    r = BoardSignSpace(s_, originTop_, selected_).adjusted(4, 2, -4, -2);
  } else if (s_.CellKind[selected_] == 2 && selected_ >= 1 && selected_ + 1 <= s_.LastCell) {
    const double left = BoardCellRect(s_, originTop_, selected_ - 1).right();
    const double right = BoardCellRect(s_, originTop_, selected_ + 1).left();
    if (right - left > 6) r = QRectF(left + 2, r.top(), right - left - 4, r.height());
  }
  p.drawRect(r);
}

void BoardView::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
  AnnounceFocus();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const int i = CellAt(event->position());
  if (i >= 0 && event->button() == Qt::RightButton) {
    emit CellRightPressed(i, event->globalPosition().toPoint());
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  const int i = CellAt(event->position());
  if (i >= 0) emit CellMouseMoved(i);
  QWidget::mouseMoveEvent(event);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (CellAt(event->position()) < 0) emit BackgroundReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace melnoka::ui
