#include "solver/candidates.h"

#include <string>

#include "core/board.h"
#include "core/play.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

// The number a cell shows: its leading digits as a text without leading zeros, "" when there
// is none (or when it is 0).
std::string LeadingNumber(const std::string& t) {
  std::string digits;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    if (digits.empty() && c == '0') continue;
    digits.push_back(c);
  }
  return digits;
}

// The digit a number cell holds: its given or the digit entered; 0 for none (marks, a list of
// candidates and a character of a file are no digit).
int DigitIn(const Puzzle& b, int i) {
  if (i < 0 || b.KindOf(CellId(i)) != PlaceKind::Number) return 0;
  const Place& p = b.places[static_cast<std::size_t>(i)];
  switch (WhatShows(p)) {
    case Shows::Given: return p.given;
    case Shows::Entry: return p.entry;
    default: return 0;
  }
}

// The digits a number cell shows: its digit, its list or its marks; "" for none.
std::string ShownDigits(const Puzzle& b, int i) {
  const Place& p = b.places[static_cast<std::size_t>(i)];
  if (b.KindOf(CellId(i)) != PlaceKind::Number || WhatShows(p) == Shows::Foreign) return "";
  return PlaceText(p, PlaceKind::Number);
}

std::string DigitChar(int d) { return std::string(1, static_cast<char>('0' + d)); }

}  // namespace

std::string DigitsBelowMax(const std::string& a, const std::string& b) {
  int largest = 0;
  for (char c : b)
    if (DigitValue(c) > largest) largest = DigitValue(c);
  std::string out;
  for (char c : a)
    if (DigitValue(c) < largest) out.push_back(c);
  return out;
}

std::string DigitsAboveMin(const std::string& a, const std::string& b) {
  int smallest = 99;
  for (char c : b)
    if (DigitValue(c) < smallest) smallest = DigitValue(c);
  std::string out;
  for (char c : a)
    if (DigitValue(c) > smallest) out.push_back(c);
  return out;
}

std::string RemoveDigits(const std::string& a, const std::string& b) {
  std::string out;
  for (char c : a)
    if (b.find(c) == std::string::npos) out.push_back(c);
  return out;
}

std::string AllowedDigits(const ProgramState& s, int index) {
  const Puzzle& b = s.Board;
  const int N = s.GridSize;
  const int L = s.LayoutSize;
  const std::string own = PlaceText(b.places[static_cast<std::size_t>(index)], KindOfCell(s, index));
  std::string cand = own.empty() ? s.AllDigits : own;

  // Only the digits of the row and the column take digits away: marks and lists do not.
  const int row = s.CellRow[index], col = s.CellCol[index];
  for (int c = 1; c <= L; ++c) {
    const int d = DigitIn(b, s.CellIndex[row][c]);
    if (d) cand = RemoveDigits(cand, DigitChar(d));
  }
  for (int r = 1; r <= L; ++r) {
    const int d = DigitIn(b, s.CellIndex[r][col]);
    if (d) cand = RemoveDigits(cand, DigitChar(d));
  }

  const std::string one = "1";
  const std::string top = DigitChar(N);
  // One neighbouring sign: under `larger` this cell is the larger side, under `smaller` the
  // smaller one; the number or list beyond the sign bounds it when it shows one.
  auto bound = [&](int sign, int beyond, Sign larger, Sign smaller) {
    if (sign < 0) return;
    const std::string m = beyond >= 0 ? LeadingNumber(ShownDigits(b, beyond)) : std::string();
    const Sign shown = b.places[static_cast<std::size_t>(sign)].sign;
    if (shown == Sign::None) return;
    if (shown == larger) {
      cand = RemoveDigits(cand, one);
      if (!m.empty()) cand = DigitsAboveMin(cand, m);
    } else if (shown == smaller) {
      cand = RemoveDigits(cand, top);
      if (!m.empty()) cand = DigitsBelowMax(cand, m);
    }
  };
  const int left = s.NeighbourLeft[index], right = s.NeighbourRight[index];
  const int down = s.NeighbourDown[index], up = s.NeighbourUp[index];
  bound(left, left >= 0 ? left - 1 : -1, Sign::Less, Sign::Greater);
  bound(right, right >= 0 ? right + 1 : -1, Sign::Greater, Sign::Less);
  bound(down, down >= 0 ? down + L : -1, Sign::Down, Sign::Up);
  bound(up, up >= 0 ? up - L : -1, Sign::Up, Sign::Down);

  if (!cand.empty()) return cand;
  return own;
}

int CheckSignPlacement(ProgramState& s, int signCell, const std::string& sign) {
  const Puzzle& board = s.Board;
  const int N = s.GridSize;
  const int L = s.LayoutSize;
  const bool horizontal = sign == "<" || sign == ">";
  const int first = horizontal ? signCell - 1 : signCell - L;
  const int second = horizontal ? signCell + 1 : signCell + L;
  const int a = (first >= 0 && first <= s.LastCell) ? DigitIn(board, first) : 0;
  const int b = (second >= 0 && second <= s.LastCell) ? DigitIn(board, second) : 0;
  bool refused = false;
  if (sign == "<" || sign == "^") {
    refused = a == N || b == 1 || (a != 0 && b != 0 && a > b);
  } else if (sign == ">" || sign == "v") {
    refused = a == 1 || b == N || (a != 0 && b != 0 && a < b);
  }
  if (refused) {
    s.port().ShowStatus(MELNOKA_TEXT("Solver", "%1 error").Arg(sign));
    return -1;
  }
  s.port().ShowStatus("");
  return 0;
}

int CheckExtremeSigns(const ProgramState& s, Text& message) {
  const Puzzle& b = s.Board;
  const int top = s.GridSize;
  for (int i = 0; i <= s.LastCell; ++i) {
    if (!IsNumberCell(s, i)) continue;
    const int d = DigitIn(b, i);
    const bool isOne = d == 1;
    if (!isOne && d != top) continue;
    const std::string t = DigitChar(d);
    const int left = s.NeighbourLeft[i], up = s.NeighbourUp[i];
    const int right = s.NeighbourRight[i], down = s.NeighbourDown[i];
    // Left, above, right, below: the sign that asks for a number below 1 or above N.
    const char* signs = isOne ? "<^>v" : ">v<^";
    const int around[4] = {left, up, right, down};
    for (int k = 0; k < 4; ++k) {
      if (around[k] < 0 || SignChar(b.places[static_cast<std::size_t>(around[k])].sign) != signs[k]) continue;
      const std::string sign(1, signs[k]);
      message = MELNOKA_TEXT("Solver", "%1 error").Arg(k < 2 ? sign + t : t + sign);
      return i;
    }
  }
  message = Text();
  return 99;
}

int CheckExtremeSigns(const ProgramState& s, std::string& message) {
  Text text;
  const int cell = CheckExtremeSigns(s, text);
  message = text.English();
  return cell;
}

}  // namespace melnoka
