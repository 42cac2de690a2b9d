#include "controls/box_control.h"

#include <QApplication>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "controls/key_codes.h"
#include "controls/scheme_colour.h"
#include "draw/twips.h"

namespace melnoka::ui {

BoxFrame BoxFrameFor(double w, double h, int borderWidth, int drawFrame, int drawStyle, bool pressed,
                     bool enabled) {
  BoxFrame f;
  const double d = borderWidth == 1 ? 0 : 10;
  f.Line3 = {0, h - 20, w - 20, h - 20, true};
  f.Line4 = {w - 20, 0, w - 20, h - 20, true};
  f.Line1 = {0, d, w, d, true};
  f.Line2 = {d, 0, d, h, true};
  // The outer shadow lines are only drawn with the solid line style, and not while the
  // control is disabled.
  const bool shadow = drawStyle == 0 && enabled;
  f.Line5 = {w - 10, 0, w - 10, h + 10, shadow};
  f.Line6 = {0, h - 10, w, h - 10, shadow};
  if (drawFrame != 1 || pressed) {
    for (BoxLine* line : {&f.Line1, &f.Line2, &f.Line3, &f.Line4, &f.Line5, &f.Line6}) line->visible = false;
  }
  return f;
}

void BoxPicturePlace(double w, double h, double pw, double ph, double& left, double& top) {
  left = (w - pw / 2) / 2 - 24;
  top = (h - ph / 2) / 2 - 24;
}

namespace {

// Hundredths of a millimetre for a length in device-independent pixels (96 a inch).
double HimetricOf(int px) { return px * 2540.0 / 96.0; }

// The pixel a frame line falls on: twips are cut down to whole pixels, so the bottom and
// right edges (20 twips in) sit one pixel inside the outer shadow (10 twips in).
int LinePixel(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel)); }

// Paints one frame line as a band of whole pixels, `width` pixels thick.
void PaintLine(QPainter& p, const BoxLine& line, int width, const QColor& colour, int wpx, int hpx) {
  if (!line.visible) return;
  const bool horizontal = std::abs(line.y2 - line.y1) < std::abs(line.x2 - line.x1);
  const int b = std::max(1, width);
  if (horizontal) {
    const int y = std::clamp(LinePixel(line.y1), 0, hpx - 1) - b / 2;
    const int x1 = std::clamp(LinePixel(line.x1), 0, wpx - 1);
    const int x2 = std::clamp(LinePixel(line.x2), 0, wpx - 1);
    p.fillRect(QRect(std::min(x1, x2), std::max(0, y), std::abs(x2 - x1) + 1, b), colour);
  } else {
    const int x = std::clamp(LinePixel(line.x1), 0, wpx - 1) - b / 2;
    const int y1 = std::clamp(LinePixel(line.y1), 0, hpx - 1);
    const int y2 = std::clamp(LinePixel(line.y2), 0, hpx - 1);
    p.fillRect(QRect(std::max(0, x), std::min(y1, y2), b, std::abs(y2 - y1) + 1), colour);
  }
}

}  // namespace

namespace {

// The control is a push button to assistive technology, pressed as by the mouse.
class BoxControlAccessible : public QAccessibleWidget {
 public:
  explicit BoxControlAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !widget()->isEnabled()) return;
    emit static_cast<BoxControl*>(widget())->MouseUp(1, 0, 0, 0);
  }
};

QAccessibleInterface* BoxControlFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("melnoka::ui::BoxControl") && object && object->isWidgetType())
    return new BoxControlAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

