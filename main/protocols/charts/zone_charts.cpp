// zone_charts.cpp: the zone temperature and humidity charts on the shared year chart frame.
#include "main/protocols/charts/zone_charts.h"

#include <memory>
#include <span>
#include <utility>

#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "main/protocols/charts/hourly_results.h"
#include "main/protocols/charts/year_chart_frame.h"

namespace charts {
namespace {

using platform::draw::Canvas;
using platform::draw::rgb;

constexpr float kSentinel = 10000.0f;
constexpr int kOutdoorColumn = 1;
constexpr int kFreeFloatingColumn = 2;

// Each slot's colour also draws its curve, which keeps legend and series matched. The slots are
// spaced so that up to three fit side by side in one row.
constexpr LegendSlot kOutdoorSlot{100, 130, 140, rgb(46, 46, 185), 19960};
constexpr LegendSlot kIndoorSlot{440, 470, 480, rgb(198, 71, 25), 19958};
constexpr LegendSlot kHumiditySlot{750, 780, 790, rgb(155, 172, 42), 19959};
// Takes the same place and colour as the indoor slot with another text, so the two cannot share
// one legend.
constexpr LegendSlot kFreeFloatingSlot{440, 470, 480, rgb(198, 71, 25), 19995};

// The zone's hourly series of the given columns, read in one go from the result block.
template <std::size_t N>
std::unique_ptr<std::array<HourlySeries, N>> ReadZoneSeries(const std::string& task_base, int zone,
                                                            const std::array<int, N>& columns) {
  // Returns null both for a missing file and for a failed read, so callers need a single test
  // before they touch the canvas.
  const std::filesystem::path file = ZoneHourlyFile(task_base, zone);
  if (!common::FileExists(file)) return nullptr;
  auto series = std::make_unique<std::array<HourlySeries, N>>();
  // Expands to one span per column, each pointing into `*series`, so the read fills the result in
  // place and in the order of `columns`.
  const auto values = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<std::span<float, 8760>, N>{std::span<float, 8760>((*series)[I])...};
  }(std::make_index_sequence<N>{});
  if (!common::ReadHourlyColumnsFrom(file, columns, kZoneFirstHourRow, values)) return nullptr;
  return series;
}

// One range covers all the series, so temperatures and humidity share an axis. With values from
// -12 to 85 the scale is 490 / 97, about 5.05 units per step; no clamp is applied, so negative
// temperatures stay inside the plot. A constant set is widened by 1 each way.
template <std::size_t N>
std::optional<ValueRange> RangeOf(const std::array<HourlySeries, N>& series) {
  RangeScan scan(kSentinel, true);
  for (const HourlySeries& s : series) scan.add(s);
  return scan.finish(1, LowerClamp::None);
}

// The frame with the legend row up to the value labels; nullopt, the chart ending at the grid, when the
// values never left the scan's sentinels: the protocol still shows that frame.
template <std::size_t N>
std::optional<ValueRange> DrawHourlyFrame(Canvas& canvas, std::span<const LegendSlot> legend,
                                          const std::array<HourlySeries, N>& series, char separator) {
  BeginChart(canvas);
  DrawLegend(canvas, legend);
  DrawDayAxis(canvas);
  DrawValueGrid(canvas);
  // Scanned only after the grid is drawn, so an empty range still leaves a complete frame.
  const auto range = RangeOf(series);
  if (!range) return std::nullopt;
  DrawValueLabels(canvas, *range, "##0.0", separator);
  canvas.setDrawWidth(1);
  return range;
}

}  // namespace

bool DrawZoneClimateChart(Canvas& canvas, const std::string& task_base, int zone, ZoneClimateSources sources,
                          char decimal_separator) {
  const bool nominal = sources == ZoneClimateSources::Nominal;
  // The order here fixes the meaning of the series unpacked below: outdoor, indoor, humidity. Only
  // the last two columns depend on the source.
  const std::array<int, 3> columns = {kOutdoorColumn, nominal ? 7 : 4, nominal ? 8 : 5};
  const auto series = ReadZoneSeries(task_base, zone, columns);
  // Nothing has been drawn yet, so false leaves the canvas untouched.
  if (!series) return false;
  const std::array<LegendSlot, 3> legend = {kOutdoorSlot, kIndoorSlot, kHumiditySlot};
  const auto range = DrawHourlyFrame(canvas, legend, *series, decimal_separator);
  // True, since the frame and legend already form a picture to show.
  if (!range) return true;
  const auto& [outdoor, indoor, humidity] = *series;
  // Humidity goes first as a whole curve, so both temperature lines lie over it.
  DrawHourlyCurve(canvas, *range, humidity, kHumiditySlot.color);
  // The temperatures alternate hour by hour: indoor covers outdoor within an hour, yet a later
  // outdoor segment can cross an earlier indoor one. Two full curves in turn would leave indoor on
  // top throughout.
  for (int h = 1; h < kHours; ++h) {
    DrawHourlySegment(canvas, *range, outdoor, h, kOutdoorSlot.color);
    DrawHourlySegment(canvas, *range, indoor, h, kIndoorSlot.color);
  }
  CloseChart(canvas);
  return true;
}

bool DrawZoneFreeFloatingChart(Canvas& canvas, const std::string& task_base, int zone, char decimal_separator) {
  const auto series = ReadZoneSeries(task_base, zone, std::array<int, 2>{kOutdoorColumn, kFreeFloatingColumn});
  if (!series) return false;
  const std::array<LegendSlot, 2> legend = {kOutdoorSlot, kFreeFloatingSlot};
  const auto range = DrawHourlyFrame(canvas, legend, *series, decimal_separator);
  if (!range) return true;
  const auto& [outdoor, operative] = *series;
  // The same alternation as in the climate chart, with the operative temperature over the outdoor
  // one within each hour.
  for (int h = 1; h < kHours; ++h) {
    DrawHourlySegment(canvas, *range, outdoor, h, kOutdoorSlot.color);
    DrawHourlySegment(canvas, *range, operative, h, kFreeFloatingSlot.color);
  }
  CloseChart(canvas);
  return true;
}

}  // namespace charts
