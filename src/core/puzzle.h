// The puzzle on the board as the engine knows it: its size, what every place of the layout
// holds (a number cell's given, the digit entered and whose it is, the player's marks; a sign
// or none between neighbours), the stored solution, and the record's title, counts and header
// number. No form: how a place looks is the window's business.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace melnoka {

inline constexpr int kPlaces = 291;  // layout indices 0..290: room for the 17 x 17 layout of 9 x 9

// A place of the layout by its index, (row - 1) * L + (column - 1).
struct CellId {
  std::int16_t index = -1;
  constexpr CellId() = default;
  constexpr explicit CellId(int i) : index(static_cast<std::int16_t>(i)) {}
  constexpr int value() const { return index; }
  constexpr bool valid() const { return index >= 0; }
  friend constexpr bool operator==(CellId, CellId) = default;
};

// What a place of the layout is, by the parity of its row and column.
enum class PlaceKind : std::uint8_t {
  Corner,      // even row, even column: holds nothing
  Number,      // odd row, odd column
  AcrossSign,  // odd row, even column: between a left and a right number cell
  DownSign,    // even row, odd column: between an upper and a lower number cell
};

// Kind of the place at 1-based layout row and column.
constexpr PlaceKind KindAt(int row, int col) {
  const bool oddRow = row % 2 == 1, oddCol = col % 2 == 1;
  if (oddRow && oddCol) return PlaceKind::Number;
  if (oddRow) return PlaceKind::AcrossSign;
  if (oddCol) return PlaceKind::DownSign;
  return PlaceKind::Corner;
}

// A sign between neighbours: Less "<" and Greater ">" across, Up "^" and Down "v" downwards.
enum class Sign : std::uint8_t { None, Less, Greater, Up, Down };

char SignChar(Sign sign);  // 0 for None
// The sign a character stands for at a place of that kind ("V" is "v"); None when it is none.
Sign SignFrom(char c, PlaceKind kind);

// Whose a digit or a list of digits in a number cell is.
enum class Whose : std::uint8_t { Given, Player, Solver };

// A set of the digits 1..9, bit d for digit d.
class DigitSet {
 public:
  constexpr DigitSet() = default;
  static constexpr DigitSet Of(int d) { return DigitSet(static_cast<std::uint16_t>(1u << d)); }
  static constexpr DigitSet UpTo(int n) { return DigitSet(static_cast<std::uint16_t>(((1u << (n + 1)) - 1) & ~1u)); }
  // The digits 1..9 of a text, other characters left aside.
  static DigitSet FromText(std::string_view text);
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool has(int d) const { return d >= 1 && d <= 9 && (bits_ >> d & 1u); }
  int size() const;
  constexpr DigitSet with(int d) const { return DigitSet(static_cast<std::uint16_t>(bits_ | (1u << d))); }
  constexpr DigitSet without(int d) const { return DigitSet(static_cast<std::uint16_t>(bits_ & ~(1u << d))); }
  constexpr DigitSet toggled(int d) const { return DigitSet(static_cast<std::uint16_t>(bits_ ^ (1u << d))); }
  constexpr std::uint16_t bits() const { return bits_; }
  friend constexpr DigitSet operator&(DigitSet a, DigitSet b) { return DigitSet(static_cast<std::uint16_t>(a.bits_ & b.bits_)); }
  // The digits in ascending order, "" for the empty set.
  std::string Text() const;
  friend constexpr bool operator==(DigitSet, DigitSet) = default;

 private:
  constexpr explicit DigitSet(std::uint16_t bits) : bits_(bits) {}
  std::uint16_t bits_ = 0;
};

// What one place holds. A number cell shows the first of: its given, the digit entered, the
// list of candidates, the player's marks. A file may put characters the program never writes
// on any place (a blank, a letter, a digit where a sign goes): such a place holds that
// character as it was read, and writes it back so.
struct Place {
  std::uint8_t given = 0;            // the given digit, 0 when none
  std::uint8_t entry = 0;            // a digit entered into a cell without a given, 0 when none
  Whose entryBy = Whose::Player;     // Player or Solver
  DigitSet candidates;               // a list of candidates shown in place of the marks
  Whose candidatesBy = Whose::Solver;  // Solver (a solve that stalled), Given (hinted while edited)
  DigitSet marks;                    // the player's marks (kept under the solver's entries)
  Sign sign = Sign::None;
  char foreign = 0;                  // a character of a file that is none of the above, else 0
  char solution = 0;                 // the stored solution character ("V" read as "v"), 0 when none

  friend bool operator==(const Place&, const Place&) = default;

  bool HoldsNothing() const {
    return given == 0 && entry == 0 && candidates.empty() && marks.empty() && sign == Sign::None && foreign == 0;
  }
};

// What a number cell shows, in the order it is seen.
enum class Shows : std::uint8_t { Nothing, Foreign, Given, Entry, Candidates, Marks };
Shows WhatShows(const Place& p);

struct Puzzle {
  std::int32_t size = 4;  // N, 3..9
  std::array<Place, kPlaces> places{};
  std::string title;
  std::int32_t headerNumber = 0;  // the number written after the "#"
  bool headerRead = false;        // false until a record's header gave headerNumber
  std::int32_t signCount = 0;     // as the info line gives it (or counted)
  std::int32_t givenCount = 0;

  int LayoutSize() const { return 2 * size - 1; }
  int LastCell() const { return LayoutSize() * LayoutSize() - 1; }
  CellId At(int row, int col) const { return CellId((row - 1) * LayoutSize() + (col - 1)); }
  int RowOf(CellId c) const { return c.value() / LayoutSize() + 1; }
  int ColOf(CellId c) const { return c.value() % LayoutSize() + 1; }
  PlaceKind KindOf(CellId c) const { return KindAt(RowOf(c), ColOf(c)); }
  Place& operator[](CellId c) { return places[static_cast<std::size_t>(c.value())]; }
  const Place& operator[](CellId c) const { return places[static_cast<std::size_t>(c.value())]; }

  // Empties every place and the solution; size and title stay.
  void Clear() { places.fill(Place{}); }
};

// A record's row line character put on the place (puzzle half), and the place's character as a
// record writes it: the posed puzzle only ("?" for what was entered, "." for nothing).
void PutRecordChar(Place& p, PlaceKind kind, char c);
char RecordChar(const Place& p);
char SolutionChar(const Place& p);  // "." when there is none

// The place as one text: the digit, the list of digits, the sign or the foreign character;
// "" for nothing.
std::string PlaceText(const Place& p, PlaceKind kind);

// A list of more than five digits as the board shows it: on two lines, after the fifth.
std::string TwoLineList(const std::string& digits);
// The place as the board shows it: PlaceText, with a long list on two lines.
std::string ShownText(const Place& p, PlaceKind kind);
// What the place shows of the puzzle as posed: a given digit, a sign, a character a file put
// there, a list hinted while the puzzle was edited (as shown); "" for what was entered.
std::string PosedText(const Place& p, PlaceKind kind);

// The number a place stands for in the record's count of givens: a given digit, or a digit a
// file put elsewhere; 0 otherwise.
int GivenDigitOf(const Place& p);

}  // namespace melnoka
