// calendar.h: the calendar of the calculation year (365 days, no leap day) with the warm-up days before
// it, and the monthly day-count factors. Hours and months of the reference year shared with the main
// program are in common/numeric.h.
#pragma once

#include <optional>

namespace calc {

struct MonthDay {
  int month = 0;         // 1..12
  int day_of_month = 0;  // 1..31
};

// 28 for February; 30 for April, June, September, November; 31 for any other number.
[[nodiscard]] int DaysInMonth(int month);

// Month and day of month of a day of the year 1..365; days -20..0 are the warm-up days of the
// preceding December (0 is 31 December). Nothing for any other day.
[[nodiscard]] std::optional<MonthDay> DayToMonth(int day);

// Share of the month's days against an average month: 1.02 for months of 31 days, 0.92 for February,
// 0.99 for months of 30 days, 1 for any other number.
[[nodiscard]] float MonthDaysFactor(int month);

}  // namespace calc
