// The printed page as the print layout sees it: a small set of drawing operations in page
// units. The desktop program paints them on a printer or a PDF file; tests record them.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka {

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

class PagePainter {
 public:
  virtual ~PagePainter() = default;

  // 1 portrait, 2 landscape; takes effect from the next page that is started.
  virtual void SetOrientation(int orientation) = 0;
  // The printable area becomes scale x width units across and scale x height units down,
  // with the origin at its top left corner. A point of font size is then `scale` twips of a
  // page that is width twips across.
  virtual void SetScale(double scale, int width, int height) = 0;
  virtual void SetFont(bool bold, double points) = 0;
  virtual void SetLineWidth(int width) = 0;
  // A text whose top left corner is at (x, y).
  virtual void PrintText(double x, double y, const std::string& text) = 0;
  // The outline of the rectangle between two corners.
  virtual void Rectangle(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // Starts a new page. A new page followed directly by the end of the document adds no page.
  virtual void NewPage() = 0;
  // Ends the document and hands it over. False when that failed, or when the device failed
  // earlier in the job.
  virtual bool EndDoc() = 0;
  // True once the device has failed; the job should stop drawing.
  virtual bool Failed() const = 0;
  // What went wrong, for the message to the user ("" when nothing did).
  virtual std::string Failure() const = 0;
};

}  // namespace melnoka
