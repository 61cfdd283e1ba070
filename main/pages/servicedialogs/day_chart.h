// day_chart.h: the daily course of one quantity of a zone's hourly file: which hours a calendar day
// covers, what kind of day it is in the task's year, and the bar chart of its 24 values on one value
// scale for the whole year (always including 0).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"

namespace servicedialogs {

// Day of the year 1..365 of day `day` (1-based, cut to the month's length) of month `month` (0 = January).
[[nodiscard]] int DayOfYear(int month, int day);
// The number of days of month `month` (0 = January) in a year of 365 days.
[[nodiscard]] int DaysInMonth(int month);
// 1 = Monday .. 7 = Sunday, 8 = public holiday, for day `day_of_year` when 1 January is weekday
// `first_weekday_index` (0 = Monday .. 6 = Sunday).
[[nodiscard]] int DayKind(int day_of_year, int first_weekday_index);
// "pondělí" .. "neděle", "státní svátek".
[[nodiscard]] std::string_view DayKindName(int kind);

// The values charted: one series, or the ventilation's three (supply, exhaust, natural inflow).
struct DayChartData {
  std::vector<std::vector<float>> series;  // each 8,760 values, hour 1 first
  float greatest = 0, smallest = 0;        // over the whole year of every series, 0 included
  bool lighting = false;                   // night hours drawn in their own colour
};

// The extremes of every series held, starting from 0.
void SetYearExtremes(DayChartData& data);

// Clears the canvas and draws day `day_of_year` on a user scale of 1,000 x 600: grid, hour and value
// labels (`separator` the decimal separator), and the bars in `colour`.
void DrawDayChart(platform::draw::Canvas& canvas, const DayChartData& data, int day_of_year,
                  platform::draw::Color colour, char separator);

}  // namespace servicedialogs
