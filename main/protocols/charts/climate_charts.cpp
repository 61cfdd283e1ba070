// climate_charts.cpp: the climate data charts on the shared year chart frame.
#include "main/protocols/charts/climate_charts.h"

#include <memory>

#include "common/hourly_climate.h"
#include "main/protocols/charts/hourly_results.h"
#include "main/protocols/charts/year_chart_frame.h"

namespace charts {
namespace {

using platform::draw::rgb;

constexpr float kSentinel = 10000.0f;
constexpr auto kTemperatureColor = rgb(46, 46, 185);
// The order is fixed by the drawing code: slot 0 colours the diffuse bars and slot 1 the direct
// ones, so swapping the slots would swap the bars' colours too.
constexpr std::array<LegendSlot, 2> kRadiationLegend = {{{200, 250, 265, rgb(198, 71, 25), 19922},
                                                         {600, 650, 665, rgb(227, 177, 158), 19923}}};

// Null unless the reader reports exactly kHours values, so a short file is refused as a whole and
// not plotted in part.
std::unique_ptr<HourlySeries> ReadClimate(const std::filesystem::path& file, int column) {
  auto values = std::make_unique<HourlySeries>();
  if (common::ReadHourlyClimateColumn(file, column, *values) != kHours) return nullptr;
  return values;
}

}  // namespace

bool DrawClimateTemperatureChart(platform::draw::Canvas& canvas, const std::filesystem::path& climate_file,
                                 char decimal_separator) {
  const auto temperature = ReadClimate(climate_file, common::kClimateTemperature);
  if (!temperature) return false;
  RangeScan scan(kSentinel, true);
  scan.add(*temperature);
  BeginChart(canvas);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  // Values that never leave the sentinels end the chart at the grid; the protocol shows the frame.
  const auto range = scan.finish(1, LowerClamp::None);
  if (!range) return true;
  DrawValueLabels(canvas, *range, "##0.0", decimal_separator);
  canvas.setDrawWidth(1);
  DrawHourlyCurve(canvas, *range, *temperature, kTemperatureColor);
  CloseChart(canvas);
  return true;
}

bool DrawRadiationChart(platform::draw::Canvas& canvas, const std::filesystem::path& climate_file,
                        char decimal_separator) {
  const auto direct = ReadClimate(climate_file, common::kClimateDirect);
  // Diffuse is read only once direct has loaded, so a null here stands for a failure of either
  // column and one test covers both.
  const auto diffuse = direct ? ReadClimate(climate_file, common::kClimateDiffuse) : nullptr;
  if (!diffuse) return false;
  RangeScan scan(kSentinel, true);
  // The scan takes the sum of both parts because the bars are stacked: 100 diffuse and 50 direct
  // need an axis that reaches 150.
  for (int h = 0; h < kHours; ++h) scan.add((*diffuse)[h] + (*direct)[h]);
  BeginChart(canvas);
  DrawLegend(canvas, kRadiationLegend);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  const auto range = scan.finish(2, LowerClamp::AtZero);
  if (!range) return true;  // the frame with its legend, as the temperature chart's
  DrawValueLabels(canvas, *range, "##0", decimal_separator);
  canvas.setDrawWidth(1);
  for (int h = 1; h <= kHours; ++h) {
    const float b = (*direct)[h - 1];
    const float d = (*diffuse)[h - 1];
    if (b <= 0) continue;
    const double base = range->y(d);
    // The direct part starts at the top of the diffuse one and its height is a length, b times the
    // scale. Hour h is centred on its position, so hour 1, held in element 0, spans 0.5 to 1.5.
    canvas.fillBox(HourX(h - 0.5), base, HourX(h + 0.5), base - b * range->scale, kRadiationLegend[1].color);
  }
  for (int h = 1; h <= kHours; ++h) {
    const float d = (*diffuse)[h - 1];
    if (d > 0) canvas.fillBox(HourX(h - 0.5), kPlotBottom, HourX(h + 0.5), range->y(d), kRadiationLegend[0].color);
  }
  CloseChart(canvas);
  return true;
}

}  // namespace charts
