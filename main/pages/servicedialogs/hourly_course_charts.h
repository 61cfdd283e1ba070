// hourly_course_charts.h: the bar charts of the hourly course editor. The typical week shows the
// working day, Saturday and Sunday side by side in each hour; each atypical course has its own chart,
// never on a narrower range than the typical week. Values are cut to the editor's limits; the range
// always holds 0.
#pragma once

#include <array>
#include <span>

#include "platform/draw/canvas.h"

namespace servicedialogs {

struct CourseLimits {
  float min = 0, max = 100;
  bool percent = false;  // the charts span exactly the limits
};

struct ChartRange {
  float min = 0, max = 0;
};

// The range of the typical week over its 72 values.
[[nodiscard]] ChartRange WeekChartRange(std::span<const float> values, const CourseLimits& limits);
// The range of an atypical course over its 24 values, widened to the typical week's range.
[[nodiscard]] ChartRange AtypicalChartRange(std::span<const float> values, const CourseLimits& limits,
                                            const ChartRange& week);

struct ChartSeries {
  std::span<const float> values;  // 24 hours
  double offset;                  // x offset of the bar inside the hour slot (5 units wide)
  platform::draw::Color colour;
};

// Clears the canvas and draws the chart: the week chart (1000 x 500, every grid line labelled and the
// maximum at the top) or an atypical chart (1000 x 300, every second line labelled).
// `separator` is the locale's decimal separator of the value labels.
void DrawCourseChart(platform::draw::Canvas& canvas, bool week, ChartRange range, const CourseLimits& limits,
                     std::span<const ChartSeries> series, char separator);

// The series colours: working day, Saturday, Sunday, holiday, extraordinary operation.
[[nodiscard]] platform::draw::Color CourseColour(int course);

}  // namespace servicedialogs