BoxControl::BoxControl(QWidget* parent) : QWidget(parent) {
  static const bool factory = [] {
    QAccessible::installFactory(BoxControlFactory);
    return true;
  }();
  (void)factory;
  picBack_ = QApplication::palette().color(QPalette::Button);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);  // MouseMove also while no button is held
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoxControl::setForeColor(const QColor& c) {
  foreColor_ = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  update();
}
void BoxControl::setCaption(const QString& text) {
  caption_ = text;
  update();
}
void BoxControl::setFont(const QFont& f) {
  QWidget::setFont(f);
  if (f.pointSizeF() > 0) fontSize_ = f.pointSizeF();
  fontBold_ = f.bold();
  update();
}
void BoxControl::setBorderWidth(int width) {
  borderWidth_ = width;
  update();
}
void BoxControl::setBorderTop(const QColor& c) {
  borderTop_ = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  update();
}
void BoxControl::setBorderLeft(const QColor& c) {
  borderLeft_ = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  update();
}
void BoxControl::setBorderRight(const QColor& c) {
  borderRight_ = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  update();
}
void BoxControl::setBorderBottom(const QColor& c) {
  borderBottom_ = c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  update();
}
void BoxControl::setPicture(const QIcon& icon, const QSize& size) {
  picture_ = icon;
  pictureSize_ = icon.isNull() ? QSize() : size;
  update();
}
void BoxControl::setPicture(const QPixmap& pixmap) {
  if (pixmap.isNull()) {
    setPicture(QIcon());
    return;
  }
  setPicture(QIcon(pixmap), pixmap.deviceIndependentSize().toSize());
}
void BoxControl::setMonochromePicture(bool on) {
  monochromePicture_ = on;
  update();
}
void BoxControl::setToolTipText(const QString& text) {
  toolTipText_ = text;
  setToolTip(text);
  // A screen reader names the button by what its tooltip says.
  setAccessibleName(text);
}
void BoxControl::setDrawStyle(int style) {
  drawStyle_ = style;
  update();
}
void BoxControl::setFontSize(double points) {
  fontSize_ = points;
  update();
}
void BoxControl::setFontBold(bool bold) {
  fontBold_ = bold;
  update();
}
void BoxControl::setPicBack(const QColor& c) {
  picBack_ = c;
  update();
}
void BoxControl::setDrawFrame(int flag) {
  drawFrame_ = flag;
  update();
}

void BoxControl::Refresh() {
  if (isVisible()) {
    repaint();
  } else {
    update();
  }
}

bool BoxControl::KeepDown() {
  pressed_ = true;
  update();
  return true;
}

bool BoxControl::KeepUp() {
  pressed_ = false;
  update();
  return true;
}

QSize BoxControl::sizeHint() const { return QSize(TwipsToPixels(390), TwipsToPixels(360)); }

BoxFrame BoxControl::CurrentFrame() const {
  return BoxFrameFor(PixelsToTwips(width()), PixelsToTwips(height()), borderWidth_, drawFrame_, drawStyle_,
                     pressed_, isEnabled());
}

QColor BoxControl::automaticColour() const { return ReadableTextOn(picBack_); }

QColor BoxControl::CaptionPen() const {
  QColor pen = ForeColor();
  if (!isEnabled()) {
    // A disabled caption is drawn half way to the face.
    pen = QColor((pen.red() + picBack_.red()) / 2, (pen.green() + picBack_.green()) / 2,
                 (pen.blue() + picBack_.blue()) / 2);
  }
  return pen;
}

QFont BoxControl::captionFont() const {
  QFont f = font();
  if (fontSize_ > 0) f.setPointSizeF(fontSize_);
  f.setBold(fontBold_);
  return f;
}

