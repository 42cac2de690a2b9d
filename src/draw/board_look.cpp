#include "draw/board_look.h"

#include <cmath>

#include "core/board.h"
#include "core/play.h"

namespace melnoka::ui {

namespace {

// The size of a place's label, and where the first one lies.
constexpr int kPlaceWidth = 400, kPlaceHeight = 380;
constexpr int kFirstLeft = 160, kFirstTop = 950;
// The rows of signs overlap the number rows above them by this much.
constexpr int kSignRowOverlap = 110;

int TopOfRow(int row) {
  int top = kFirstTop;
  for (int r = 2; r <= row; ++r) top += kPlaceHeight - (r % 2 == 1 ? kSignRowOverlap : 0);
  return top;
}

int LeftOfColumn(int col) {
  // Rounded, not cut: 0.85 has no exact binary form, and cutting would lose a twip.
  return kFirstLeft + static_cast<int>(std::lround((col - 1) * 0.85 * kPlaceWidth));
}

Colour BackOf(const ProgramState& s, Highlight h) {
  switch (h) {
    case Highlight::StepTarget: return s.StepCellColour;
    case Highlight::StepPartner:
    case Highlight::StepLine: return s.StepLineColour;
    case Highlight::Error: return s.ErrorCellColour;
    case Highlight::None:
    case Highlight::Conflict: break;
  }
  return s.NumberCellColour;
}

}  // namespace

TwipsBox PlaceBox(int layoutSize, int index) {
  const int L = layoutSize > 0 ? layoutSize : 1;
  const int row = index / L + 1, col = index % L + 1;
  return {LeftOfColumn(col), TopOfRow(row), kPlaceWidth, kPlaceHeight};
}

TwipsBox BoardFrameBox(int layoutSize) {
  const TwipsBox last = PlaceBox(layoutSize, layoutSize * layoutSize - 1);
  return {70, 860, last.left + kFirstLeft + static_cast<int>(std::lround(0.75 * kPlaceWidth)),
          last.top - kFirstTop + static_cast<int>(std::lround(1.65 * kPlaceHeight))};
}

PlaceLook LookOf(const ProgramState& s, int i) {
  PlaceLook look;
  if (i < 0 || i > s.LastCell || i >= kCellSlots) return look;
  const PlaceKind kind = KindOfCell(s, i);
  look.visible = kind != PlaceKind::Corner;
  look.raised = kind == PlaceKind::Number;
  look.back = look.raised ? BackOf(s, s.Highlights[static_cast<std::size_t>(i)]) : s.SchemeColours[2];
  look.text = TextShownAt(s, i);
  if (!look.raised || look.text.empty()) return look;
  const Place& p = s.Board.places[static_cast<std::size_t>(i)];
  const Shows shows = WhatShows(p);
  // A list is drawn small however few digits it has: one mark is a mark, not a number.
  const bool list = !s.SolutionShown && (shows == Shows::Marks || shows == Shows::Candidates);
  std::size_t characters = 0;
  for (char c : look.text)
    if (c != ' ' && c != '\r' && c != '\n') ++characters;
  if (list || characters > 1) {
    look.fontSize = 6;
  } else if (characters == 1) {
    look.bold = true;
    look.fontSize = 13;
  }
  const CellOwner owner = OwnerOf(s, i);
  look.players = owner == CellOwner::Player;
  look.solvers = owner == CellOwner::Solver && characters == 1 && !list;
  return look;
}

}  // namespace melnoka::ui
