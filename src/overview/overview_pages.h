// The overview window's content: four thumbnails a page read from the puzzle file (the layout
// half of each record only), the page walk of its buttons and what a click on the surface picks.
// The window itself only draws these and forwards the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "solver/difficulty.h"

namespace melnoka {

inline constexpr int kOverviewMaxDim = 17;

struct OverviewState {
  std::int32_t OverviewFirst = 1;  // position of the top left thumbnail
  // The puzzle characters of the record read last, indexed [row][column] from 1; "" for empty.
  std::array<std::array<std::string, kOverviewMaxDim + 1>, kOverviewMaxDim + 1> OverviewGrid;
  std::int32_t OverviewDim = 0;  // 2N - 1 of the record read last
  std::string PointedPuzzle;     // position of the thumbnail under the pointer, "" before any move
};

// One thumbnail as the window draws it.
struct OverviewThumbnail {
  int Row = 1, Column = 1;  // place on the page, 1 or 2 each
  std::int32_t Position = 0;
  std::int32_t SignCount = 0;
  std::int32_t Dim = 0;
  std::array<std::array<std::string, kOverviewMaxDim + 1>, kOverviewMaxDim + 1> Grid;
  std::string Heading() const;  // "#12(10)"
  bool Rated = false;  // the record was read: its rating stands beside the heading
  Rating rating;
};

// Reads the layout half of record Position into OverviewGrid and OverviewDim. Failed (with an
// empty title and a sign count of 0) when the file does not hold that position or cannot be read.
void ReadOverviewRecord(ProgramState& s, OverviewState& o, const std::string& FileName, std::int32_t Position,
                        std::string& Title, std::int32_t& SignCount, bool& Failed);

// The thumbnails of the page whose top left is First: up to four, fewer at the end of the file,
// each with the rating of its puzzle as posed.
std::vector<OverviewThumbnail> DrawOverviewPage(ProgramState& s, OverviewState& o, std::int32_t First);

// "Total Puzzles = 25".
std::string OverviewTitle(const ProgramState& s);

// What a button of the window asks for.
enum class OverviewAction { Nothing, Redraw, Close, Print };

// Button `index` released: 0 previous, 1 first, 2 next, 3 last, 4 random, 5 close, 6 print.
// The page buttons move only when the file holds five puzzles or more.
OverviewAction OverviewButton(ProgramState& s, OverviewState& o, int index);

// The pointer moved to (X, Y), in twips from the top left of the window's surface.
void OverviewMouseMove(OverviewState& o, double X, double Y);

// A mouse button (1 left, 2 right) released on the surface. shown receives what the window
// shows; true when the window is to close (a right-button pick, which the main window shows).
bool OverviewMouseUp(ProgramState& s, OverviewState& o, int button, std::string& shown);

}  // namespace melnoka
