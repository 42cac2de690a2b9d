// Window geometry is laid out in twips; the screen works in device-independent pixels
// (Qt scales those for high-density screens).
#pragma once

#include <cmath>

namespace melnoka::ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel for a twips coordinate.
constexpr int TwipsToPixels(double twips) {
  const double px = twips / kTwipsPerPixel;
  return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

constexpr double PixelsToTwips(double px) { return px * kTwipsPerPixel; }

}  // namespace melnoka::ui
