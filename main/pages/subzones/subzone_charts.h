// subzone_charts.h: the two charts of the sub-zone page for the quantity of the overview's open tab:
// the hours of a working day and of a Sunday as pairs of bars, and the twelve monthly averages as
// bars in the quantity's colour, both on the 1000 x 600 scale of the drawn charts
// (common/charts/drawn_chart.h). What a tab charts comes from the sub-zone record: a quantity with day
// courses charts its working-day and Sunday courses turned into the shown unit, any other input mode
// its year value at every hour; a quantity the sub-zone does not have charts nothing.
#pragma once

#include <array>
#include <optional>

#include "common/records/sub_zone_record.h"
#include "platform/draw/canvas.h"

namespace pages::subzones {

struct ProfileChart {
  std::array<float, 24> weekday{}, sunday{};
  std::array<float, 12> months{};
  platform::draw::Color colour{0};
};

// The chart of overview tab `tab` (0..9); `ventilation_tab` is the open tab of the forced-ventilation
// overview (0 supply, 1 exhaust, 2 operation, 3 settings), `lighting_tab` that of the lighting overview
// (0 the day's months, 1 the night's). nullopt: nothing to chart (heating,
// cooling, humidification or dehumidification off, the operation or settings tab, another tab).
// A forced-ventilation flow given per m2 takes the floor area whatever the basis of the required
// flow, as the design flows do.
[[nodiscard]] std::optional<ProfileChart> ProfileChartOf(const common::records::SubZoneRecord& record, int tab,
                                                         int ventilation_tab, int lighting_tab = 0);

void DrawHourlyChart(platform::draw::Canvas& canvas, const std::array<float, 24>& weekday,
                     const std::array<float, 24>& sunday, char decimalSeparator);

void DrawMonthlyChart(platform::draw::Canvas& canvas, const std::array<float, 12>& months, platform::draw::Color colour,
                      char decimalSeparator);

}  // namespace pages::subzones
