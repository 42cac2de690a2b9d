// The printed grid and the page layouts: where every box, number, sign, header and footer of
// a grid goes, the print scale, and the six layouts of 1 to 24 grids a page.
#pragma once

#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "print/page_painter.h"

namespace melnoka {

// The printable area, in units before scaling.
inline constexpr int kPortraitWidth = 11568;
inline constexpr int kLandscapeWidth = 21568;
inline constexpr int kPageHeight = 15960;

// The line printed under every grid: where the program can be had.
std::string PrintFooter(const ProgramState& s);

// Draws the grid of the board with its header and footer, with the reference point (x, y).
// showSolution prints the stored solution in the number cells, otherwise the captions.
// Signs always come from the captions.
void PrintPuzzleGrid(ProgramState& s, PagePainter& p, const std::string& header, std::int32_t x, std::int32_t y,
                     bool showSolution);

// Sets the page units: for grids above 7 x 7 the scale is first multiplied by factor; the page
// becomes scale x width by scale x height units and PrintScale takes the scale.
void SetPrintScale(ProgramState& s, PagePainter& p, float scale, float factor, std::int32_t height,
                   std::int32_t width);

// One of the six layouts of grids a page.
struct GridsLayout {
  int PerPage;      // 1, 2, 4, 6, 15 or 24
  int Orientation;  // kPortrait or kLandscape
  int Width;        // kPortraitWidth or kLandscapeWidth
  float Scale;
  float Factor;
};

// The layout for G grids a page; any G that is not one of the six gives the single-grid one.
const GridsLayout& LayoutFor(int perPage);

// v x scale, rounded to a whole number.
std::int32_t Scaled(double v, float scale);

// The reference point of the grid in place `slot` (0-based, page order) of the layout, with
// `scale` the print scale after SetPrintScale.
void GridPosition(const GridsLayout& layout, int slot, float scale, std::int32_t& x, std::int32_t& y);

// The page of the current puzzle: the board's puzzle above and its stored solution below,
// with the headers "Puzzle#" and "Solution#". Keeps the orientation as it is.
void PrintCurrentPage(ProgramState& s, PagePainter& p);

}  // namespace melnoka
