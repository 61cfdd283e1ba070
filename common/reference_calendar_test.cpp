/*
 * Pins down the reference calendar at its edges: the first and last day of months, weeks and
 * holiday ranges, and flag values other than 0 and 1. The functions are pure, so the cases are
 * plain tables of input and expected result. The school list is internal to the calendar and is
 * therefore tested through IsHoliday.
 */
#include "common/reference_calendar.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(ReferenceCalendar, MonthOfDayFollowsTheMonthBoundariesAndClampsOutsideTheYear) {
  struct Case { int16_t day; int16_t month; };
  const Case cases[] = {{31, 1},   {32, 2},   {59, 2},   {60, 3},   {90, 3},   {91, 4},   {120, 4},
                        {121, 5},  {151, 5},  {152, 6},  {181, 6},  {182, 7},  {212, 7},  {213, 8},
                        {243, 8},  {244, 9},  {273, 9},  {274, 10}, {304, 10}, {305, 11}, {334, 11},
                        {335, 12}, {365, 12}, {0, 1},    {-5, 1},   {400, 12}};
  for (const auto& c : cases) EXPECT_EQ(MonthOfDay(c.day), c.month) << c.day;
}

TEST(ReferenceCalendar, RoundUpToIntegerKeepsWholeNumbersAndRoundsTowardsPlusInfinity) {
  EXPECT_EQ(RoundUpToInteger(3.0f), 3);
  EXPECT_EQ(RoundUpToInteger(3.01f), 4);
  EXPECT_EQ(RoundUpToInteger(-1.5f), -1);
  EXPECT_EQ(RoundUpToInteger(0.0f), 0);
}

TEST(ReferenceCalendar, WeekOfYearRunsMondayToSundayAndFoldsWeek53IntoWeek1) {
  struct Case { int16_t day; int16_t first_weekday; int16_t week; };
  // Traced with day 1 a Sunday: day 358 gives 364 / 7 = 52, while day 359 gives 365 / 7, rounded
  // up to 53 and folded into week 1. The last case passes weekday 0, outside the valid 1 to 7, and
  // yields week 0.
  const Case cases[] = {{1, 1, 1},   {7, 1, 1},   {8, 1, 2},   {364, 1, 52}, {365, 1, 1},
                        {1, 7, 1},   {2, 7, 2},   {358, 7, 52}, {359, 7, 1}, {5, 3, 1},
                        {6, 3, 2},   {1, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(WeekOfYear(c.day, c.first_weekday), c.week) << c.day << "/" << c.first_weekday;
}

TEST(ReferenceCalendar, PublicHolidaysAreTheThirteenFixedDays) {
  int count = 0;
  // The count together with the list below is a full proof: thirteen hits in the year and thirteen
  // listed days that hit leave no room for another.
  for (int16_t d = 1; d <= 365; ++d) count += IsPublicHoliday(d, 1) ? 1 : 0;
  EXPECT_EQ(count, 13);
  for (int16_t d : {1, 96, 99, 121, 128, 186, 187, 271, 301, 321, 358, 359, 360}) EXPECT_TRUE(IsPublicHoliday(d, 3)) << d;
  EXPECT_FALSE(IsPublicHoliday(357, 1));
  EXPECT_FALSE(IsPublicHoliday(361, 1));
}

TEST(ReferenceCalendar, SchoolHolidaysAreTheSeventyNineFixedDays) {
  int count = 0;
  // The public flag is off, so only the school list can answer.
  for (int16_t d = 1; d <= 365; ++d) count += IsHoliday(d, 1, 0, 1) ? 1 : 0;
  EXPECT_EQ(count, 79);
  for (int16_t d : {2, 33, 50, 54, 95, 183, 243, 298, 299, 358, 365}) EXPECT_TRUE(IsHoliday(d, 1, 0, 1)) << d;
  // These days touch the ranges from outside. Days 1 and 96 are public holidays, yet stay false
  // while only the school flag is on.
  for (int16_t d : {1, 3, 32, 49, 55, 96, 182, 244, 297, 300, 357}) EXPECT_FALSE(IsHoliday(d, 1, 0, 1)) << d;
}

TEST(ReferenceCalendar, IsHolidayHonoursOnlyFlagsOfExactlyOne) {
  EXPECT_TRUE(IsHoliday(360, 1, 1, 0));
  EXPECT_TRUE(IsHoliday(360, 1, 0, 1));  // 26 December is a school holiday too
  EXPECT_FALSE(IsHoliday(361, 1, 1, 0));
  EXPECT_TRUE(IsHoliday(2, 1, 1, 1));    // only through the school list
  EXPECT_FALSE(IsHoliday(2, 1, 1, 0));
  EXPECT_FALSE(IsHoliday(1, 1, -1, 0));  // a check box's -1 is not "on" here
  EXPECT_FALSE(IsHoliday(2, 1, 0, 2));
  EXPECT_FALSE(IsHoliday(1, 1, 0, 0));
}

TEST(ReferenceCalendar, AtypicalDayTests) {
  // The 16-bit form takes any non-zero week or weekday check, such as -1 or 2, but "enabled" must
  // be exactly 1. The byte form below already refuses a 2 in the week check.
  EXPECT_TRUE(IsAtypicalDay(1, -1, -1));
  EXPECT_TRUE(IsAtypicalDay(1, 1, 2));
  EXPECT_FALSE(IsAtypicalDay(2, 1, 1));
  EXPECT_FALSE(IsAtypicalDay(1, 0, 1));
  EXPECT_FALSE(IsAtypicalDay(1, 1, 0));
  EXPECT_TRUE(IsAtypicalDayWithMode(1, -1, 1, 1));
  EXPECT_FALSE(IsAtypicalDayWithMode(1, 1, 1, 0));
  EXPECT_FALSE(IsAtypicalDayWithMode(1, 1, 1, 2));

  EXPECT_TRUE(IsAtypicalDayBytes(1, 1, 1));
  EXPECT_FALSE(IsAtypicalDayBytes(1, 2, 1));
  EXPECT_FALSE(IsAtypicalDayBytes(1, 1, 0));
  EXPECT_TRUE(IsAtypicalDayWithModeBytes(1, 1, 1, 1));
  EXPECT_FALSE(IsAtypicalDayWithModeBytes(1, 1, 1, 0));
  EXPECT_FALSE(IsAtypicalDayWithModeBytes(0, 1, 1, 1));
}

}  // namespace
}  // namespace common
