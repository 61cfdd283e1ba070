/*
 * Checks the reading, limit and rounding functions of number_text.h together with the power and
 * hourly-sum functions of numeric.h. Text cases run from tables, the numeric ones as single calls
 * whose results can be worked out by hand. The tests share no data; within the hourly test the
 * second run reuses the filled arrays and so relies on the sums being cleared first.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numeric.h"

namespace common {
namespace {

TEST(TextToNumber, ReadsByTheLocaleSeparatorAndGivesZeroOtherwise) {
  struct Case { const char* text; char sep; float expected; };
  // Refused texts give 0 and never a partial reading: "12abc" is not 12 and "1e" is not 1. "1e39"
  // is well formed but too large for a float.
  const Case cases[] = {
      {"2.5", '.', 2.5f},     {"2,5", ',', 2.5f},   {" 1,5 ", ',', 1.5f}, {"1.5", ',', 0.0f},
      {"", ',', 0.0f},        {"   ", '.', 0.0f},   {"abc", '.', 0.0f},   {"-0,25", ',', -0.25f},
      {"+3", '.', 3.0f},      {"1e3", '.', 1000.0f}, {"1,5e-1", ',', 0.15f}, {"1e", '.', 0.0f},
      {"12abc", '.', 0.0f},   {",5", ',', 0.5f},    {"5,", ',', 5.0f},    {"1,2,3", ',', 0.0f},
      {"1e39", '.', 0.0f},    {"-", '.', 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TextToNumber(c.text, c.sep), c.expected) << c.text << " " << c.sep;
}

TEST(FixDecimalSeparator, SwapsOnlyTheFirstWrongSeparator) {
  struct Case { const char* in; char sep; const char* out; };
  const Case cases[] = {{"1.5", ',', "1,5"}, {"1,5", ',', "1,5"}, {"1.2.3", ',', "1,2.3"},
                        {"1,5", '.', "1.5"}, {"15", '.', "15"}};
  for (const auto& c : cases) {
    std::string s = c.in;
    FixDecimalSeparator(s, c.sep);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(Limits, UpperLimitIsInsideAndNaNIsOutside) {
  EXPECT_TRUE(IsOutsideLimits(5, 0, 1));
  EXPECT_FALSE(IsOutsideLimits(1, 0, 1));
  EXPECT_FALSE(IsOutsideLimits(0, 0, 1));
  EXPECT_TRUE(IsOutsideLimits(-0.001f, 0, 1));
  EXPECT_TRUE(IsOutsideLimits(std::numeric_limits<float>::quiet_NaN(), 0, 1));
}

TEST(NumberFormatting, RoundingAndPlainText) {
  EXPECT_FLOAT_EQ(RoundToFourDecimals(1.23456f), 1.2346f);
  // Halfway in the number's text, a hair below it in binary: the text decides.
  EXPECT_FLOAT_EQ(RoundToFourDecimals(1.23445f), 1.2345f);
  EXPECT_FLOAT_EQ(RoundToFourDecimals(0.30005f), 0.3001f);
  EXPECT_FLOAT_EQ(RoundToFourDecimals(-0.30005f), -0.3001f);
  // The float comparison treats -0 and 0 as equal, so the sign of the zero is left open.
  EXPECT_FLOAT_EQ(RoundToFourDecimals(-0.00004f), 0.0f);
  EXPECT_FLOAT_EQ(RoundToFourDecimals(std::numeric_limits<float>::infinity()), 0.0f);
  EXPECT_EQ(PlainNumberText(0.1, ','), "0,1");
  // Guards the zeros before the point, which the trimming of the fraction must not touch.
  EXPECT_EQ(PlainNumberText(1200, ','), "1200");
  EXPECT_EQ(PlainNumberText(-15, '.'), "-15");
  // Magnitude -8 asks for 14 decimals, and the trimming then removes the six zeros after the 1.
  EXPECT_EQ(PlainNumberText(1e-8, ','), "0,00000001");
  EXPECT_EQ(PlainNumberText(1234567.89, '.'), "1234568");
}

TEST(Power, SystemRulesForNegativeBases) {
  // A fractional exponent goes through exp and log, so the result may differ from sqrt in the last
  // places, which this comparison allows.
  EXPECT_DOUBLE_EQ(Power(2, 0.5), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(Power(-3, 2), 9);
  EXPECT_DOUBLE_EQ(Power(-3, 2.5), 0);
  EXPECT_DOUBLE_EQ(Power(-2, 3), -8);
  EXPECT_DOUBLE_EQ(Power(-2, -2), 0.25);
  // One third is not a whole exponent, so the real cube root -2 is not given.
  EXPECT_DOUBLE_EQ(Power(-8, 1.0 / 3.0), 0);
  EXPECT_DOUBLE_EQ(Power(0, 0), 1);
  EXPECT_DOUBLE_EQ(Power(0, 2.5), 0);
  EXPECT_DOUBLE_EQ(Power(0, -2), 0) << "zero to a negative power is 0, not a division by zero";
  EXPECT_DOUBLE_EQ(Power(4, 0.5), 2);
  EXPECT_DOUBLE_EQ(Power(2, -3), 0.125);
  EXPECT_EQ(ParitySign(0), 1);
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would call -3 even.
  EXPECT_EQ(ParitySign(-3), -1);
}

TEST(HourlySums, DaysAndMonthsOfTheReferenceYear) {
  // At 1000 Wh an hour each sum in kWh equals its number of hours: 24 a day, 31 * 24 = 744 for
  // January, 28 * 24 = 672 for February.
  std::vector<float> hourly(8760, 1000.0f);
  std::array<float, 365> daily{};
  std::array<float, 12> monthly{};
  SumHourlyToDailyMonthly(std::span<const float, 8760>(hourly.data(), 8760), daily, monthly);
  EXPECT_FLOAT_EQ(daily[0], 24.0f);
  EXPECT_FLOAT_EQ(daily[364], 24.0f);
  EXPECT_FLOAT_EQ(monthly[0], 744.0f);
  EXPECT_FLOAT_EQ(monthly[1], 672.0f);
  EXPECT_FLOAT_EQ(monthly[11], 744.0f);
  EXPECT_EQ(MonthOfHour(1), 1);
  // Hour 744 is the last of January and still belongs to it; the month changes with 745.
  EXPECT_EQ(MonthOfHour(744), 1);
  EXPECT_EQ(MonthOfHour(745), 2);
  EXPECT_EQ(MonthOfHour(8760), 12);
  // 333.3 Wh an hour: each quotient is added in double, so the day's sum is 7.9992003, not the
  // 7.9992018 of float additions.
  std::fill(hourly.begin(), hourly.end(), 333.3f);
  SumHourlyToDailyMonthly(std::span<const float, 8760>(hourly.data(), 8760), daily, monthly);
  // Compared exactly, because the two sums lie about three float steps apart and EXPECT_FLOAT_EQ,
  // which allows four, would accept either.
  EXPECT_EQ(daily[0], static_cast<float>(7.999200344085693));
}

}  // namespace
}  // namespace common
