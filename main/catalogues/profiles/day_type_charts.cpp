// day_type_charts.cpp: reading a profile file's charts and drawing the hour and calendar charts.
#include "main/catalogues/profiles/day_type_charts.h"

#include <cmath>

#include "common/charts/drawn_chart.h"
#include "common/string_table.h"

namespace profiles {
namespace {

namespace draw = platform::draw;
using chartdraw::PlotArea;

// The offsets of one day type's bar within an hour. They already contain the plot's left edge of
// 100: for hour 1 the first bar runs from 103.2 to 106.4. The fifth ends at 132, inside the slot
// of about 35.4 units. `swatch` is the x of its legend box.
struct DayTypeLook {
  int text;
  draw::Color colour;
  double barFrom, barTo, line, swatch;
};
// Ordered by day type: index 0 is type 1, which both charts rely on when they look up a colour.
constexpr std::array<DayTypeLook, 5> kDayTypes{{
    {29410, draw::rgb(18, 80, 104), 103.2, 106.4, 104.5, 50},
    {29411, draw::rgb(255, 205, 26), 109.6, 112.8, 111.1, 240},
    {29412, draw::rgb(111, 179, 206), 116, 119.2, 117.5, 410},
    {29413, draw::rgb(218, 7, 98), 122.4, 125.6, 123.9, 580},
    {17808, draw::rgb(198, 192, 169), 128.8, 132, 130.3, 750},
}};
constexpr PlotArea kHourPlot{100, 100, 950, 530};
constexpr PlotArea kCalendarPlot{50, 100, 950, 530};

// `h` runs from 1 to 24: hour 1 gives 0 and hour 24 about 814.6.
double HourSlot(int h) { return static_cast<float>((h - 1) * 850.0 / 24); }

// In the default rounding mode halves go to the even number, so 0.5 gives 0 and 1.5 gives 2.
int Rounded(float v) { return static_cast<int>(std::nearbyint(v)); }

// Without a file every value is 0; `emptyValue` stands in only for hours that an existing file
// leaves out. The file counts day types and hours from 1, the schedule from 0.
DayTypeSchedule ReadColumn(const UsageProfileFile* file, int column, float emptyValue) {
  DayTypeSchedule s{};
  if (file == nullptr) return s;
  for (int d = 0; d < 5; ++d)
    for (int h = 0; h < 24; ++h)
      s[static_cast<std::size_t>(d)][static_cast<std::size_t>(h)] =
          file->hour(column, static_cast<main_hourly::DayType>(d + 1), h + 1).value_or(emptyValue);
  return s;
}

float Constant(const UsageProfileFile* file, int row) {
  return file != nullptr ? file->constant(row) : 0.0f;
}

template <typename F>
void Convert(DayTypeSchedule& s, F f) {
  for (auto& day : s)
    for (float& v : day) v = f(v);
}

// Supply or exhaust air: the share of the nominal flow in percent, or the specific flows.
CatalogueChart AirChart(const UsageProfileFile* file, int column, char sep, int percentText, const char* flowText) {
  CatalogueChart c;
  c.values = ReadColumn(file, column, 0);
  c.bars = BarRule::ZeroOrAbove;
  // A flag that does not round to 0 means that the column holds shares: 0.6 becomes 60 on the
  // fixed scale of 0 to 100. Otherwise the flows are drawn as they are.
  if (Rounded(Constant(file, kForcedTypeRow)) != 0) {
    Convert(c.values, [](float v) { return v * 100; });
    c.range = ChartRange::Fixed100;
    c.caption = common::str(percentText);
  } else {
    c.caption = flowText;
  }
  return c;
}

void DrawLegend(draw::Canvas& canvas) {
  for (const DayTypeLook& t : kDayTypes) {
    canvas.fillBox(t.swatch, 35, t.swatch + 40, 50, t.colour);
    chartdraw::PrintAt(canvas, t.swatch + 50, 34, common::str(t.text));
  }
}

}  // namespace

// The marker rules draw a thin line instead of a box for a value at or beyond the marker, so such
// an hour stays visible; the two rules about zero draw nothing.
BarKind BarOf(BarRule rule, float marker, float v) {
  switch (rule) {
    case BarRule::AboveZero: return v > 0 ? BarKind::Box : BarKind::None;
    case BarRule::ZeroOrAbove: return v >= 0 ? BarKind::Box : BarKind::None;
    case BarRule::AboveMarker: return v > marker ? BarKind::Box : BarKind::Line;
    case BarRule::BelowMarker: return v < marker ? BarKind::Box : BarKind::Line;
  }
  return BarKind::None;
}

DayTypeRange RangeOf(const DayTypeSchedule& values, ChartRange rule) {
  DayTypeRange r;
  // The plot is 430 units high, so 100 percent gives 4.3 units each.
  if (rule == ChartRange::Fixed100) return {0, 100, 4.3f, false};
  r.min = 1000000;
  r.max = -1000000;
  for (int h = 0; h < 24; ++h)
    for (const auto& day : values) {
      const float v = day[static_cast<std::size_t>(h)];
      if (rule == ChartRange::PositiveValues && !(v > 0)) continue;
      if (v < r.min) r.min = v;
      if (v > r.max) r.max = v;
    }
  // Values above 0 are measured from 0: for 18 to 21 the range becomes 0 to 21 and the scale about
  // 20.5. A negative minimum stays, so -50 to 20 gives 430 / 70, about 6.14.
  if (r.min > 0) r.min = 0;
  // No value passed the filter, so `max` still holds its starting value; `blank` tells
  // DrawDayTypeChart to stop before it draws axes.
  if (rule == ChartRange::PositiveValues && !(r.max > 0)) {
    r.blank = true;
    return r;
  }
  const float span = std::fabs(r.max - r.min);
  // Equal ends, as when all values are 0, keep the default scale and avoid a division by zero.
  if (span != 0) r.scale = 430 / span;
  return r;
}

std::array<std::string, 6> RangeLabels(const DayTypeRange& range, char sep) {
  std::array<std::string, 6> labels;
  for (int i = 0; i <= 10; i += 2) {
    // Labels stand at every second tenth: a range of -50 to 20 gives -50, -36, -22, -8, 6 and 20.
    const float value = range.min + (range.max - range.min) * static_cast<float>(i) / 10.0f;
    labels[static_cast<std::size_t>(i / 2)] = chartdraw::MagnitudeLabel(value, sep);
  }
  return labels;
}

// Cases that set only `values` keep the range and bar rule that CatalogueChart starts with, and an
// unknown picture number returns that starting chart.
CatalogueChart ChartOfPicture(int picture, const UsageProfileFile* file, char sep) {
  CatalogueChart c;
  switch (picture) {
    case 0:
      // -50 is both the value for a missing hour and the marker, so a missing hour gets a line and
      // not a box. The cooling case does the same from above with 50.
      c = {ReadColumn(file, kHeatingColumn, -50), ChartRange::AllValues, BarRule::AboveMarker, -50, ""};
      break;
    case 1:
      c = {ReadColumn(file, kCoolingColumn, 50), ChartRange::AllValues, BarRule::BelowMarker, 50, ""};
      break;
    case 2: {
      c.values = ReadColumn(file, kAirChangeRatioColumn, 0);
      const float atFullOccupancy = Constant(file, kMaxAirChangeRow);
      Convert(c.values, [atFullOccupancy](float v) { return v * atFullOccupancy; });
      break;
    }
    case 3:
      return AirChart(file, kSupplyColumn, sep, 20016, "Měrný objemový průtok přiváděného větracího vzduchu v (m3/h)/m2:");
    case 14: {
      // With this flag set the exhaust chart is drawn from the supply column, under the exhaust
      // captions.
      const bool equalPressure = Rounded(Constant(file, kEqualPressureRow)) != 0;
      return AirChart(file, equalPressure ? kSupplyColumn : kExhaustColumn, sep, 20055,
                      "Měrný objemový průtok odváděného odpadního vzduchu v (m3/h)/m2:");
    }
    case 4:
      c = {ReadColumn(file, kMinHumidityColumn, 0), ChartRange::Fixed100, BarRule::AboveZero, 0, ""};
      break;
    case 5:
      c = {ReadColumn(file, kMaxHumidityColumn, 100), ChartRange::Fixed100, BarRule::BelowMarker, 100, ""};
      break;
    case 6: c.values = ReadColumn(file, kOccupancyColumn, 0); break;
    case 7: c.values = ReadColumn(file, kPersonGainsColumn, 0); break;
    case 8: c.values = ReadColumn(file, kApplianceGainsColumn, 0); break;
    case 9: c.values = ReadColumn(file, kVapourColumn, 0); break;
    case 10: c.values = ReadColumn(file, kHotWaterColumn, 0); break;
    case 11: {
      const DayTypeSchedule fca = ReadColumn(file, kFcaColumn, 0);
      c.values = ReadColumn(file, kIlluminanceColumn, 0);
      // The product is taken hour by hour, so an hour missing from either column gives 0.
      for (std::size_t d = 0; d < 5; ++d)
        for (std::size_t h = 0; h < 24; ++h) c.values[d][h] *= fca[d][h];
      break;
    }
    case 13: {
      c.values = ReadColumn(file, kOccupancyColumn, 0);
      c.range = ChartRange::Fixed100;
      const float fullOccupancy = Constant(file, kMaxOccupancyRow);
      // The share falls as the hourly value grows: a constant of 10 and a value of 20 give 50
      // percent. The test for 0 keeps empty hours from dividing by zero.
      Convert(c.values, [fullOccupancy](float v) { return v > 0 ? 100 * fullOccupancy / v : 0.0f; });
      break;
    }
    default: break;
  }
  return c;
}

void DrawDayTypeChart(draw::Canvas& canvas, const CatalogueChart& chart, char sep) {
  chartdraw::StartChart(canvas);
  const DayTypeRange range = RangeOf(chart.values, chart.range);
  if (range.blank) return;
  chartdraw::DrawOutline(canvas, kHourPlot);
  canvas.setFontSize(8);
  chartdraw::DrawColumnLines(canvas, kHourPlot, 24, kHourPlot.bottom);
  for (int h = 1; h <= 24; ++h)
    chartdraw::PrintAt(canvas, 110 + HourSlot(h), 550, std::to_string(h) + (h == 24 ? " h" : ""));
  chartdraw::DrawRowLines(canvas, kHourPlot, 90, 43, 0, 11);
  chartdraw::DrawAxes(canvas, kHourPlot);
  const auto labels = RangeLabels(range, sep);
  for (int i = 0; i <= 10; i += 2) chartdraw::PrintAt(canvas, 30, 520 - 43 * i, labels[static_cast<std::size_t>(i / 2)]);
  for (int h = 1; h <= 24; ++h)
    for (std::size_t d = 0; d < 5; ++d) {
      const float v = chart.values[d][static_cast<std::size_t>(h - 1)];
      // Canvas y grows downwards: the range's minimum lies on the base line at 530 and its maximum
      // at 100, the top of the plot.
      const double y = 530 - static_cast<double>(range.scale) * (v - range.min);
      const DayTypeLook& t = kDayTypes[d];
      switch (BarOf(chart.bars, chart.marker, v)) {
        case BarKind::Box: canvas.fillBox(HourSlot(h) + t.barFrom, 530, HourSlot(h) + t.barTo, y, t.colour); break;
        case BarKind::Line: canvas.line(HourSlot(h) + t.line, 530, HourSlot(h) + t.line, y, t.colour); break;
        case BarKind::None: break;
      }
    }
  DrawLegend(canvas);
  chartdraw::DrawBaseLine(canvas, kHourPlot, kHourPlot.bottom);
}

std::array<std::uint8_t, 365> CalendarDayTypes(const UsageProfileFile* file) {
  std::array<std::uint8_t, 365> types{};
  if (file == nullptr) return types;
  for (int d = 1; d <= 365; ++d) {
    const long t = std::lround(static_cast<double>(file->dayType(d)));
    // The first number that does not fit a byte ends the reading; that day and all later ones stay
    // 0 and get no bar.
    if (t < 0 || t > 255) break;
    types[static_cast<std::size_t>(d - 1)] = static_cast<std::uint8_t>(t);
  }
  return types;
}

// Type 3 has the height of type 2, so only the colour tells them apart. Types 4 and 5 reach 344
// and 430, the full plot; any other number gives 0.
double CalendarBarHeight(int t) {
  if (t == 3) return 172;
  return t >= 1 && t <= 5 ? 86.0 * t : 0;
}

void DrawDayTypeCalendar(draw::Canvas& canvas, const std::array<std::uint8_t, 365>& types) {
  chartdraw::StartChart(canvas);
  chartdraw::DrawOutline(canvas, kCalendarPlot);
  canvas.setFontSize(6);
  chartdraw::PrintAt(canvas, 47, 550, "1");
  // The last day of each month from January to November, counted in a year of 365 days.
  for (int end : {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}) {
    const double x = 50 + 900.0 * end / 365;
    canvas.line(x, 100, x, 540, chartdraw::kGridGrey);
    chartdraw::PrintCentred(canvas, x, 550, std::to_string(end));
  }
  chartdraw::PrintCentred(canvas, 950, 550, "365");
  chartdraw::DrawRowLines(canvas, kCalendarPlot, 50, 43, 1, 10);
  chartdraw::DrawAxes(canvas, kCalendarPlot);
  canvas.setDrawWidth(1);
  for (int d = 1; d <= 365; ++d) {
    const int t = types[static_cast<std::size_t>(d - 1)];
    const double height = CalendarBarHeight(t);
    // Besides skipping empty bars this protects the colour lookup below: only types 1 to 5 have a
    // height, so the index stays within 0 to 4.
    if (height == 0) continue;
    // A bar reaches half a day to each side of its day's position, so the line at a month's end
    // runs through the middle of that day's bar.
    canvas.fillBox(50 + 900.0 * (d - 0.5) / 365, 530, 50 + 900.0 * (d + 0.5) / 365, 530 - height,
                   kDayTypes[static_cast<std::size_t>(t - 1)].colour);
  }
  DrawLegend(canvas);
  chartdraw::DrawBaseLine(canvas, kCalendarPlot, kCalendarPlot.bottom);
}

}  // namespace profiles
