/*
 * Turns characters into places of the board and back. PutRecordChar fills a place from a record
 * and RecordChar writes it out again, while PlaceText, ShownText and PosedText give its text for
 * display. All but PutRecordChar rank a number cell's contents through WhatShows, so a change of
 * order there reaches each of them.
 */
#include "core/puzzle.h"

#include <bit>

namespace melnoka {

char SignChar(Sign sign) {
  switch (sign) {
    case Sign::Less: return '<';
    case Sign::Greater: return '>';
    case Sign::Up: return '^';
    case Sign::Down: return 'v';
    case Sign::None: break;
  }
  return 0;
}

Sign SignFrom(char c, PlaceKind kind) {
  if (kind == PlaceKind::AcrossSign) {
    if (c == '<') return Sign::Less;
    if (c == '>') return Sign::Greater;
  } else if (kind == PlaceKind::DownSign) {
    if (c == '^') return Sign::Up;
    if (c == 'v' || c == 'V') return Sign::Down;
  }
  return Sign::None;
}

DigitSet DigitSet::FromText(std::string_view text) {
  DigitSet set;
  // Duplicates fall together and the order is lost: "3313" gives the set whose Text is "13".
  for (char c : text)
    if (c >= '1' && c <= '9') set = set.with(c - '0');
  return set;
}

int DigitSet::size() const { return std::popcount(bits_); }

std::string DigitSet::Text() const {
  std::string t;
  if (bits_ == 0) return t;
  for (int d = 1; d <= 9; ++d)
    if (has(d)) t.push_back(static_cast<char>('0' + d));
  return t;
}

Shows WhatShows(const Place& p) {
  if (p.foreign) return Shows::Foreign;
  if (p.given) return Shows::Given;
  if (p.entry) return Shows::Entry;
  if (!p.candidates.empty()) return Shows::Candidates;
  if (!p.marks.empty()) return Shows::Marks;
  return Shows::Nothing;
}

void PutRecordChar(Place& p, PlaceKind kind, char c) {
  // The reset below would wipe the solution too, so one stored before this call is carried over.
  const char solution = p.solution;
  p = Place{};
  p.solution = solution;
  if (c == '.' || c == '?') return;
  if (kind == PlaceKind::Number && c >= '1' && c <= '9') {
    p.given = static_cast<std::uint8_t>(c - '0');
    return;
  }
  p.sign = SignFrom(c, kind);
  // A character that fits no sign at this kind of place is kept as foreign: '5' on an across place
  // gives Sign::None and foreign '5', and '<' on a down place stays '<'.
  if (p.sign == Sign::None) p.foreign = c == 'V' ? 'v' : c;
}

char RecordChar(const Place& p) {
  if (p.foreign) return p.foreign;
  if (p.sign != Sign::None) return SignChar(p.sign);
  switch (WhatShows(p)) {
    case Shows::Given: return static_cast<char>('0' + p.given);
    case Shows::Nothing: return '.';
    default: return '?';  // what was entered is progress, not the puzzle as posed
  }
}

char SolutionChar(const Place& p) { return p.solution ? p.solution : '.'; }

std::string PlaceText(const Place& p, PlaceKind) {
  if (p.foreign) return std::string(1, p.foreign);
  if (p.sign != Sign::None) return std::string(1, SignChar(p.sign));
  switch (WhatShows(p)) {
    case Shows::Given: return std::string(1, static_cast<char>('0' + p.given));
    case Shows::Entry: return std::string(1, static_cast<char>('0' + p.entry));
    case Shows::Candidates: return p.candidates.Text();
    case Shows::Marks: return p.marks.Text();
    default: return "";
  }
}

std::string TwoLineList(const std::string& t) {
  // "1234567" becomes "12345", a line break and "67"; five digits or fewer stay on one line.
  return t.size() <= 5 ? t : t.substr(0, 5) + "\r\n" + t.substr(5);
}

std::string ShownText(const Place& p, PlaceKind kind) {
  std::string t = PlaceText(p, kind);
  return t.size() > 5 ? TwoLineList(t) : t;
}

std::string PosedText(const Place& p, PlaceKind kind) {
  const Shows shows = WhatShows(p);
  if (shows == Shows::Entry || shows == Shows::Marks) return "";
  if (shows == Shows::Candidates && p.candidatesBy != Whose::Given) return "";
  return ShownText(p, kind);
}

int GivenDigitOf(const Place& p) {
  // A digit read onto a sign place sits in foreign, so '5' there counts as 5, while other foreign
  // characters count as 0.
  if (p.foreign >= '1' && p.foreign <= '9') return p.foreign - '0';
  if (p.foreign) return 0;
  return p.given;
}

}  // namespace melnoka
