// How each place of the board looks, built from the board model when it is drawn: where it
// lies in twips, the text it shows, its font and its colour. The window's board, its keyboard
// frame, the bitmap export and the drawing helper all draw from this.
#pragma once

#include <string>

#include "core/program_state.h"

namespace melnoka::ui {

// A rectangle of the form in twips.
struct TwipsBox {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

// Where place index of a layout layoutSize places wide lies on the window (row by row from 0).
TwipsBox PlaceBox(int layoutSize, int index);
// The frame drawn around a board of that layout.
TwipsBox BoardFrameBox(int layoutSize);

// One place as the board draws it.
struct PlaceLook {
  bool visible = false;  // the corners between four signs show nothing
  bool raised = false;   // a number cell: opaque, raised and framed; a sign blends with the board
  std::string text;      // as the board breaks it: a long list on two lines ("\r\n")
  bool bold = false;
  int fontSize = 8;      // points
  Colour back = 0;       // of a number cell
  bool players = false;  // the player's number or marks, drawn in the player's colour
  bool solvers = false;  // a number the solver put there (or the solution shown): drawn apart
  friend bool operator==(const PlaceLook&, const PlaceLook&) = default;
};

// Place i of the board as it shows now: what it holds (or the stored solution while View
// Solution is on), a digit in the given font and any list small, however few its digits; a
// number cell in the number cells' colour or in that of its highlight.
PlaceLook LookOf(const ProgramState& s, int i);

}  // namespace melnoka::ui
