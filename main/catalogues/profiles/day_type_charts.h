// day_type_charts.h: the charts of the profile catalogue: for a quantity of a profile file, the 24
// hours with five bars each (one per day type) on a value scale with a legend of the day types, and
// the calendar of the 365 days' types. Each chart is drawn completely from the file every time a
// profile is shown; a file that does not load draws as a file of zeros.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/catalogues/profiles/usage_profile_file.h"
#include "platform/draw/canvas.h"

namespace profiles {

// Hour h (0..23) of day type d (0..4).
using DayTypeSchedule = std::array<std::array<float, 24>, 5>;

enum class ChartRange { AllValues, PositiveValues, Fixed100 };

// Which values are bars: above 0; 0 and above; above the "no demand" marker (thin lines at and below
// it); below the marker (thin lines at and above it).
enum class BarRule { AboveZero, ZeroOrAbove, AboveMarker, BelowMarker };
enum class BarKind { None, Box, Line };
[[nodiscard]] BarKind BarOf(BarRule rule, float marker, float value);

struct DayTypeRange {
  float min = 0, max = 0, scale = 100000;
  bool blank = false;  // positive range without a positive value: nothing is drawn
};
[[nodiscard]] DayTypeRange RangeOf(const DayTypeSchedule& values, ChartRange rule);
// The six labels at the foot, every second grid line and the top.
[[nodiscard]] std::array<std::string, 6> RangeLabels(const DayTypeRange& range, char decimalSeparator);

// What one chart of the catalogue shows: its picture (pctOutput index), the values read from the file
// and the caption the chart sets on its own label ("" keeps the window's).
struct CatalogueChart {
  DayTypeSchedule values{};
  ChartRange range = ChartRange::PositiveValues;
  BarRule bars = BarRule::AboveZero;
  float marker = 0;
  std::string caption;
};
// The chart of picture 0..11, 13 or 14 from a profile file (nullptr: a file that does not load);
// `decimalSeparator` is the one the constants of the file are converted with.
[[nodiscard]] CatalogueChart ChartOfPicture(int picture, const UsageProfileFile* file, char decimalSeparator);

void DrawDayTypeChart(platform::draw::Canvas& canvas, const CatalogueChart& chart, char decimalSeparator);

// The day types of days 1..365 (index 0..364); 0 for a day not read. A value that rounds outside
// 0..255 ends the reading.
[[nodiscard]] std::array<std::uint8_t, 365> CalendarDayTypes(const UsageProfileFile* file);
// Height of a day's bar; Sunday stands as high as Saturday, an unknown type has no bar.
[[nodiscard]] double CalendarBarHeight(int dayType);
void DrawDayTypeCalendar(platform::draw::Canvas& canvas, const std::array<std::uint8_t, 365>& types);

}  // namespace profiles
