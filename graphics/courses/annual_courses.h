// annual_courses.h: the five slots of the annual-courses chart as the picker leaves them (shown,
// level, quantity, axis, colour, hourly or daily values), the span of days, and the statistics the
// chart builder fills for each shown slot; the statistics box's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/draw/color.h"

namespace graphics {

struct CourseSlot {
  std::uint8_t shown = 0;
  std::uint8_t level = 0;      // 0 the building as a whole, n zone n
  std::uint8_t quantity = 0;   // list index of the quantity
  std::uint8_t axis = 0;       // 0 main, 1 secondary
  std::uint8_t valueKind = 0;  // 0 hourly values, 1 daily means or sums
  platform::draw::Color colour = platform::draw::rgb(242, 242, 242);
  std::string unit, caption;   // filled by the builder
  float min = 0, max = 0, mean = 0, sum = 0;
  bool drawn = false;  // the last drawing read its file (a missing file leaves the slot out)
};

struct AnnualCourses {
  AnnualCourses();
  std::array<CourseSlot, 5> courseSlots;
  int firstDay = 0, lastDay = 364;
};

// How a quantity's unit is shown beside its values (axis caption, statistics box): the hourly "Wh"
// and "g" drawn in thousands as "kWh" and "kg", the tables' "C" as "°C", any other as it stands.
std::string ShownCourseUnit(const std::string& unit);

// The text of the statistics box: one block per shown slot, its unit as ShownCourseUnit shows it,
// the sum only for "Wh" and "g"; values with two decimals.
std::string CourseStatisticsText(const AnnualCourses& courses, char decimalSeparator);

}  // namespace graphics