QRect BoxControl::CaptionRect() const {
  if (caption_.isEmpty()) return {};
  const QFontMetrics fm(captionFont());
  const QSize size = fm.size(Qt::TextShowMnemonic, caption_);
  return QRect((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void BoxControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int wpx = width(), hpx = height();
  p.fillRect(rect(), picBack_);

  const double w = PixelsToTwips(wpx), h = PixelsToTwips(hpx);
  if (!picture_.isNull() && pictureSize_.isValid()) {
    double left = 0, top = 0;
    BoxPicturePlace(w, h, HimetricOf(pictureSize_.width()), HimetricOf(pictureSize_.height()), left, top);
    QPixmap pm;
    if (monochromePicture_) {
      // The icon's shape, filled with the caption colour (faded like the caption when
      // the control is disabled).
      pm = picture_.pixmap(pictureSize_, devicePixelRatioF(), QIcon::Normal);
      QPainter tint(&pm);
      tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
      tint.fillRect(QRect(QPoint(0, 0), pm.size()), CaptionPen());
    } else {
      const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
      pm = picture_.pixmap(pictureSize_, devicePixelRatioF(), mode);
    }
    p.drawPixmap(QPoint(TwipsToPixels(left), TwipsToPixels(top)), pm);
  }

  const QRect captionRect = CaptionRect();
  if (!captionRect.isEmpty()) {
    p.setFont(captionFont());
    p.setPen(CaptionPen());
    p.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
  }

  const BoxFrame f = CurrentFrame();
  const QColor shadow = BorderBottom().darker(160);
  PaintLine(p, f.Line5, 1, shadow, wpx, hpx);
  PaintLine(p, f.Line6, 1, shadow, wpx, hpx);
  PaintLine(p, f.Line3, borderWidth_, BorderBottom(), wpx, hpx);
  PaintLine(p, f.Line4, borderWidth_, BorderRight(), wpx, hpx);
  PaintLine(p, f.Line1, borderWidth_, BorderTop(), wpx, hpx);
  PaintLine(p, f.Line2, borderWidth_, BorderLeft(), wpx, hpx);

  if (pressed_) {
    // The pressed look: the raised frame gives way to a single flat border.
    p.setPen(QPen(BorderTop(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, wpx - 1, hpx - 1));
  }
  if (hasFocus() && focusPolicy() & Qt::TabFocus) {
    // The keyboard is here: a dotted ring inside the frame, in the caption colour.
    QPen ring(CaptionPen(), 2, Qt::DotLine);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, wpx - 9, hpx - 9));
  }
}

void BoxControl::eventPoint(const QPointF& pos, double& x, double& y) const {
  // Over the caption the position is reported in the caption's own coordinates.
  const QRect captionRect = CaptionRect();
  QPointF at = pos;
  if (!captionRect.isEmpty() && captionRect.contains(pos.toPoint())) at -= captionRect.topLeft();
  x = PixelsToTwips(at.x());
  y = PixelsToTwips(at.y());
}

void BoxControl::mousePressEvent(QMouseEvent* event) {
  held_ |= event->button();
  KeepDown();
  double x = 0, y = 0;
  eventPoint(event->position(), x, y);
  emit MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), x, y);
}

void BoxControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: pressed again, and its release is a MouseUp.
  held_ |= event->button();
  KeepDown();
  double x = 0, y = 0;
  eventPoint(event->position(), x, y);
  emit MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), x, y);
  emit DblClick();
}

void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
  if (!(held_ & event->button())) return;
  held_ &= ~event->button();
  KeepUp();
  double x = 0, y = 0;
  eventPoint(event->position(), x, y);
  const bool inside = rect().contains(event->position().toPoint());
  const bool left = event->button() == Qt::LeftButton;
  // Any of the handlers may hide or delete this control; emit through a guard.
  QPointer<BoxControl> self(this);
  emit MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), x, y);
  if (self && left && inside) emit Click();
}

void BoxControl::mouseMoveEvent(QMouseEvent* event) {
  double x = 0, y = 0;
  eventPoint(event->position(), x, y);
  emit MouseMove(ButtonOf(event->buttons()), ShiftOf(event->modifiers()), x, y);
}

void BoxControl::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(KeyCodeOf(event), ShiftOf(event->modifiers()));
  const int ascii = KeyAsciiOf(event);
  if (ascii >= 0) emit KeyPress(ascii);
  // The container sees the key as well.
  event->ignore();
}

void BoxControl::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) emit KeyUp(KeyCodeOf(event), ShiftOf(event->modifiers()));
  event->ignore();
}

void BoxControl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) {
      held_ = {};
      pressed_ = false;
    }
    update();
  }
  if (event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void BoxControl::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void BoxControl::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace melnoka::ui
