#include "core/board.h"

#include <cmath>
#include <string>

#include "core/text_value.h"

namespace melnoka {

void EmptyPosition(ProgramState& s, int i) {
  s.Cell[i].Caption.clear();
  s.CellText[i].clear();
  s.SmallerSides[static_cast<std::size_t>(i)] = 0;
  s.GivenValue[i] = 0;
  s.PlayerText[i].clear();
}

void FontFollowsCaption(Label& cell) {
  std::size_t shown = 0;
  for (char c : cell.Caption)
    if (c != ' ' && c != '\r' && c != '\n') ++shown;
  if (shown == 0) return;
  cell.FontBold = shown == 1;
  cell.FontSize = shown == 1 ? 13 : 6;
}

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
  s.Cell[0].Width = 400;
  s.Cell[0].Height = 380;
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
  for (int d = 1; d <= n; ++d) s.AllDigits.push_back(static_cast<char>('0' + d));

  for (int i = 0; i < kCellSlots; ++i) {
    s.Cell[i].Visible = false;
    s.Cell[i].BackStyle = 0;
    EmptyPosition(s, i);
  }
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
        s.CellIndex[r][c] = count;
        s.CellRow[count] = r;
        s.CellCol[count] = c;
        ++count;
      }
    }
    for (int i = 0; i <= s.LastCell; ++i) {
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

    const int w = s.Cell[0].Width;
    const int h = s.Cell[0].Height;
    int top = 950;
    for (int r = 1; r <= L; ++r) {
      if (r > 1) top += h - ((r % 2 == 1) ? 110 : 0);
      for (int c = 1; c <= L; ++c) {
        Label& cell = s.Cell[s.CellIndex[r][c]];
        cell.Width = w;
        cell.Height = h;
        // Rounded, not cut: 0.85 has no exact binary form, and cutting would lose a twip.
        cell.Left = 160 + static_cast<int>(std::lround((c - 1) * 0.85 * w));
        cell.Top = top;
        cell.Appearance = 0;
        cell.BorderStyle = 0;
        cell.Alignment = 2;
        cell.BackColor = s.SchemeColours[2];
        cell.Visible = true;
      }
    }
    s.CellKind.fill(0);
    for (int i = 0; i <= s.LastCell; ++i) {
      const bool oddRow = s.CellRow[i] % 2 == 1;
      const bool oddCol = s.CellCol[i] % 2 == 1;
      if (oddRow && oddCol) {
        Label& cell = s.Cell[i];
        cell.Appearance = 1;
        cell.BorderStyle = 1;
        cell.BackStyle = 1;
        cell.BackColor = s.NumberCellColour;
        s.CellKind[i] = 1;
      } else if (oddRow) {
        s.CellKind[i] = 2;
      } else if (oddCol) {
        s.CellKind[i] = 3;
      }
    }
    s.CluePositions.fill(0);
    int k = 1;
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b) s.CluePositions[k++] = a * 10 + b;

    s.BoardFrame.Top = 860;
    s.BoardFrame.Left = 70;
    s.BoardFrame.Width = s.Cell[s.LastCell].Left + s.Cell[0].Left + static_cast<int>(std::lround(0.75 * w));
    s.BoardFrame.Height = s.Cell[s.LastCell].Top - s.Cell[0].Top + static_cast<int>(std::lround(1.65 * h));
    for (int i = 0; i <= s.LastCell; ++i) {
      if (s.CellRow[i] % 2 == 0 && s.CellCol[i] % 2 == 0) s.Cell[i].Visible = false;
    }
    return;
  }

  for (int i = 0; i <= s.LastCell; ++i) {
    s.Cell[i].Visible = true;
    if (s.CellKind[i] == 1) {
      Label& cell = s.Cell[i];
      cell.Appearance = 1;
      cell.BorderStyle = 1;
      cell.BackStyle = 1;
      cell.BackColor = s.NumberCellColour;
    }
    if (s.CellRow[i] % 2 == 0 && s.CellCol[i] % 2 == 0) s.Cell[i].Visible = false;
  }
}

void ClearUndoList(ProgramState& s) { s.Edits.clear(); }

namespace {

std::string PlainText(const std::string& caption) {
  std::string t;
  for (char c : caption)
    if (c != '\r' && c != '\n') t.push_back(c);
  return t;
}

// The given value the cells keep for a place: a list hinted while the puzzle was edited
// counts as the number its digits form.
std::int32_t GivenNumber(const Place& p, const std::string& text) {
  if (p.foreign) return DigitValue(p.foreign);
  if (WhatShows(p) == Shows::Candidates && p.candidatesBy == Whose::Given) return ValWhole(text);
  return p.given;
}

// What the player put into a number cell, as the cells keep it: the player's digit, or the
// marks (also where the solver's digit or candidates lie over them).
std::string PlayerLayer(const Place& p) {
  if (p.foreign || p.given) return "";
  if (p.entry && p.entryBy == Whose::Player) return std::string(1, static_cast<char>('0' + p.entry));
  return p.marks.Text();
}

}  // namespace

