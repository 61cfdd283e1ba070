// drawn_charts.h: the charts drawn by hand into the drawing box of a tab (user scale 1000 x 600,
// plot (100, 50)-(950, 540)): the daily delivered energy stacked by use, the daily non-renewable
// primary energy and the monthly delivered energy, each of the evaluated or the reference building
// from the task's hourly files. The data are read before anything is drawn: when the hourly file
// is missing, does not load or lacks the block, the box stays empty and no message is shown.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "graphics/charts/chart_tab.h"
#include "graphics/courses/hourly_files.h"

namespace graphics {

ChartOutcome DrawDailyDeliveredEnergy(ChartTab& tab, const ChartInput& input);
ChartOutcome DrawDailyPrimaryEnergy(ChartTab& tab, const ChartInput& input);
ChartOutcome DrawMonthlyDeliveredEnergy(ChartTab& tab, const ChartInput& input);

// --- the numbers behind the drawings -------------------------------------------------------------

// Monthly values [MWh] of heating, cooling, hot water, lighting and other (total less the four, not
// below 0), from monthly sums in kWh.
using MonthlyStack = std::array<MonthlySeries, 5>;
MonthlyStack MonthlyDeliveredStack(const std::array<MonthlySeries, 5>& kwhTotalHeatingCoolingWaterLighting);

// The value range of an axis: M and m with the equal case widened to M + 1 and m - 1.
struct ValueRange {
  float top = 0, bottom = 0;
  [[nodiscard]] double scale() const;  // canvas units per value, 490 / |top - bottom|
};
ValueRange WidenedRange(float top, float bottom);

// x from and to of the bar of day d (1..365) and of the bar of month i (1..12).
std::pair<double, double> DayBarSpan(int day);
std::pair<double, double> MonthBarSpan(int month);
// x of the separator after the month ending at hour H.
double MonthLineX(int endHour);

}  // namespace graphics
