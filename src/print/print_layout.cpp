/*
 * Turns a board into drawing calls: boxes, numbers, signs, a header and a footer around a
 * reference point. The scale must be set first, because it reaches both the painter and
 * PrintScale, and PrintScale then determines font sizes and many of the grid positions. For pages
 * of several grids the caller takes a layout from LayoutFor, calls SetPrintScale, asks
 * GridPosition for the place and draws with PrintPuzzleGrid; PrintCurrentPage does the equivalent
 * for its two fixed places.
 */
#include "print/print_layout.h"

#include <cmath>

#include "core/board.h"
#include "core/download_address.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

constexpr double kStep = 375;  // between adjacent layout positions: three quarters of a 500 cell
constexpr double kBox = 480;
constexpr Colour kBoxColour = RGB(20, 20, 20);

// Factor raises Scale for grids above 7 x 7: the single layout goes from 0.55 to 0.55 x 1.25 =
// 0.6875, which puts more units on the page and so makes each box smaller.
constexpr GridsLayout kLayouts[] = {
    {1, kPortrait, kPortraitWidth, 0.55f, 1.25f},    {2, kPortrait, kPortraitWidth, 1.0f, 1.25f},
    {4, kPortrait, kPortraitWidth, 1.1f, 1.36f},     {6, kPortrait, kPortraitWidth, 1.15f, 1.35f},
    {15, kLandscape, kLandscapeWidth, 1.4f, 1.35f},  {24, kLandscape, kLandscapeWidth, 1.8f, 1.35f},
};

// Whole-number rounding with halves to the even neighbour, as everywhere in the program.
std::int32_t Round(double v) { return RoundWhole(v); }

}  // namespace

std::string PrintFooter(const ProgramState& s) {
  return DownloadLine(s.DownloadAddress, "Melnoka puzzles and the program: ");
}

void PrintPuzzleGrid(ProgramState& s, PagePainter& p, const std::string& header, std::int32_t x, std::int32_t y,
                     bool showSolution) {
  const double S = s.PrintScale;
  const int L = s.LayoutSize;
  p.SetFont(false, 8.0 / S);
  p.PrintText(x, y - 300.0, header);
  p.SetFont(true, 12.0 / S);
  p.SetLineWidth(4);
  const Puzzle board = BoardPuzzle(s);
  auto shown = [&board](CellId i) { return ShownText(board[i], board.KindOf(i)); };
  // Numbers stand at odd rows and columns, 750 units apart, which leaves a gap of 270 after a box
  // of 480. The sign between two neighbours has one even coordinate; positions with both even are
  // not drawn.
  for (int r = 1; r <= L; r += 2) {
    for (int c = 1; c <= L; c += 2) {
      const CellId i = board.At(r, c);
      const double X = x + kStep * (c - 1);
      const double Y = y + kStep * (r - 1);
      p.Rectangle(X, Y, X + kBox, Y + kBox, kBoxColour);
      const char solution = board[i].solution;
      // A stored solution of 0 means there is none and must become an empty text, not a string
      // holding a zero character.
      const std::string number = showSolution ? (solution ? std::string(1, solution) : std::string()) : shown(i);
      if (!number.empty()) p.PrintText(X + 160, Y + 60, number);
      if (c < L) {
        const std::string sign = shown(board.At(r, c + 1));
        if (!sign.empty()) p.PrintText(X + 550, Y + 100, sign);
      }
      if (r < L) {
        const std::string sign = shown(board.At(r + 1, c));
        // The "v" stands higher than the "^" so that both sit in the middle of the gap.
        if (!sign.empty()) p.PrintText(X + 500.0 / 3, sign == "v" ? Y + 450 : Y + 500, sign);
      }
    }
  }
  p.SetFont(true, 5.0 / S);
  // The last row of boxes starts kStep x (L - 1) below y and is 480 high, so the footer lies 70
  // units under it.
  p.PrintText(x, y + kStep * (L - 1) + 550, PrintFooter(s));
}

void SetPrintScale(ProgramState& s, PagePainter& p, float scale, float factor, std::int32_t height,
                   std::int32_t width) {
  // GridSize is that of the board about to be drawn, so its record must be read before this call.
  if (s.GridSize > 7) scale *= factor;
  p.SetScale(scale, width, height);
  s.PrintScale = scale;
}

const GridsLayout& LayoutFor(int perPage) {
  for (const GridsLayout& l : kLayouts)
    if (l.PerPage == perPage) return l;
  return kLayouts[0];
}

std::int32_t Scaled(double v, float scale) { return Round(v * static_cast<double>(scale)); }

void GridPosition(const GridsLayout& layout, int slot, float S, std::int32_t& x, std::int32_t& y) {
  switch (layout.PerPage) {
    case 2:
      x = 1100;
      y = slot == 0 ? 1400 : 9700;
      return;
    case 4: {
      const std::int32_t right = Scaled(7100 / 1.1, S);
      x = slot % 2 == 0 ? 1500 : right;
      y = slot < 2 ? 1800 : 10400;
      return;
    }
    case 6: {
      // Serves as the x of the right column and the y of the middle row, so slot 3 lies at (far,
      // far): 6800 at the plain scale of 1.15, 9180 once the factor 1.35 is in it.
      const std::int32_t far = Scaled(6800 / 1.15, S);
      const std::int32_t columns[2][3] = {{1000, 1000, Scaled(1000 / 1.15, S)}, {far, far, far}};
      const std::int32_t rows[3] = {1000, far, Scaled(12600 / 1.15, S)};
      x = columns[slot % 2][slot / 2];
      y = rows[slot / 2];
      return;
    }
    case 15:
    case 24: {
      const int across = layout.PerPage == 15 ? 5 : 6;
      const double scale = layout.Scale;  // the layout's own scale, before any factor
      const int i = slot % across + 1;
      const int j = slot / across + 1;
      // Dividing by the layout's scale and multiplying by S leaves just the factor, while the
      // margins stay fixed. Slot 7 of 15 has i = 3 and j = 2: (13000, 9200) without the factor,
      // (17200, 11580) with it.
      x = Scaled((i - 1) * 6000 / scale, S) + 1000;
      y = Scaled((j - 1) * 6800 / scale, S) + 2400;
      return;
    }
    default:
      x = 1100;
      y = 1400;
      return;
  }
}

void PrintCurrentPage(ProgramState& s, PagePainter& p) {
  const float S = s.GridSize > 7 ? 1.0f : 0.8f;
  p.SetScale(S, kPortraitWidth, kPageHeight);
  s.PrintScale = S;
  const Puzzle& b = s.Board;
  const std::string title = (b.headerRead ? DecimalText(b.headerNumber) : std::string()) + " " + b.title;
  PrintPuzzleGrid(s, p, "Puzzle#" + title, 1100, 700, false);
  // The lower grid starts at 8750 x 0.8 = 7000 for grids up to 7 x 7, and at 8750 for larger ones.
  PrintPuzzleGrid(s, p, "Solution#" + title, 1100, Scaled(8750, S), true);
}

}  // namespace melnoka