void ShowPlace(ProgramState& s, int i) {
  const Place& p = s.Board.places[static_cast<std::size_t>(i)];
  Label& cell = s.Cell[i];
  if (p.solution)
    s.SolutionText[i].assign(1, p.solution);
  else
    s.SolutionText[i].clear();
  s.PlayerText[i].clear();
  if (p.HoldsNothing()) {
    // Most places of a record read hold nothing; an empty label keeps its font.
    cell.Caption.clear();
    s.CellText[i].clear();
    s.GivenValue[i] = 0;
    return;
  }
  const PlaceKind kind = KindOfCell(s, i);
  std::string text = PlaceText(p, kind);
  if (text.size() > 5)
    cell.Caption = TwoLineList(text);
  else
    cell.Caption = text;
  // A list is drawn small however few digits it has: one mark is a mark, not a number.
  const Shows shows = WhatShows(p);
  if (kind == PlaceKind::Number && (shows == Shows::Marks || shows == Shows::Candidates)) {
    cell.FontBold = false;
    cell.FontSize = 6;
  } else if (kind == PlaceKind::Number) {
    FontFollowsCaption(cell);
  }
  s.GivenValue[i] = GivenNumber(p, text);
  if (!p.given && !p.foreign && (p.entry || !p.marks.empty())) s.PlayerText[i] = PlayerLayer(p);
  s.CellText[i] = std::move(text);
}

Label ShownLabel(const ProgramState& s, int i) {
  Label cell = s.Cell[i];
  if (!s.SolutionShown) return cell;
  const std::string& t = s.SolutionText[i];
  cell.Caption = (t == "." || t == "?") ? std::string() : t;
  // A solution digit reads like a given, whatever the cell showed before.
  if (s.CellKind[i] == 1) FontFollowsCaption(cell);
  return cell;
}

void ShowBoard(ProgramState& s) {
  for (int i = 0; i <= s.LastCell; ++i) ShowPlace(s, i);
}

Place PlaceFromCells(const ProgramState& s, int i) {
  // The model knows best wherever the cells still show what it holds (a mark of one digit
  // looks like a number on the cells).
  if (s.Board.size == s.GridSize) {
    const Place& known = s.Board.places[static_cast<std::size_t>(i)];
    const std::string text = PlaceText(known, KindOfCell(s, i));
    if (text == PlainText(s.Cell[i].Caption) && PlayerLayer(known) == s.PlayerText[i] &&
        (known.solution ? s.SolutionText[i] == std::string(1, known.solution) : s.SolutionText[i].empty()) &&
        GivenNumber(known, text) == s.GivenValue[i])
      return known;
  }
  Place p;
  const std::string& solution = s.SolutionText[i];
  if (!solution.empty()) p.solution = solution.size() > 1 ? '?' : solution[0];
  const PlaceKind kind = KindOfCell(s, i);
  const std::string shown = PlainText(s.Cell[i].Caption);
  if (shown.empty()) return p;
  if (kind != PlaceKind::Number) {
    p.sign = shown.size() == 1 ? SignFrom(shown[0], kind) : Sign::None;
    if (p.sign == Sign::None) p.foreign = shown[0];
    return p;
  }
  const std::string& player = s.PlayerText[i];
  const std::int32_t given = s.GivenValue[i];
  if (shown.size() == 1) {
    const char c = shown[0];
    if (c < '1' || c > '9') {
      p.foreign = c;
    } else if (given > 0) {
      p.given = static_cast<std::uint8_t>(c - '0');
    } else {
      p.entry = static_cast<std::uint8_t>(c - '0');
      p.entryBy = player == shown ? Whose::Player : Whose::Solver;
      if (p.entryBy == Whose::Solver && player.size() > 1) p.marks = DigitSet::FromText(player);
    }
    return p;
  }
  const DigitSet list = DigitSet::FromText(shown);
  if (given > 0) {
    p.candidates = list;
    p.candidatesBy = Whose::Given;
  } else if (player == shown) {
    p.marks = list;
  } else {
    p.candidates = list;
    if (player.size() > 1) p.marks = DigitSet::FromText(player);
  }
  return p;
}

Puzzle ShownPuzzle(const ProgramState& s) {
  Puzzle b;
  b.size = s.GridSize;
  for (int i = 0; i <= s.LastCell && i < kPlaces; ++i) b.places[static_cast<std::size_t>(i)] = PlaceFromCells(s, i);
  b.title = s.Board.title;
  b.headerNumber = s.Board.headerNumber;
  b.headerRead = s.Board.headerRead;
  b.signCount = s.ConstraintTotal;
  b.givenCount = s.ClueTotal;
  return b;
}

}  // namespace melnoka
