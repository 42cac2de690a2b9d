#include <gtest/gtest.h>

#include <string>

#include "core/puzzle.h"

namespace melnoka::testing {
namespace {

TEST(Puzzle, CellIdsKindsAndLayoutOfAThreeByThree) {
  Puzzle b;
  b.size = 3;
  EXPECT_EQ(b.LayoutSize(), 5);
  EXPECT_EQ(b.LastCell(), 24);
  EXPECT_EQ(b.At(1, 1), CellId(0));
  EXPECT_EQ(b.At(5, 5), CellId(24));
  EXPECT_EQ(b.RowOf(CellId(13)), 3);
  EXPECT_EQ(b.ColOf(CellId(13)), 4);
  EXPECT_EQ(b.KindOf(CellId(12)), PlaceKind::Number);
  EXPECT_EQ(b.KindOf(CellId(1)), PlaceKind::AcrossSign);
  EXPECT_EQ(b.KindOf(CellId(5)), PlaceKind::DownSign);
  EXPECT_EQ(b.KindOf(CellId(6)), PlaceKind::Corner);
  b.size = 9;
  EXPECT_EQ(b.At(17, 17), CellId(288));
  EXPECT_LT(b.LastCell(), kPlaces);
}

TEST(Puzzle, DigitSetsKeepAscendingOrderAndCountTheirDigits) {
  const DigitSet all = DigitSet::UpTo(4);
  EXPECT_EQ(all.Text(), "1234");
  EXPECT_EQ(all.without(3).Text(), "124");
  EXPECT_EQ(DigitSet::FromText("9 31x").Text(), "139");
  EXPECT_EQ(DigitSet::Of(2).toggled(2), DigitSet());
  EXPECT_EQ(DigitSet::Of(2).size(), 1);
  EXPECT_TRUE(DigitSet::Of(2).has(2));
  EXPECT_FALSE(DigitSet::Of(2).has(0));
  EXPECT_TRUE(DigitSet().empty());
}

// Every character of a row line's puzzle half goes onto the place and comes back as it was
// read, except "?" (no given: written as "?" only where something was entered) and "V".
TEST(Puzzle, EveryRecordCharacterComesBackAsRead) {
  struct Case {
    PlaceKind kind;
    char read;
    char written;
    const char* text;
  };
  const Case cases[] = {
      {PlaceKind::Number, '5', '5', "5"},       {PlaceKind::Number, '.', '.', ""},
      {PlaceKind::Number, '?', '.', ""},        {PlaceKind::Number, '0', '0', "0"},
      {PlaceKind::Number, ' ', ' ', " "},       {PlaceKind::Number, 'x', 'x', "x"},
      {PlaceKind::Number, 'V', 'v', "v"},       {PlaceKind::Number, '<', '<', "<"},
      {PlaceKind::AcrossSign, '<', '<', "<"},   {PlaceKind::AcrossSign, '>', '>', ">"},
      {PlaceKind::AcrossSign, '^', '^', "^"},   {PlaceKind::AcrossSign, '7', '7', "7"},
      {PlaceKind::DownSign, 'V', 'v', "v"},     {PlaceKind::DownSign, '^', '^', "^"},
      {PlaceKind::DownSign, '>', '>', ">"},     {PlaceKind::Corner, '3', '3', "3"},
      {PlaceKind::Corner, '.', '.', ""},        {PlaceKind::Corner, '*', '*', "*"},
  };
  for (const Case& c : cases) {
    Place p;
    PutRecordChar(p, c.kind, c.read);
    EXPECT_EQ(RecordChar(p), c.written) << c.read;
    EXPECT_EQ(PlaceText(p, c.kind), c.text) << c.read;
  }
  Place sign;
  PutRecordChar(sign, PlaceKind::DownSign, 'V');
  EXPECT_EQ(sign.sign, Sign::Down);
  EXPECT_EQ(sign.foreign, 0);
  Place digitOnSign;
  PutRecordChar(digitOnSign, PlaceKind::AcrossSign, '7');
  EXPECT_EQ(GivenDigitOf(digitOnSign), 7);
}

// Only the puzzle as posed is written: what the player or the solver put in is "?".
TEST(Puzzle, EntriesMarksAndCandidatesAreWrittenAsQuestionMarks) {
  Place p;
  EXPECT_EQ(RecordChar(p), '.');
  EXPECT_EQ(SolutionChar(p), '.');
  p.entry = 4;
  EXPECT_EQ(RecordChar(p), '?');
  EXPECT_EQ(PlaceText(p, PlaceKind::Number), "4");
  EXPECT_EQ(PosedText(p, PlaceKind::Number), "");
  p = Place{};
  p.marks = DigitSet::Of(2);
  EXPECT_EQ(WhatShows(p), Shows::Marks);  // one mark is still a mark
  EXPECT_EQ(RecordChar(p), '?');
  p = Place{};
  p.candidates = DigitSet::FromText("1234567");
  EXPECT_EQ(ShownText(p, PlaceKind::Number), "12345\r\n67");
  p.given = 6;
  EXPECT_EQ(RecordChar(p), '6');
  EXPECT_EQ(PosedText(p, PlaceKind::Number), "6");
  p.solution = 'v';
  EXPECT_EQ(SolutionChar(p), 'v');
}

// A number cell shows its given before an entry, an entry before the lists, the solver's
// candidates before the player's marks (which stay underneath).
TEST(Puzzle, ANumberCellShowsItsLayersInOrder) {
  Place p;
  p.marks = DigitSet::FromText("23");
  EXPECT_EQ(PlaceText(p, PlaceKind::Number), "23");
  p.candidates = DigitSet::FromText("234");
  EXPECT_EQ(PlaceText(p, PlaceKind::Number), "234");
  p.entry = 3;
  p.entryBy = Whose::Solver;
  EXPECT_EQ(WhatShows(p), Shows::Entry);
  EXPECT_FALSE(p.HoldsNothing());
  EXPECT_TRUE(Place{}.HoldsNothing());
}

}  // namespace
}  // namespace melnoka::testing
