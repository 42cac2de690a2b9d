// The main window's form in twips: where the board, the status line and the client area lie,
// and how a twips rectangle becomes pixels at a scale. Shared by the window's own source files.
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

#include "draw/twips.h"

namespace melnoka::ui::form {

// The board view starts just above the frame around the board.
inline constexpr int kBoardTop = 840;
inline constexpr int kClientWidth = 6250 - 120;   // the start window less its side borders
inline constexpr int kClientHeight = 7880 - 705;  // less the caption bar, the menu bar and the borders

// The digit pad stands in a column to the right of the board; the form is that much wider.
inline constexpr int kPadLeft = kClientWidth, kPadWidth = 900;
inline constexpr int kFormWidth = kClientWidth + kPadWidth + 60;
// The play clock at the right end of the status line, and the room the status text leaves it.
inline constexpr int kClockRoom = 700;

// The status line: one line under the board, or two when its text needs them (it then
// reaches up into the space below the largest board).
inline constexpr int kStatusLeft = 24, kStatusTop = 6792, kStatusWidth = 6108, kStatusHeight = 264;
inline constexpr int kStatusTwoLinesTop = 6700, kStatusTwoLinesHeight = 450;

// Pixels at a scale, with both edges rounded so neighbours meet without gaps.
inline QRect Scaled(int left, int top, int width, int height, double scale, QPoint offset = {}) {
  const double k = scale / kTwipsPerPixel;
  const int x0 = static_cast<int>(std::lround(left * k)), y0 = static_cast<int>(std::lround(top * k));
  const int x1 = static_cast<int>(std::lround((left + width) * k));
  const int y1 = static_cast<int>(std::lround((top + height) * k));
  return QRect(offset.x() + x0, offset.y() + y0, x1 - x0, y1 - y0);
}

}  // namespace melnoka::ui::form
