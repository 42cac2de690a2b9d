/*
 * Checks how texts are read as numbers and how numbers are written as texts. Reading goes through
 * a table of texts with their expected values, then through rounding and range cases, then once
 * more under a locale with a decimal comma. That last test changes the locale of the whole process
 * and has to put it back before it ends.
 */
#include "core/text_value.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace melnoka {
namespace {

struct ValCase {
  const char* text;
  double value;
};

TEST(Val, ReadsTheLongestLeadingNumber) {
  // Blanks are passed over even between digits, so "3 2 1" reads 321, while an exponent without
  // digits is dropped, so "1e+" reads 1.
  const ValCase cases[] = {
      {"", 0},        {"abc", 0},       {"12", 12},       {" 1 2 ", 12},   {"\t7\n", 7},
      {"-3", -3},     {"+4", 4},        {"2.5x", 2.5},    {".5", 0.5},     {"5.", 5},
      {"1e3", 1000},  {"1e", 1},        {"1e+", 1},       {"-", 0},        {".", 0},
      {"12abc3", 12}, {"3 2 1", 321},   {"1E2", 100},     {"--1", 0},      {"0012", 12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, WholeNumbersRoundHalvesToEvenAndClamp) {
  EXPECT_EQ(ValWhole("2.5"), 2);
  EXPECT_EQ(ValWhole("3.5"), 4);
  EXPECT_EQ(ValWhole("-2.5"), -2);
  EXPECT_EQ(ValWhole("2.51"), 3);
  EXPECT_EQ(ValWhole("99999999999999999999"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ValWhole("-99999999999999999999"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ValWhole("1e999"), std::numeric_limits<std::int32_t>::max());
}

// The window toolkit switches the process to the user's locale, where the decimal mark may be a
// comma; file fields and text boxes still read with a point.
TEST(Val, IgnoresTheLocalesDecimalMark) {
  // Copied into a string, because a later setlocale call may overwrite the text behind the
  // returned pointer.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  // A failed setlocale changes nothing, so there is no locale to restore here.
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  const double half = Val("2.5"), big = Val("1.5e3");
  const int interval = ValWhole("250.5");
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_DOUBLE_EQ(half, 2.5) << comma;
  EXPECT_DOUBLE_EQ(big, 1500) << comma;
  EXPECT_EQ(interval, 250) << comma;
}

TEST(NumberTexts, TheTwoWaysOfWriting) {
  // The blank stands where a minus sign would, so -4 gets none.
  EXPECT_EQ(WithBlank(25), " 25");
  EXPECT_EQ(WithBlank(0), " 0");
  EXPECT_EQ(WithBlank(-4), "-4");
  EXPECT_EQ(DecimalText(25), "25");
  EXPECT_EQ(DecimalText(-4), "-4");
}

}  // namespace
}  // namespace melnoka
