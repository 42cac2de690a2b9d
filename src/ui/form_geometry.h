// The main window's form in twips: the bands it is laid out in from top to bottom (the
// navigation bar, the title row, the board with the digit pad beside it, the status line) and
// the widget of the bars that keeps its twips size at the window's scale. Shared by the window's
// own source files.
#pragma once

#include <QSize>
#include <cmath>
#include <functional>
#include <utility>

#include "draw/twips.h"

namespace melnoka::ui::form {

inline constexpr int kClientWidth = 6250 - 120;   // the start window less its side borders
inline constexpr int kClientHeight = 7880 - 705;  // less the caption bar, the menu bar and the borders

// The digit pad stands in a column to the right of the board; the form is that much wider.
inline constexpr int kPadGap = 30, kPadTop = 60, kPadWidth = 900, kPadHeight = 5880;
inline constexpr int kFormWidth = kClientWidth + kPadWidth + 60;

// The navigation bar and the title row above the board, and the gaps around them.
inline constexpr int kBarTop = 30, kBarHeight = 360, kBarGap = 30, kTitleHeight = 345;
// The board view starts just above the frame around the board, and ends just below the frame
// around the largest board.
inline constexpr int kBoardTop = 840, kBoardBottom = 6700;
inline constexpr int kTitleTop = kBarTop + kBarHeight + kBarGap;
inline constexpr int kTitleGap = kBoardTop - kTitleTop - kTitleHeight;

// The status line under the board: one line, or two when its text needs them. The play clock
// at its right end keeps that much of it to itself.
inline constexpr int kStatusLeft = 24, kStatusHeight = 264, kStatusTwoLinesHeight = 450;
// The band it stands in the middle of, a pixel short of the form's bottom so that the bands,
// rounded, are never taller than the form.
inline constexpr int kStatusBand = kClientHeight - kBoardBottom - 15;
inline constexpr int kClockRoom = 700;

// Twips at a scale, in whole pixels.
inline int ScaledTwips(double twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

// A band of the form from its top edge, both edges rounded so that bands meet without gaps and
// add up to the whole.
inline int ScaledBand(int top, int height, double scale) {
  return ScaledTwips(top + height, scale) - ScaledTwips(top, scale);
}

// What the window tells the widgets of its bars: the scale the form is drawn at.
class FormScaled {
 public:
  virtual ~FormScaled() = default;
  void setFormScale(double scale) { scale_ = scale; }

 protected:
  double scale_ = 1.0;
};

// A widget of the bars: as large as its twips at the window's scale, and larger where its text
// needs more (another language, a larger desktop font). The one that takes the rest of its row
// may be squeezed to its least width.
template <class W>
class FormSized : public W, public FormScaled {
 public:
  template <class... A>
  explicit FormSized(QSize twips, A&&... args) : W(std::forward<A>(args)...), twips_(twips), least_(twips.width()) {}

  void setLeastWidth(int twips) { least_ = twips; }
  // The width, in pixels, of what the widget stands in place of.
  void setWidthFrom(std::function<int()> width) { widthFrom_ = std::move(width); }
  QSize sizeHint() const override {
    const QSize need = Need(twips_.width());
    return widthFrom_ ? need.expandedTo(QSize(widthFrom_(), 0)) : need;
  }
  QSize minimumSizeHint() const override { return Need(least_); }

 private:
  QSize Need(int width) const {
    return QSize(ScaledTwips(width, scale_), ScaledTwips(twips_.height(), scale_)).expandedTo(W::minimumSizeHint());
  }

  QSize twips_;
  int least_;
  std::function<int()> widthFrom_;
};

}  // namespace melnoka::ui::form
