// The engine's marked texts read in English: their pieces in place in one pass, the count for %n.
#include <gtest/gtest.h>

#include "core/text.h"

namespace melnoka {
namespace {

TEST(MarkedText, ReadsInEnglishWithItsPiecesInPlace) {
  EXPECT_EQ(MELNOKA_TEXT("Export", "Image saved to file: %1").Arg("a.bmp").English(), "Image saved to file: a.bmp");
  EXPECT_EQ(MELNOKA_TEXT("T", "%2 before %1").Arg("one").Arg("two").English(), "two before one");
  // A piece is put in as it stands, never read again for markers.
  EXPECT_EQ(MELNOKA_TEXT("T", "%1 and %2").Arg("50%2").Arg("x").English(), "50%2 and x");
  // A marker without its piece, a lone % and a %n of an uncounted text stay as they are.
  EXPECT_EQ(MELNOKA_TEXT("T", "100% of %1, %3, %n%").Arg("it").English(), "100% of it, %3, %n%");
  EXPECT_EQ(MELNOKA_TEXT_N("Batch", " %n Puzzles added to file: %1").Counting(12).Arg("f.fut").English(),
            " 12 Puzzles added to file: f.fut");
  EXPECT_EQ(MELNOKA_TEXT("Export", "Puzzle saved as text file:\r\n%1").Arg("t.txt").English(),
            "Puzzle saved as text file:\r\nt.txt");
  EXPECT_TRUE(Text().Empty());
  EXPECT_STREQ(MELNOKA_TEXT("Export", "x").Context(), "Export");
}

}  // namespace
}  // namespace melnoka
