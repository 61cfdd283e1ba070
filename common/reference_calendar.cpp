/*
 * Answers calendar questions by comparing day numbers with fixed tables, without any date
 * arithmetic or stored state. Months come from the cumulative month-end hours, holidays from the
 * two lists below, and weeks from the weekday of day 1. The atypical-day tests only combine flags
 * their caller has already looked up.
 */
#include "common/reference_calendar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numeric.h"

namespace common {
namespace {

// 1 Jan, 6 Apr, 9 Apr, 1 May, 8 May, 5 Jul, 6 Jul, 28 Sep, 28 Oct, 17 Nov, 24-26 Dec.
constexpr std::array<int16_t, 13> kPublicHolidays = {1, 96, 99, 121, 128, 186, 187, 271, 301, 321, 358, 359, 360};

// Both ends belong to the range; a single day has first equal to last.
struct DayRange {
  int16_t first;
  int16_t last;
};

// 2 Jan, 2 Feb, 19-23 Feb, 5 Apr, 2 Jul-31 Aug, 25-26 Oct, 24-31 Dec: 79 days.
constexpr std::array<DayRange, 7> kSchoolHolidays = {
    {{2, 2}, {33, 33}, {50, 54}, {95, 95}, {183, 243}, {298, 299}, {358, 365}}};

bool IsSchoolHoliday(int16_t day) {
  return std::any_of(kSchoolHolidays.begin(), kSchoolHolidays.end(),
                     [day](const DayRange& r) { return day >= r.first && day <= r.last; });
}

}  // namespace

int16_t MonthOfDay(int16_t day) {
  // The last month is left out of the loop, so whatever lies beyond the end of November falls
  // through to 12.
  for (std::size_t m = 0; m < kMonthEndHour.size() - 1; ++m) {
    if (day <= kMonthEndHour[m] / 24) return static_cast<int16_t>(m + 1);
  }
  return 12;
}

int16_t RoundUpToInteger(float x) { return static_cast<int16_t>(std::ceil(x)); }

int16_t WeekOfYear(int16_t day, int16_t first_weekday) {
  // Adding the weekday shifts day 1 into its place in the week. With day 1 a Sunday (7), day 2
  // gives 8 / 7, rounded up to week 2.
  const int16_t week = RoundUpToInteger(static_cast<float>(day - 1 + first_weekday) / 7.0f);
  return week == 53 ? int16_t{1} : week;
}

bool IsPublicHoliday(int16_t day, int16_t /*weekday*/) {
  return std::find(kPublicHolidays.begin(), kPublicHolidays.end(), day) != kPublicHolidays.end();
}

bool IsHoliday(int16_t day, int16_t weekday, int16_t public_flag, int16_t school_flag) {
  return (public_flag == 1 && IsPublicHoliday(day, weekday)) || (school_flag == 1 && IsSchoolHoliday(day));
}

bool IsAtypicalDay(int16_t enabled, int16_t week_flag, int16_t weekday_flag) {
  return enabled == 1 && week_flag != 0 && weekday_flag != 0;
}

bool IsAtypicalDayWithMode(int16_t enabled, int16_t week_flag, int16_t weekday_flag, int16_t mode) {
  return IsAtypicalDay(enabled, week_flag, weekday_flag) && mode == 1;
}

bool IsAtypicalDayBytes(uint8_t enabled, uint8_t week_flag, uint8_t weekday_flag) {
  return enabled == 1 && week_flag == 1 && weekday_flag == 1;
}

bool IsAtypicalDayWithModeBytes(uint8_t enabled, uint8_t week_flag, uint8_t weekday_flag, uint8_t mode) {
  return IsAtypicalDayBytes(enabled, week_flag, weekday_flag) && mode == 1;
}

}  // namespace common
