// Laying out the main window: the navigation bar, the title row, the board with the digit pad
// beside it and the status line in the layouts of the form. The board and the pad scale
// uniformly from their twips with the window's size and the bars' fonts grow with them; each
// widget of the bars takes the room its text needs, and the status line is fitted to its text.
#include "ui/main_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <algorithm>
#include <cmath>

#include "controls/box_control.h"
#include "ui/board_view.h"
#include "ui/digit_pad.h"
#include "ui/form_geometry.h"
#include "ui/qt_port.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

using namespace form;

void MainWindow::BuildLayout(QWidget* central) {
  auto gap = [this](int twips, bool vertical = false, int top = 0) {
    auto* item = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    gaps_.push_back({item, twips, vertical, false, top});
    return item;
  };
  // Each widget of the bars is as wide as its twips or its text; one in each row may be
  // squeezed to its least width when even the room above the pad is not enough.
  auto add = [](QHBoxLayout* row, QWidget* w, bool squeezed = false) {
    w->setSizePolicy(squeezed ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(w, 0, Qt::AlignVCenter);
  };
  // The end of a row: the rest of the form's width, above the pad, which the row's texts may
  // take where they need more.
  auto rest = [this](QHBoxLayout* row) {
    auto* item = new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Fixed);
    gaps_.push_back({item, 30, false, true, 0});
    row->addItem(item);
    row->setStretch(row->count() - 1, 1);
  };

  // The navigation bar: the five buttons, the position (or the scheme chooser with its OK
  // button in its place), Undo and Cancel.
  auto* bar = new QHBoxLayout;
  for (int i : {1, 0, 4, 2, 3}) add(bar, navigationButtons[i]);
  bar->addItem(gap(21));
  add(bar, puzzleNumberCaption);
  add(bar, puzzleNumberBox);
  add(bar, countLabel, true);
  add(bar, schemeChooser, true);
  bar->addItem(gap(54));
  add(bar, schemeConfirmButton);
  bar->addItem(gap(45));
  add(bar, undoButton);
  bar->addItem(gap(15));
  add(bar, cancelButton);
  rest(bar);
  barHeight_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
  bar->addItem(barHeight_);
  rowMargins_.push_back({bar, QMargins(45, 0, 0, 0)});

  // The title row: the title, the rating and the three information boxes.
  auto* titleRow = new QHBoxLayout;
  add(titleRow, titleBox, true);
  titleRow->addItem(gap(45));
  add(titleRow, ratingLine);
  titleRow->addItem(gap(45));
  for (QLabel* info : PuzInfo) add(titleRow, info);
  rest(titleRow);
  titleHeight_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
  titleRow->addItem(titleHeight_);
  rowMargins_.push_back({titleRow, QMargins(45, 0, 0, 0)});

  // The board, the status line under it with the play clock over its right end, and the digit
  // pad in a column beside both.
  statusRow_ = new QGridLayout;
  statusRow_->addWidget(statusLine, 0, 0, Qt::AlignVCenter);
  statusRow_->addWidget(playClock, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  rowMargins_.push_back({statusRow_, QMargins(kStatusLeft, 0, 0, 0)});
  // The board keeps its place while the pause stands over it.
  for (QWidget* w : std::initializer_list<QWidget*>{boardView, digitPad}) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
  }
  auto* padColumn = new QVBoxLayout;
  padColumn->addItem(gap(kPadTop, true, kBoardTop));
  padColumn->addWidget(digitPad);
  padColumn->addStretch(1);
  auto* lower = new QGridLayout;
  lower->addWidget(boardView, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  lower->addLayout(statusRow_, 1, 0);
  lower->addItem(gap(kPadGap), 0, 1);
  lower->addLayout(padColumn, 0, 2, 3, 1);
  lower->setColumnStretch(3, 1);
  lower->setRowStretch(2, 1);

  form_ = new QVBoxLayout(central);
  // The window's size sets the form's scale, not the other way round.
  form_->setSizeConstraint(QLayout::SetNoConstraint);
  form_->addLayout(bar);
  form_->addItem(gap(kBarGap, true, kBarTop + kBarHeight));
  form_->addLayout(titleRow);
  form_->addItem(gap(kTitleGap, true, kTitleTop + kTitleHeight));
  form_->addLayout(lower, 1);
  for (QLayout* l : std::initializer_list<QLayout*>{form_, bar, titleRow, statusRow_, padColumn, lower}) l->setSpacing(0);

  auto* busy = new QVBoxLayout(busyOverlay);
  busy->addWidget(busyLabel);
  rowMargins_.push_back({busy, QMargins(50, 50, 50, 50)});

  // The fonts that grow with the form, and the margins that scale with it.
  for (QWidget* w : std::initializer_list<QWidget*>{boardView, digitPad, puzzleNumberCaption, puzzleNumberBox,
                                                    countLabel, schemeChooser, schemeConfirmButton, undoButton,
                                                    cancelButton, titleBox, ratingLine, PuzInfo[0], PuzInfo[1],
                                                    PuzInfo[2], statusLine, busyOverlay, busyLabel, playClock})
    scaledFonts_.push_back({w, w->font().pointSizeF(), QMargins()});
  for (BoxControl* b : navigationButtons) scaledFonts_.push_back({b, b->font().pointSizeF(), QMargins()});
  for (ScaledFont& f : scaledFonts_) {
    if (f.widget == puzzleNumberCaption) f.twips = QMargins(84, 0, 45, 0);
    if (f.widget == playClock) f.twips = QMargins(0, 0, 60, 0);
  }

  // The form at scale 1: its twips, or more where the bars' texts need it.
  scale_ = 1.0;
  ApplyScale();
  form_->setContentsMargins(0, ScaledTwips(kBarTop, 1.0), 0, 0);
  formBase_ = form_->sizeHint().expandedTo(QSize(TwipsToPixels(kFormWidth), TwipsToPixels(kClientHeight)));
  central->setMinimumSize(formBase_);
}

double MainWindow::BasePoints(const QWidget* w) const {
  for (const ScaledFont& f : scaledFonts_)
    if (f.widget == w && f.points > 0) return f.points;
  return w->font().pointSizeF();
}

void MainWindow::ApplyScale() {
  const double k = scale_;
  auto scaled = [k](const QMargins& m) {
    return QMargins(ScaledTwips(m.left(), k), ScaledTwips(m.top(), k), ScaledTwips(m.right(), k), ScaledTwips(m.bottom(), k));
  };
  for (const ScaledFont& f : scaledFonts_) {
    if (f.points > 0 && std::abs(f.widget->font().pointSizeF() - f.points * k) > 0.01) {
      QFont font = f.widget->font();
      font.setPointSizeF(f.points * k);
      f.widget->setFont(font);
    }
    if (!f.twips.isNull()) f.widget->setContentsMargins(scaled(f.twips));
    // The widgets of the bars are their twips at the scale.
    if (auto* sized = dynamic_cast<FormScaled*>(f.widget)) {
      sized->setFormScale(k);
      f.widget->updateGeometry();
    }
  }
  for (const Gap& g : gaps_) {
    const int px = g.vertical ? ScaledBand(g.top, g.twips, k) : ScaledTwips(g.twips, k);
    g.item->changeSize(g.vertical ? 0 : px, g.vertical ? px : 0, g.rest ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                       QSizePolicy::Fixed);
  }
  for (const auto& [layout, margins] : rowMargins_) layout->setContentsMargins(scaled(margins));
  // The rows are their bands' heights, or as tall as their widgets need; the navigation bar as
  // tall with the position as with the scheme chooser in its place.
  auto rowHeight = [k](QSpacerItem* item, int top, int height, std::initializer_list<QWidget*> widgets) {
    int px = ScaledBand(top, height, k);
    for (QWidget* w : widgets) px = std::max(px, w->sizeHint().height());
    item->changeSize(0, px, QSizePolicy::Fixed, QSizePolicy::Fixed);
  };
  rowHeight(barHeight_, kBarTop, kBarHeight,
            {navigationButtons[0], puzzleNumberCaption, puzzleNumberBox, countLabel, schemeChooser, schemeConfirmButton,
             undoButton, cancelButton});
  rowHeight(titleHeight_, kTitleTop, kTitleHeight, {titleBox, ratingLine, PuzInfo[0], PuzInfo[1], PuzInfo[2]});
  boardView->setFixedSize(ScaledTwips(kClientWidth, k), ScaledBand(kBoardTop, kBoardBottom - kBoardTop, k));
  digitPad->setFixedSize(ScaledTwips(kPadWidth, k), ScaledBand(kBoardTop + kPadTop, kPadHeight, k));
  QFont status = statusLine->font();
  status.setPointSizeF(BasePoints(statusLine) * k);
  statusRow_->setRowMinimumHeight(0, std::max(ScaledBand(kBoardBottom, kStatusBand, k),
                                              QFontMetrics(status).height() + 2));
  const int icon = static_cast<int>(std::lround(16 * k));
  for (BoxControl* b : {navigationButtons[0], navigationButtons[1], navigationButtons[2], navigationButtons[3], navigationButtons[4], schemeConfirmButton, undoButton, cancelButton})
    if (!b->Picture().isNull() && b->PictureSize() != QSize(icon, icon)) b->setPicture(b->Picture(), QSize(icon, icon));
  countLabel->setIndent(ScaledTwips(90, k));
  form_->invalidate();
}

void MainWindow::Relayout() {
  QWidget* central = centralWidget();
  const double baseWidth = formBase_.width(), baseHeight = formBase_.height();
  scale_ = std::max(1.0, std::min(central->width() / baseWidth, central->height() / baseHeight));
  // The form keeps its proportions and sits in the middle of a window of other proportions.
  offset_ = QPoint(static_cast<int>((central->width() - baseWidth * scale_) / 2),
                   static_cast<int>((central->height() - baseHeight * scale_) / 2));
  ApplyScale();
  const int width = static_cast<int>(std::lround(baseWidth * scale_)), height = static_cast<int>(std::lround(baseHeight * scale_));
  form_->setContentsMargins(offset_.x(), offset_.y() + ScaledTwips(kBarTop, scale_),
                            std::max(0, central->width() - offset_.x() - width),
                            std::max(0, central->height() - offset_.y() - height));
  form_->activate();
  boardView->setScale(scale_);
  // The busy overlay covers the title row and the board, the pause the board.
  const QRect board = boardView->geometry();
  busyOverlay->setGeometry(QRect(QPoint(board.left() + ScaledTwips(36, scale_), titleBox->y() - ScaledTwips(22, scale_)),
                                 QPoint(board.left() + ScaledTwips(6136, scale_), board.bottom())));
  if (pausedLabel) {
    pausedLabel->setGeometry(board);
    // In the font of the bars.
    QFont f = pausedLabel->font();
    f.setPointSizeF(BasePoints(statusLine) * scale_);
    if (pausedLabel->font() != f) pausedLabel->setFont(f);
  }
  FitStatusLine();
}

void MainWindow::GrowForm() {
  if (!form_ || scale_ <= 0) return;
  // What the rows need now, less the margins that centre the form.
  const QMargins m = form_->contentsMargins();
  const QSize need = form_->minimumSize() - QSize(m.left() + m.right(), m.top() + m.bottom() - ScaledTwips(kBarTop, scale_));
  const QSize have(static_cast<int>(std::lround(formBase_.width() * scale_)),
                   static_cast<int>(std::lround(formBase_.height() * scale_)));
  if (need.width() <= have.width() && need.height() <= have.height()) return;
  // A longer text than the form was made for: the form grows, and the window with it.
  formBase_ = formBase_.expandedTo(QSize(static_cast<int>(std::ceil(need.width() / scale_)),
                                         static_cast<int>(std::ceil(need.height() / scale_))));
  centralWidget()->setMinimumSize(formBase_);
  Relayout();
}

void MainWindow::FitStatusLine() {
  // The whole text, as the port was told it: the label may show less.
  const QString text = ToQt(port_->notices.status);
  // The line is as wide as its row.
  form_->activate();
  QFont f = statusLine->font();
  f.setPointSizeF(BasePoints(statusLine) * scale_);
  const QFont normal = f;
  const int margin = static_cast<int>(std::lround(4 * scale_));
  // The play clock keeps the right end of the line to itself.
  const int clock = !playClock->isHidden()
                        ? std::max(ScaledTwips(kClockRoom, scale_), playClock->sizeHint().width() + margin)
                        : 0;
  const int room = statusLine->width() - 2 * margin - clock;
  const int one = std::max(ScaledTwips(kStatusHeight, scale_), QFontMetrics(f).height() + 2);
  int height = one;
  QString shown = text;
  if (QFontMetrics(f).horizontalAdvance(text) > room) {
    // Two lines, in a smaller font when even they are not enough, down to a font still easy
    // to read; past that the text is cut with "…" and the whole of it is the tooltip.
    height = std::max(ScaledTwips(kStatusTwoLinesHeight, scale_), one);
    const QRect two(0, 0, room, height);
    bool fits = false;
    for (; !fits; f.setPointSizeF(f.pointSizeF() - 0.5)) {
      const QRect need = QFontMetrics(f).boundingRect(two, Qt::AlignCenter | Qt::TextWordWrap, text);
      fits = need.width() <= two.width() && need.height() <= two.height();
      if (fits || f.pointSizeF() - 0.5 < 7) break;
    }
    if (!fits) {
      f = normal;
      height = one;
      shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, room);
    }
  }
  if (statusLine->font() != f) statusLine->setFont(f);
  statusLine->setContentsMargins(margin, 0, margin + clock, 0);
  if (statusLine->text() != shown) statusLine->setText(shown);
  const QString tip = shown != text ? text : QString();
  if (statusLine->toolTip() != tip) statusLine->setToolTip(tip);
  if (statusLine->accessibleName() != text) statusLine->setAccessibleName(text);
  if (statusLine->height() != height || statusLine->minimumHeight() != height) {
    statusLine->setFixedHeight(height);
    form_->activate();
  }
}
}  // namespace melnoka::ui
