// BoxControl: the program's own push button. A rectangle with a centred caption, an
// optional centred picture and a three-dimensional frame drawn from straight lines; it
// looks pressed while a mouse button is held on it. Containers act on MouseUp only.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

namespace melnoka::ui {

// One frame line in the control's twips coordinates.
struct BoxLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool visible = false;
};

// Where the seven frame lines of a control of inner size w x h (twips) lie.
// Line1 top, Line2 left, Line3 bottom, Line4 right, Line5 outer right shadow,
// Line6 outer bottom shadow; Line7 only stores PicBack and is never placed.
struct BoxFrame {
  BoxLine Line1, Line2, Line3, Line4, Line5, Line6;
};
BoxFrame BoxFrameFor(double w, double h, int borderWidth, int drawFrame, int drawStyle, bool pressed,
                     bool enabled);

// Top-left corner (twips) of a picture of natural size pw x ph (hundredths of a
// millimetre) in a control of inner size w x h (twips).
void BoxPicturePlace(double w, double h, double pw, double ph, double& left, double& top);

class BoxControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
  Q_PROPERTY(QColor BorderTop READ BorderTop WRITE setBorderTop)
  Q_PROPERTY(QColor BorderLeft READ BorderLeft WRITE setBorderLeft)
  Q_PROPERTY(QColor BorderRight READ BorderRight WRITE setBorderRight)
  Q_PROPERTY(QColor BorderBottom READ BorderBottom WRITE setBorderBottom)
  Q_PROPERTY(QColor MaskColor READ MaskColor WRITE setMaskColor)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(int DrawStyle READ DrawStyle WRITE setDrawStyle)
  Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
  Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
  Q_PROPERTY(QColor PicBack READ PicBack WRITE setPicBack)
  Q_PROPERTY(int DrawFrame READ DrawFrame WRITE setDrawFrame)
  // What the control says about its members to a form designer.
  Q_CLASSINFO("DblClick", "Occurs when the user presses and releases a mouse button and then presses and releases it again over an object.")
  Q_CLASSINFO("KeyDown", "Occurs when the user presses a key while an object has the focus.")
  Q_CLASSINFO("KeyPress", "Occurs when the user presses and releases an ANSI key.")
  Q_CLASSINFO("KeyUp", "Occurs when the user releases a key while an object has the focus.")
  Q_CLASSINFO("MouseDown", "Occurs when the user presses the mouse button while an object has the focus.")
  Q_CLASSINFO("MouseMove", "Occurs when the user moves the mouse.")
  Q_CLASSINFO("MouseUp", "Occurs when the user releases the mouse button while an object has the focus.")
  Q_CLASSINFO("Refresh", "Forces a complete repaint of a object.")
  Q_CLASSINFO("BorderWidth", "Returns or sets the width of a control's border.")
  Q_CLASSINFO("BorderTop", "Returns/sets the color of an object's border.")
  Q_CLASSINFO("BorderLeft", "Returns/sets the color of an object's border.")
  Q_CLASSINFO("BorderRight", "Returns/sets the color of an object's border.")
  Q_CLASSINFO("BorderBottom", "Returns/sets the color of an object's border.")
  Q_CLASSINFO("MaskColor", "Returns/sets the color that specifies transparent areas in the MaskPicture.")
  Q_CLASSINFO("Picture", "Returns/sets a graphic to be displayed in a control.")
  Q_CLASSINFO("ToolTipText", "Returns/sets the text displayed when the mouse is paused over the control.")
  Q_CLASSINFO("DrawStyle", "Determines the line style for output from graphics methods.")
  Q_CLASSINFO("FontSize", "Specifies the size (in points) of the font that appears in each row for the given level.")
  Q_CLASSINFO("FontBold", "Returns/sets bold font styles.")

 public:
  explicit BoxControl(QWidget* parent = nullptr);

  // ---- properties -----------------------------------------------------------------
  // The caption and frame colours follow the face (dark on a light PicBack, light on a
  // dark one) until they are set; an invalid colour goes back to following it.
  QColor ForeColor() const { return foreColor_.value_or(automaticColour()); }
  void setForeColor(const QColor& c);

  QString Caption() const { return caption_; }
  void setCaption(const QString& text);

  QFont Font() const { return font(); }
  void setFont(const QFont& f);  // redraws

  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);

  QColor BorderTop() const { return borderTop_.value_or(automaticColour()); }
  QColor BorderLeft() const { return borderLeft_.value_or(automaticColour()); }
  QColor BorderRight() const { return borderRight_.value_or(automaticColour()); }
  QColor BorderBottom() const { return borderBottom_.value_or(automaticColour()); }
  void setBorderTop(const QColor& c);
  void setBorderLeft(const QColor& c);
  void setBorderRight(const QColor& c);
  void setBorderBottom(const QColor& c);

  QColor MaskColor() const { return maskColor_; }
  void setMaskColor(const QColor& c) { maskColor_ = c; }

  // The picture: an icon drawn at the given size in device-independent pixels (sharp on
  // high-density screens), or a plain pixmap at its own size. An empty icon clears it.
  QIcon Picture() const { return picture_; }
  QSize PictureSize() const { return pictureSize_; }
  void setPicture(const QIcon& icon, const QSize& size = QSize(16, 16));
  void setPicture(const QPixmap& pixmap);
  // A monochrome picture (an icon drawn in one colour on a transparent ground) is painted
  // in the caption colour, so it reads on light and dark faces alike; other pictures keep
  // their own colours.
  bool MonochromePicture() const { return monochromePicture_; }
  void setMonochromePicture(bool on);

  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text);

  int DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);

  double FontSize() const { return fontSize_; }
  void setFontSize(double points);

  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);

  QColor PicBack() const { return picBack_; }
  void setPicBack(const QColor& c);

  int DrawFrame() const { return drawFrame_; }
  void setDrawFrame(int flag);

  // Enabled is the widget's own enabled state (setEnabled / isEnabled).
  bool Enabled() const { return isEnabled(); }

  // ---- methods --------------------------------------------------------------------
  void Refresh();  // repaints at once
  bool KeepDown();  // shows the pressed look and keeps it; raises no event
  bool KeepUp();    // shows the released look; raises no event
  bool IsPressed() const { return pressed_; }

  QSize sizeHint() const override;

  // The frame as it is drawn now (twips), for the container's tests.
  BoxFrame CurrentFrame() const;
  // Where the caption sits (pixels).
  QRect CaptionRect() const;

 signals:
  // In this order: MouseUp, MouseMove, Click, DblClick, KeyDown, KeyPress, KeyUp,
  // MouseDown. Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt;
  // X and Y in twips.
  void MouseUp(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void Click();
  void DblClick();
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void KeyUp(int keyCode, int shift);
  void MouseDown(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QFont captionFont() const;
  QColor automaticColour() const;
  QColor CaptionPen() const;  // the caption's colour as drawn now
  void eventPoint(const QPointF& pos, double& x, double& y) const;

  std::optional<QColor> foreColor_;
  QString caption_ = QStringLiteral("Label1");
  int borderWidth_ = 1;
  std::optional<QColor> borderTop_, borderLeft_, borderRight_, borderBottom_;
  QColor maskColor_ = QColor(0, 0, 0);
  QIcon picture_;
  QSize pictureSize_;
  bool monochromePicture_ = false;
  QString toolTipText_;
  int drawStyle_ = 5;
  double fontSize_ = 8;
  bool fontBold_ = false;
  QColor picBack_;
  int drawFrame_ = 1;
  bool pressed_ = false;
  Qt::MouseButtons held_;
};

}  // namespace melnoka::ui
