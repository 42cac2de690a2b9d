// The board model as the tests set it up and read it back: what a place holds as one text,
// and a given, a sign, the solver's digits or a solution character put on a place.
#pragma once

#include <string>

#include "core/board.h"
#include "core/play.h"

namespace melnoka::testing {

inline Place& PlaceAt(ProgramState& s, int i) { return s.Board.places[static_cast<std::size_t>(i)]; }
inline const Place& PlaceAt(const ProgramState& s, int i) { return s.Board.places[static_cast<std::size_t>(i)]; }

// What place i holds as one text: the digit, the list, the sign or a file's character.
inline std::string TextAt(const ProgramState& s, int i) { return PlaceTextAt(s, i); }

// Place i emptied, its stored solution kept.
inline Place& Emptied(ProgramState& s, int i) {
  Place& p = PlaceAt(s, i);
  const char solution = p.solution;
  p = Place{};
  p.solution = solution;
  return p;
}

// A character on place i as a record's puzzle half puts it there: a digit on a number cell
// is a given, a sign on a sign place its sign, anything else the file's own character.
inline void PutChar(ProgramState& s, int i, char c) {
  s.Board.size = s.GridSize;
  PutRecordChar(Emptied(s, i), KindOfCell(s, i), c);
}
inline void PutGiven(ProgramState& s, int i, int digit) { PutChar(s, i, static_cast<char>('0' + digit)); }
inline void PutSign(ProgramState& s, int i, const std::string& sign) {
  if (sign.empty()) {
    Emptied(s, i);
    return;
  }
  PutChar(s, i, sign[0]);
}
// The solver's digits on a number cell, as a solve puts them: one digit its entry, more its
// candidates (the player's marks stay under them).
inline void PutSolversOn(Place& p, DigitSet digits) {
  p.given = 0;
  p.foreign = 0;
  p.entry = 0;
  p.candidates = {};
  p.candidatesBy = Whose::Solver;
  if (digits.size() == 1) {
    for (int d = 1; d <= 9; ++d)
      if (digits.has(d)) p.entry = static_cast<std::uint8_t>(d);
    p.entryBy = Whose::Solver;
  } else {
    p.candidates = digits;
  }
}
inline void PutSolvers(ProgramState& s, int i, const std::string& digits) {
  s.Board.size = s.GridSize;
  PutSolversOn(PlaceAt(s, i), DigitSet::FromText(digits));
}
// What place i shows on the board, a long list on two lines, as the board draws it.
inline std::string CaptionAt(const ProgramState& s, int i) {
  return ShownText(PlaceAt(s, i), KindOfCell(s, i));
}
// The number a place stands for as part of the puzzle: a given, a digit a file put there, the
// digits of a list hinted while the puzzle was edited; 0 otherwise.
inline int GivenAt(const ProgramState& s, int i) {
  const Place& p = PlaceAt(s, i);
  if (!CountsAsGiven(p)) return 0;
  if (p.foreign) return p.foreign - '0';
  if (p.given) return p.given;
  return std::stoi(p.candidates.Text());
}
inline std::string PlayersAt(const ProgramState& s, int i) { return PlayersText(PlaceAt(s, i)); }
// The font the board draws a number cell in: a list small (6 points) however few its digits,
// one digit bold in 13 points.
inline bool ListAt(const ProgramState& s, int i) {
  const Shows shows = WhatShows(PlaceAt(s, i));
  return shows == Shows::Marks || shows == Shows::Candidates;
}
inline int FontSizeAt(const ProgramState& s, int i) { return ListAt(s, i) ? 6 : 13; }
inline bool BoldAt(const ProgramState& s, int i) { return !ListAt(s, i); }
// What the board shows on place i, put there by the solver: a digit its entry, more digits its
// candidates, a sign its sign, any other character the file's own.
inline void PutShown(ProgramState& s, int i, const std::string& text) {
  s.Board.size = s.GridSize;
  Place& p = Emptied(s, i);
  if (text.empty()) return;
  if (KindOfCell(s, i) != PlaceKind::Number) {
    if (text.size() == 1) PutChar(s, i, text[0]);
    else p.foreign = text[0];
    return;
  }
  if (text.size() == 1 && (text[0] < '1' || text[0] > '9')) {
    p.foreign = text[0];
    return;
  }
  PutSolversOn(p, DigitSet::FromText(text));
}
inline void PutSolution(ProgramState& s, int i, char c) { PlaceAt(s, i).solution = c; }
inline std::string SolutionAt(const ProgramState& s, int i) {
  const char c = PlaceAt(s, i).solution;
  return c ? std::string(1, c) : std::string();
}

}  // namespace melnoka::testing
