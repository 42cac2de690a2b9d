// Laying out the main window: every widget placed from its twips and scaled uniformly with the
// window's size, and the status line fitted to its text.
#include "ui/main_window.h"

#include <QLabel>
#include <algorithm>

#include "controls/box_control.h"
#include "ui/board_view.h"
#include "ui/form_geometry.h"
#include "ui/qt_port.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

using namespace form;

void MainWindow::Place(QWidget* w, int left, int top, int width, int height) {
  placed_.push_back({w, QRect(left, top, width, height), w->font().pointSizeF()});
  w->setGeometry(Scaled(left, top, width, height, scale_, w->parentWidget() == centralWidget() ? offset_ : QPoint()));
}

void MainWindow::Relayout() {
  QWidget* central = centralWidget();
  const double baseWidth = TwipsToPixels(kFormWidth), baseHeight = TwipsToPixels(kClientHeight);
  scale_ = std::max(1.0, std::min(central->width() / baseWidth, central->height() / baseHeight));
  // The form keeps its proportions and sits in the middle of a window of other proportions.
  offset_ = QPoint(static_cast<int>((central->width() - baseWidth * scale_) / 2),
                   static_cast<int>((central->height() - baseHeight * scale_) / 2));
  for (const PlacedWidget& p : placed_) {
    const QRect& r = p.twips;
    p.widget->setGeometry(Scaled(r.x(), r.y(), r.width(), r.height(), scale_,
                                 p.widget->parentWidget() == central ? offset_ : QPoint()));
    if (p.points > 0) {
      QFont f = p.widget->font();
      if (std::abs(f.pointSizeF() - p.points * scale_) > 0.01) {
        f.setPointSizeF(p.points * scale_);
        p.widget->setFont(f);
      }
    }
  }
  const int icon = static_cast<int>(std::lround(16 * scale_));
  for (BoxControl* b : {navigationButtons[0], navigationButtons[1], navigationButtons[2], navigationButtons[3], navigationButtons[4], schemeConfirmButton, undoButton, cancelButton})
    if (!b->Picture().isNull() && b->PictureSize() != QSize(icon, icon)) b->setPicture(b->Picture(), QSize(icon, icon));
  countLabel->setIndent(static_cast<int>(std::lround(TwipsToPixels(90) * scale_)));
  boardView->setScale(scale_);
  FitStatusLine();
  FitPositionCaption();
}

// "Puzzle#" in another language or font may be longer than its place: the caption, aligned to
// the box it names, takes the room up to the navigation buttons, and a smaller font only when
// even that is not enough.
void MainWindow::FitPositionCaption() {
  QLabel* caption = puzzleNumberCaption;
  double points = 0;
  for (const PlacedWidget& p : placed_)
    if (p.widget == caption) points = p.points;
  QFont f = caption->font();
  if (points > 0) f.setPointSizeF(points * scale_);
  int buttonsEnd = 0;
  for (BoxControl* b : navigationButtons) buttonsEnd = std::max(buttonsEnd, b->geometry().right());
  QRect at = caption->geometry();
  const int room = at.right() - buttonsEnd - 2;
  const int needed = QFontMetrics(f).horizontalAdvance(caption->text()) + 2;
  if (needed > at.width()) at.setLeft(at.right() - std::min(needed, room));
  while (QFontMetrics(f).horizontalAdvance(caption->text()) + 2 > at.width() && f.pointSizeF() > 5)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  if (caption->geometry() != at) caption->setGeometry(at);
  if (caption->font() != f) caption->setFont(f);
}

void MainWindow::FitStatusLine() {
  // The whole text, as the port was told it: the label may show less.
  const QString text = ToQt(port_->notices.status);
  // The play clock keeps the right end of the line to itself.
  const int clock = !playClock->isHidden() ? static_cast<int>(std::lround(TwipsToPixels(kClockRoom) * scale_)) : 0;
  double points = 0;
  for (const PlacedWidget& p : placed_)
    if (p.widget == statusLine) points = p.points;
  QFont f = statusLine->font();
  if (points > 0) f.setPointSizeF(points * scale_);
  const QFont normal = f;
  const int margin = static_cast<int>(std::lround(4 * scale_));
  const QRect one = Scaled(kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight, scale_, offset_);
  QRect at = one;
  QString shown = text;
  if (QFontMetrics(f).horizontalAdvance(text) > one.width() - 2 * margin - clock) {
    // Two lines, in a smaller font when even they are not enough, down to a font still easy
    // to read; past that the text is cut with "…" and the whole of it is the tooltip.
    at = Scaled(kStatusLeft, kStatusTwoLinesTop, kStatusWidth, kStatusTwoLinesHeight, scale_, offset_);
    const QRect room = at.adjusted(margin, 0, -margin - clock, 0);
    bool fits = false;
    for (; !fits; f.setPointSizeF(f.pointSizeF() - 0.5)) {
      const QRect need = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
      fits = need.width() <= room.width() && need.height() <= room.height();
      if (fits || f.pointSizeF() - 0.5 < 7) break;
    }
    if (!fits) {
      f = normal;
      at = one;
      shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, one.width() - 2 * margin - clock);
    }
  }
  if (statusLine->geometry() != at) statusLine->setGeometry(at);
  if (statusLine->font() != f) statusLine->setFont(f);
  statusLine->setContentsMargins(margin, 0, margin + clock, 0);
  if (statusLine->text() != shown) statusLine->setText(shown);
  const QString tip = shown != text ? text : QString();
  if (statusLine->toolTip() != tip) statusLine->setToolTip(tip);
  if (statusLine->accessibleName() != text) statusLine->setAccessibleName(text);
}
}  // namespace melnoka::ui
