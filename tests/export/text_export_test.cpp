#include <gtest/gtest.h>

#include "export/text_export.h"
#include "export_fixture.h"

namespace melnoka::testing {
namespace {

using TextExport = ExportTest;

// The example as the user left it: the typed 1 and the candidates stay out of the puzzle
// drawing, the givens and signs are in it, the solution is drawn from the stored solution.
TEST_F(TextExport, DrawsThePosedPuzzleAndTheStoredSolution) {
  ExampleWithProgress();
  s.DownloadAddress = "https://example.net/m";
  const std::string border = "    +---+   +---+   +---+\r\n";
  const std::string expected = std::string("    Puzzle#12\r\n") + "    Example\r\n" + border +
                               "    |   | < |   |   |   |\r\n" + border +  //
                               "   \r\n" + border +                         //
                               "    |   |   | 3 |   |   |\r\n" + border +  //
                               "                      ^\r\n" + border +    //
                               "    |   |   |   |   |   |\r\n" + border +  //
                               "\r\n\r\n" +                                 //
                               "    Solution#12\r\n" + "    Example\r\n" + border +
                               "    | 1 | < | 2 |   | 3 |\r\n" + border +  //
                               "   \r\n" + border +                         //
                               "    | 2 |   | 3 |   | 1 |\r\n" + border +  //
                               "                      ^\r\n" + border +    //
                               "    | 3 |   | 1 |   | 2 |\r\n" + border +  //
                               "\r\n" +                                     //
                               "    Melnoka Puzzle Solution and Creation\r\n" +
                               "    Download Melnoka from https://example.net/m\r\n";
  EXPECT_EQ(PuzzleText(s, "Example", 12), expected);
}

// The last line names where the program can be had; a build that names no address says which
// program made the drawing instead, in the same place.
TEST_F(TextExport, FooterNamesTheAddressOrElseTheProgram) {
  ExampleWithProgress();
  const struct {
    const char* address;
    std::string last;
  } cases[] = {
      {"https://example.net/m", "    Download Melnoka from https://example.net/m\r\n"},
      {"", std::string("    Made with Melnoka ") + kVersion + "\r\n"},
  };
  for (const auto& c : cases) {
    s.DownloadAddress = c.address;
    const std::string text = PuzzleText(s, "Example", 12);
    const std::string tail = "    Melnoka Puzzle Solution and Creation\r\n" + c.last;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.address;
  }
}

TEST(TextExportBorder, IsTheBoxRepeatedWithThreeSpacesBetween) {
  EXPECT_EQ(BorderLine(3), "+---+   +---+   +---+");
  EXPECT_EQ(BorderLine(9), "+---+   +---+   +---+   +---+   +---+   +---+   +---+   +---+   +---+");
  for (int n = 3; n <= 9; ++n) EXPECT_EQ(BorderLine(n).size(), static_cast<std::size_t>(8 * n - 3));
}

// A 9 x 9 board: 17 columns, the last box's value and walls where the border puts them, the
// widest line a border of 69 characters after the margin; title bytes go out as they are.
TEST_F(TextExport, NineByNineLinesUpWithItsBorder) {
  EmptyBoard(9);
  const std::string title = "caf\xC3\xA9 \xE9";
  const std::string text = PuzzleText(s, title, 3);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 2u * (3 + 2 * 17) + 2 + 1 + 2);
  EXPECT_EQ(lines[1], "    " + title);
  const std::string border = "    " + BorderLine(9);
  std::size_t widest = 0;
  for (const auto& l : lines) widest = std::max(widest, l.size());
  EXPECT_EQ(widest, 4u + 69u);
  EXPECT_EQ(lines[2], border);
  // Layout row 16 holds the "v" under the last number column; row 17 the ">" and the 9.
  EXPECT_EQ(lines[3 + 2 * 15], std::string(3 + 67, ' ') + "v");
  const std::string last = lines[3 + 2 * 16];
  ASSERT_EQ(last.size(), border.size());
  EXPECT_EQ(last.substr(last.size() - 9), "| > | 9 |");
  for (std::size_t c = 0; c < border.size(); ++c)
    if (border[c] == '+') EXPECT_EQ(last[c], '|') << c;
  // An empty title is a line of margin alone.
  EXPECT_EQ(PuzzleText(s, "", 3).substr(std::string("    Puzzle#3\r\n").size(), 6), "    \r\n");
}

}  // namespace
}  // namespace melnoka::testing
