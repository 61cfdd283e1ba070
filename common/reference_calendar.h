// reference_calendar.h: the calendar of the reference year over which the hourly calculation runs:
// 365 days without 29 February, day 1 = 1 January, weekdays 1 = Monday to 7 = Sunday. Usage profiles,
// sub-zones and the hourly zone data ask it for the month and week of a day, the fixed public and
// school holidays, and whether a day belongs to a chosen set of atypical days. All pure functions.
#pragma once

#include <cstdint>

namespace common {

// Month 1..12 of a day of the reference year; a day of 31 or less (also 0 and below) is January,
// a day above 334 (also above 365) is December.
int16_t MonthOfDay(int16_t day);

// x when x is whole, else the next larger whole number (also for negative x: -1.5 gives -1).
int16_t RoundUpToInteger(float x);

// Week 1..52 of a day, weeks running Monday to Sunday, given the weekday of day 1 (1..7). The last
// days of the year that would fall into a 53rd week count as week 1.
int16_t WeekOfYear(int16_t day, int16_t first_weekday);

// True for the thirteen public holidays of the reference year. The weekday plays no part.
bool IsPublicHoliday(int16_t day, int16_t weekday);

// True for a public holiday while public_flag is 1, or a school holiday while school_flag is 1;
// any flag value other than exactly 1 counts as off. The weekday plays no part.
bool IsHoliday(int16_t day, int16_t weekday, int16_t public_flag, int16_t school_flag);

// The atypical-day tests, for one set of atypical days: its "enabled" value, the check of the day's
// week and the check of the day's weekday. The 16-bit forms serve the pages, whose list checks are any
// non-zero value; the byte forms serve the hourly generation, which stores every choice as 0 or 1.
bool IsAtypicalDay(int16_t enabled, int16_t week_flag, int16_t weekday_flag);
// As IsAtypicalDay, and the set's use choice `mode` is 1.
bool IsAtypicalDayWithMode(int16_t enabled, int16_t week_flag, int16_t weekday_flag, int16_t mode);
// True when all three are exactly 1.
bool IsAtypicalDayBytes(uint8_t enabled, uint8_t week_flag, uint8_t weekday_flag);
// True when all four are exactly 1.
bool IsAtypicalDayWithModeBytes(uint8_t enabled, uint8_t week_flag, uint8_t weekday_flag, uint8_t mode);

}  // namespace common
