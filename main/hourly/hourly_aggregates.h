// hourly_aggregates.h: monthly and annual summaries of one or two hourly series of a 365-day year
// (series[h - 1] = hour h). Every table has 13 values: [0] the year, [1..12] January..December; each
// routine clears its output tables before filling them. Where index 0 is a "day-weighted year value"
// it is sum(t[m] x days of m) / 365, a weighted mean of the monthly results, not a mean over hours.
// Day hours are hours 7..21 of each day (15), night hours 1..6 and 22..24 (9).
#pragma once

#include <array>
#include <span>

namespace main_hourly {

using HourlySeries = std::span<const float, 8760>;
using MonthlyTable = std::array<float, 13>;

// Mean of each month's hours; [0] day-weighted.
void MonthlyMeansFromHourly(HourlySeries series, MonthlyTable& table);

// Mean of each month's values above 0 (0 without any) and their share of the month's hours [%];
// [0] of both day-weighted.
void MonthlyMeanAndShare(HourlySeries series, MonthlyTable& means, MonthlyTable& shares);

// Means of each month's day hours and night hours, zeros included; [0] of both day-weighted.
void MonthlyDayNightMeans(HourlySeries series, MonthlyTable& day_means, MonthlyTable& night_means);

// Sum of each month's values; [0] the sum of the twelve months.
void MonthlySumsFromHourly(HourlySeries series, MonthlyTable& table);

// An hour is active when A or B is above 0. means_a/means_b: each month's means over its active
// hours; shares: active hours weighted by (100 - S)/100, in % of the month's hours; [0] of the three
// day-weighted. The result is K / Q with K = T / H, where T sums A x S / (100 - S) over the active
// hours and P x Q over the idle hours of the year, and H = (100 - shares[0]) x 8,760 / 100 (K = 0
// when H is not above 0). S = 100 or Q = 0 give the result 0 (the tables are still filled, with the
// weighted shares of S = 100 being 0).
float MonthlyActiveHourMeans(HourlySeries a, HourlySeries b, MonthlyTable& means_a, MonthlyTable& means_b,
                             MonthlyTable& shares, float percentage_s, float value_p, float divisor_q);

}  // namespace main_hourly
