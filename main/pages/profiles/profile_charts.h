// profile_charts.h: the two small monthly bar charts beside the usage-profile page's quantity tabs.
// A half-year chart pair shows months 1-6 above and 7-12 below on one shared scale (negative values
// hang from a zero line); a value-and-share pair shows the quantity over the year above and the share
// of time in which it applies below. Values are the ones shown in the page's boxes.
#pragma once

#include <array>
#include <optional>

#include "platform/draw/canvas.h"

namespace pages::profiles {

using MonthlyValues = std::array<float, 12>;

struct MonthlySeries {
  MonthlyValues values{};
  platform::draw::Color colour;
};

// The value scale of one chart: the extremes (always containing 0), the factor of 400 units over the
// range, the bars' base and the zero line's height.
struct MonthlyScale {
  float min = 0, max = 0, k = 100000;
  double base = 500, zeroLine = 500;
};
// Half-year charts: both halves on one scale, made symmetric around 0 when values of both signs occur.
[[nodiscard]] MonthlyScale HalfYearScale(const MonthlyValues& values, const std::optional<MonthlyValues>& second);
// Year charts: bars rise from the foot (the minimum).
[[nodiscard]] MonthlyScale YearScale(const MonthlyValues& values, const std::optional<MonthlyValues>& second);

// `second`: the night lighting beside the day lighting.
void DrawHalfYearCharts(platform::draw::Canvas& upper, platform::draw::Canvas& lower, const MonthlySeries& first,
                        const std::optional<MonthlySeries>& second, char decimalSeparator);
// `second`: the exhaust air beside the supply air.
void DrawValueAndShareCharts(platform::draw::Canvas& upper, platform::draw::Canvas& lower, const MonthlySeries& first,
                             const std::optional<MonthlySeries>& second, const MonthlyValues& share,
                             char decimalSeparator);

}  // namespace pages::profiles
