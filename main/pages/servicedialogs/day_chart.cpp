// day_chart.cpp: calendar of the charted day and its bar chart.
#include "main/pages/servicedialogs/day_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_mask.h"
#include "common/reference_calendar.h"

namespace servicedialogs {

namespace {

namespace draw = platform::draw;

constexpr int kMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kSlot = 850.0 / 24.0;  // width of one hour on the user scale

// A value label: two decimals below 10, one below 100, none above.
std::string ValueLabel(float v, char separator) {
  const float magnitude = std::fabs(v);
  const char* mask = magnitude < 10 ? "##0.00" : magnitude < 100 ? "##0.0" : "####0";
  return common::FormatNumberMask(v, mask, separator);
}

void DrawGrid(draw::Canvas& canvas, const DayChartData& data, char separator) {
  const auto grey = draw::rgb(192, 192, 192), black = draw::rgb(0, 0, 0);
  canvas.setBackColor(draw::rgb(255, 255, 255));
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.box(100, 50, 950, 500, grey);
  canvas.setFontSize(8);
  canvas.setForeColor(black);
  for (int k = 1; k <= 24; ++k) {
    if (k < 24) canvas.line(kSlot * k + 100, 50, kSlot * k + 100, 500, grey);
    canvas.setCurrentX(kSlot * (k - 1) + 110);
    canvas.setCurrentY(520);
    canvas.print(k < 24 ? std::to_string(k) : std::string("24 h"));
  }
  for (int j = 0; j <= 10; ++j) canvas.line(100, 500 - 40 * j, 950, 500 - 40 * j, grey);
  canvas.line(100, 500, 950, 500, black);
  canvas.line(100, 50, 100, 500, black);
  for (int j = 0; j <= 10; j += 2) {
    const float v = (data.greatest - data.smallest) * static_cast<float>(j) / 10.0f + data.smallest;
    canvas.setCurrentX(20);
    canvas.setCurrentY(480 - 40 * j);
    canvas.print(ValueLabel(v, separator));
  }
}

}  // namespace

int DaysInMonth(int month) { return kMonthDays[std::clamp(month, 0, 11)]; }

int DayOfYear(int month, int day) {
  const int m = std::clamp(month, 0, 11);
  return kMonthStart[m] + std::clamp(day, 1, kMonthDays[m]);
}

int DayKind(int day_of_year, int first_weekday_index) {
  const int weekday = (first_weekday_index + day_of_year - 1) % 7 + 1;
  const auto day = static_cast<int16_t>(day_of_year);
  return common::IsHoliday(day, static_cast<int16_t>(weekday), 1, 0) ? 8 : weekday;
}

std::string_view DayKindName(int kind) {
  static constexpr std::string_view kNames[] = {"pondělí", "úterý",  "středa", "čtvrtek",
                                                "pátek",   "sobota", "neděle", "státní svátek"};
  return kNames[std::clamp(kind, 1, 8) - 1];
}

void SetYearExtremes(DayChartData& data) {
  data.greatest = 0;
  data.smallest = 0;
  for (const auto& s : data.series) {
    for (const float v : s) {
      data.greatest = std::max(data.greatest, v);
      data.smallest = std::min(data.smallest, v);
    }
  }
}

void DrawDayChart(draw::Canvas& canvas, const DayChartData& data, int day_of_year, draw::Color colour,
                  char separator) {
  DrawGrid(canvas, data, separator);
  const float span = data.greatest - data.smallest;
  const double scale = span != 0 ? std::fabs(400.0 / span) : 100000.0;
  const auto height = [&](float v) { return 500 - (v - data.smallest) * scale; };
  const int first_hour = (day_of_year - 1) * 24;
  canvas.setDrawWidth(2);
  for (int k = 1; k <= 24; ++k) {
    const auto hour = static_cast<std::size_t>(first_hour + k - 1);
    const double left = kSlot * (k - 1);
    if (data.series.size() == 3) {
      const draw::Color colours[] = {colour, draw::rgb(181, 90, 48), draw::rgb(51, 204, 51)};
      for (std::size_t s = 0; s < 3; ++s) {
        const double x = left + 105 + 10.0 * static_cast<double>(s);
        canvas.fillBox(x, 500, x + 5, height(data.series[s][hour]), colours[s]);
      }
    } else if (!data.series.empty()) {
      const bool night = data.lighting && (k <= 6 || k >= 22);
      canvas.fillBox(left + 112, 500, left + 123, height(data.series[0][hour]), night ? draw::rgb(170, 148, 9) : colour);
    }
  }
  canvas.line(100, 500, 950, 500, draw::rgb(0, 0, 0));
  canvas.setDrawWidth(1);
}

}  // namespace servicedialogs
