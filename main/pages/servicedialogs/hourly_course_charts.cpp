// hourly_course_charts.cpp: the course charts of the hourly course editor.
#include "main/pages/servicedialogs/hourly_course_charts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/ui/number_pattern.h"

namespace servicedialogs {
namespace {

namespace draw = platform::draw;

constexpr double kLeft = 80, kRight = 980, kTop = 20, kSlot = 37.5;
constexpr draw::Color kBlack = draw::rgb(0, 0, 0);
constexpr draw::Color kGrid = draw::rgb(192, 192, 192);

float Cut(float v, const CourseLimits& l) { return std::min(std::max(v, l.min), l.max); }

ChartRange ValueRange(std::span<const float> values, const CourseLimits& limits) {
  if (limits.percent) return {limits.min, limits.max};
  ChartRange r{10000, -10000};
  for (float v : values) {
    r.max = std::max(r.max, v);
    r.min = std::min(r.min, v);
  }
  r.max = std::min(r.max, limits.max);
  r.min = std::max(r.min, limits.min);
  return r;
}

// Brings 0 into the range; an empty range becomes -1..1.
ChartRange WithZero(ChartRange r) {
  if (r.max < 0) r.max = 0;
  else if (r.min > 0) r.min = 0;
  if (r.max == r.min) r = {-1, 1};
  return r;
}

std::string Label(double v, char sep) {
  const double a = std::fabs(v);
  if (a <= 9.9) return pages::PatternText(v, 2, 2, sep);
  if (a <= 99.9) return pages::PatternText(v, 1, 1, sep);
  return pages::PatternText(v, 0, 0, sep);
}

void Print(draw::Canvas& c, double x, double y, const std::string& text) {
  c.setCurrentX(x);
  c.setCurrentY(y);
  c.print(text, false);
}

}  // namespace

ChartRange WeekChartRange(std::span<const float> values, const CourseLimits& limits) {
  ChartRange r = ValueRange(values, limits);
  if (r.min > 0) r.min = 0;
  return WithZero(r);
}

ChartRange AtypicalChartRange(std::span<const float> values, const CourseLimits& limits, const ChartRange& week) {
  ChartRange r = ValueRange(values, limits);
  if (r.min > 0) r.min = 0;
  r.min = std::min(r.min, week.min);
  r.max = std::max(r.max, week.max);
  return WithZero(r);
}

draw::Color CourseColour(int course) {
  static constexpr std::array<draw::Color, 5> kColours{draw::rgb(18, 80, 104), draw::rgb(255, 205, 26),
                                                       draw::rgb(111, 179, 206), draw::rgb(218, 7, 98),
                                                       draw::rgb(198, 192, 169)};
  return kColours.at(static_cast<std::size_t>(course));
}

void DrawCourseChart(draw::Canvas& c, bool week, ChartRange range, const CourseLimits& limits,
                     std::span<const ChartSeries> series, char sep) {
  const double bottom = week ? 450 : 250, height = week ? 430 : 230, step = week ? 43 : 23;
  c.cls();
  c.scale(0, 0, 1000, week ? 500 : 300);
  c.setDrawWidth(1);
  c.setFontSize(6);
  c.setForeColor(kBlack);
  c.box(kLeft, kTop, kRight, bottom, kBlack);
  for (int h = 1; h <= 23; ++h) c.line(kLeft + kSlot * h, kTop, kLeft + kSlot * h, bottom, kGrid);
  for (int h = 1; h <= 24; ++h) Print(c, kLeft + kSlot * (h - 1) + (h <= 9 ? 9 : 5), bottom + 10, std::to_string(h));
  for (int m = 1; m <= 11; ++m) c.line(kLeft, bottom - step * (m - 1), kRight, bottom - step * (m - 1), kGrid);
  c.line(kLeft, bottom, kRight, bottom, kBlack);
  c.line(kLeft, kTop, kLeft, bottom, kBlack);
  Print(c, 10, bottom - 10, Label(range.min, sep));
  for (int t = 2; t <= 10; ++t)
    if (week || t % 2 == 0)
      Print(c, 10, bottom - step * (t - 1) - 15, Label(range.min + (range.max - range.min) * (t - 1) / 10.0, sep));
  if (week) Print(c, 10, 11, Label(range.max, sep));
  const double s = height / std::fabs(static_cast<double>(range.max) - range.min);
  const double zero = range.min >= 0 ? bottom : range.max > 0 ? bottom - std::fabs(range.min) * s : kTop;
  for (const ChartSeries& one : series)
    for (std::size_t h = 0; h < one.values.size() && h < 24; ++h) {
      const double v = Cut(one.values[h], limits);
      const double x = kLeft + kSlot * static_cast<double>(h) + one.offset;
      const double from = zero;
      const double to = range.min >= 0 ? bottom - s * (v - range.min) : zero - s * v;
      c.fillBox(x, std::min(from, to), x + 5, std::max(from, to), one.colour);
    }
  c.setDrawWidth(2);
  c.line(kLeft, zero, kRight, zero, kBlack);
  c.setDrawWidth(1);
  c.box(kLeft, kTop, kRight, bottom, kBlack);
}

}  // namespace servicedialogs
