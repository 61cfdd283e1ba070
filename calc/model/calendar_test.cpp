// Calendar of the calculation year: month boundaries, warm-up days and day-count factors.
#include "calc/model/calendar.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(Calendar, DayToMonth) {
  struct Case {
    int day, month, day_of_month;
  };
  // The days stand on both sides of month ends: 59 and 60 show February with 28 days, 181 and 182
  // the turn of the half-year. Days 0 and -20 are the two ends of the warm-up range.
  const Case cases[] = {{1, 1, 1},    {31, 1, 31},  {32, 2, 1},   {59, 2, 28},   {60, 3, 1},
                        {181, 6, 30}, {182, 7, 1},  {334, 11, 30}, {335, 12, 1}, {365, 12, 31},
                        {0, 12, 31},  {-20, 12, 11}};
  for (const Case& c : cases) {
    const auto md = DayToMonth(c.day);
    // Stops the test here on an empty result, because the lines below dereference it.
    ASSERT_TRUE(md.has_value()) << c.day;
    EXPECT_EQ(md->month, c.month) << c.day;
    EXPECT_EQ(md->day_of_month, c.day_of_month) << c.day;
  }
  // 366 and -21 are the nearest days outside the accepted range -20..365.
  EXPECT_FALSE(DayToMonth(366).has_value());
  EXPECT_FALSE(DayToMonth(-21).has_value());
}

TEST(Calendar, MonthLengthsAndFactors) {
  int days = 0;
  for (int m = 1; m <= 12; ++m) days += DaysInMonth(m);
  EXPECT_EQ(days, 365);
  EXPECT_EQ(DaysInMonth(13), 31);
  EXPECT_FLOAT_EQ(MonthDaysFactor(1), 1.02f);
  EXPECT_FLOAT_EQ(MonthDaysFactor(2), 0.92f);
  EXPECT_FLOAT_EQ(MonthDaysFactor(11), 0.99f);
  EXPECT_FLOAT_EQ(MonthDaysFactor(0), 1.0f);
}

}  // namespace
}  // namespace calc
