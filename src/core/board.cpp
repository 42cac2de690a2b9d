/*
 * Sets up the number grid with its signs and turns what a place holds into text. For grid size n
 * the layout has 2n - 1 rows and columns, indexed row by row from 0. BuildBoard empties the places
 * on every call but refills the lookup tables only when the size has changed, which LayoutBuiltFor
 * tells. SetStartupValues marks the tables as not built, so it belongs before the first
 * BuildBoard.
 */
#include "core/board.h"

#include <string>

#include "core/text_value.h"

namespace melnoka {

void SetStartupValues(ProgramState& s) {
  s.PauseIntervalMs = 4000;
  s.PausedSolveRunning = false;
  s.CellColourOn = kCellColourOff;
  s.LayoutBuiltFor = -1;
  s.ErrorCellColour = RGB(150, 50, 50);
  s.StepCellColour = RGB(10, 200, 10);
  s.StepLineColour = RGB(210, 210, 220);
  s.ConstraintTotal = 10;
  s.LevelNames = {"", "VeryHard", "Hard", "Easy", "VeryEasy"};
  // The strings hold 9, 16, 25 and so on up to 81 digits, so the square for grid size n is entry n
  // - 3.
  s.BaseSquares = {
      "321132213",
      "2431431231241243",
      "2145352314452313412513542",
      "514632326541245316631425163254452163",
      "6354721741263547213563146572523716415632472675413",
      "7281345621438765532618741765438264375218461825378572614338547621",
      "752391468569127834813254679985612743476835921341968257127483596634579182298746315",
  };
  s.GridSize = 4;
}

void BuildBoard(ProgramState& s) {
  const int n = s.GridSize;
  const int L = 2 * n - 1;
  s.LayoutSize = L;
  s.LastCell = L * L - 1;
  s.AllDigits.clear();
  // One character per digit, which holds for sizes up to 9.
  for (int d = 1; d <= n; ++d) s.AllDigits.push_back(static_cast<char>('0' + d));

  s.SmallerSides.fill(0);
  s.Highlights.fill(Highlight::None);
  // The places empty too; the stored solution stays until the next read or creation.
  for (Place& p : s.Board.places) {
    const char solution = p.solution;
    p = Place{};
    p.solution = solution;
  }
  s.Board.size = n;

  const bool sameSize = (n == s.LayoutBuiltFor);
  if (!sameSize) {
    s.LayoutBuiltFor = n;

    int count = 0;
    for (int r = 1; r <= L; ++r) {
      for (int c = 1; c <= L; ++c) {
        // For n = 4, L is 7: row 2, column 1 gets index 7 and the last cell 48.
        s.CellIndex[r][c] = count;
        s.CellRow[count] = r;
        s.CellCol[count] = c;
        ++count;
      }
    }
    for (int i = 0; i <= s.LastCell; ++i) {
      // -1 means no neighbour; the next loop leaves it standing at the edges.
      s.NeighbourLeft[i] = s.NeighbourRight[i] = s.NeighbourUp[i] = s.NeighbourDown[i] = -1;
    }
    for (int r = 1; r <= L; ++r) {
      for (int c = 1; c <= L; ++c) {
        const int i = s.CellIndex[r][c];
        if (c > 1) s.NeighbourLeft[i] = s.CellIndex[r][c - 1];
        if (c < L) s.NeighbourRight[i] = s.CellIndex[r][c + 1];
        if (r > 1) s.NeighbourUp[i] = s.CellIndex[r - 1][c];
        if (r < L) s.NeighbourDown[i] = s.CellIndex[r + 1][c];
      }
    }

    s.CellKind.fill(0);
    for (int i = 0; i <= s.LastCell; ++i) {
      const bool oddRow = s.CellRow[i] % 2 == 1;
      const bool oddCol = s.CellCol[i] % 2 == 1;
      if (oddRow && oddCol) {
        s.CellKind[i] = 1;
      } else if (oddRow) {
        s.CellKind[i] = 2;
      } else if (oddCol) {
        s.CellKind[i] = 3;
      }
    }
    s.CluePositions.fill(0);
    // Entry 0 stays 0; for n = 4 the entries 1, 5 and 16 are 11, 21 and 44.
    int k = 1;
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b) s.CluePositions[k++] = a * 10 + b;
  }
}

void ClearUndoList(ProgramState& s) { s.Edits.clear(); }

// A foreign character decides alone, even where a given is set too.
bool CountsAsGiven(const Place& p) {
  if (p.foreign) return DigitValue(p.foreign) > 0;
  if (WhatShows(p) == Shows::Candidates && p.candidatesBy == Whose::Given) return true;
  return p.given > 0;
}

std::string PlayersText(const Place& p) {
  if (p.foreign || p.given) return "";
  // A digit that is not the player's falls through to the marks.
  if (p.entry && p.entryBy == Whose::Player) return std::string(1, static_cast<char>('0' + p.entry));
  return p.marks.Text();
}

std::string TextShownAt(const ProgramState& s, int i) {
  if (i < 0 || i > s.LastCell || i >= kPlaces) return {};
  const Place& p = s.Board.places[static_cast<std::size_t>(i)];
  if (s.SolutionShown) {
    if (!p.solution || p.solution == '.' || p.solution == '?') return {};
    return std::string(1, p.solution);
  }
  return ShownText(p, KindOfCell(s, i));
}

// Works on a copy, so the board itself keeps its own size and counts.
Puzzle BoardPuzzle(const ProgramState& s) {
  Puzzle b = s.Board;
  b.size = s.GridSize;
  b.title = s.Board.title;
  b.headerNumber = s.Board.headerNumber;
  b.headerRead = s.Board.headerRead;
  b.signCount = s.ConstraintTotal;
  b.givenCount = s.ClueTotal;
  return b;
}

}  // namespace melnoka
