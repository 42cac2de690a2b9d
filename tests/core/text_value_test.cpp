#include "core/text_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace melnoka {
namespace {

struct ValCase {
  const char* text;
  double value;
};

TEST(Val, ReadsTheLongestLeadingNumber) {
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

TEST(NumberTexts, TheTwoWaysOfWriting) {
  EXPECT_EQ(WithBlank(25), " 25");
  EXPECT_EQ(WithBlank(0), " 0");
  EXPECT_EQ(WithBlank(-4), "-4");
  EXPECT_EQ(DecimalText(25), "25");
  EXPECT_EQ(DecimalText(-4), "-4");
}

}  // namespace
}  // namespace melnoka
