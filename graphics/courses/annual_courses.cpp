// annual_courses.cpp: the slots' start values and the statistics box's text.
#include "graphics/courses/annual_courses.h"

#include "common/number_format.h"
#include "platform/text/utf8.h"
#include "platform/text/fixed_text.h"

namespace graphics {
namespace {

// Gives the slots their start state and turns their statistics into display text. The text builder
// walks the slots in order and appends a block for each shown slot whose file was read.
std::string Trim(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

}  // namespace

AnnualCourses::AnnualCourses() {
  courseSlots[0].shown = 1;
  courseSlots[0].colour = platform::draw::rgb(0, 114, 181);
}

// Changes the label alone: statistics are printed as stored, so those in "Wh" and "g" must already
// be in thousands.
std::string ShownCourseUnit(const std::string& unit) {
  return unit == "Wh" ? "kWh" : unit == "g" ? "kg" : unit == "C" ? "°C" : unit;
}

std::string CourseStatisticsText(const AnnualCourses& courses, char decimalSeparator) {
  std::string text;
  for (const CourseSlot& slot : courses.courseSlots) {
    if (slot.shown != 1 || !slot.drawn) continue;
    // The gap is added once a block precedes it, so skipped leading slots leave no blank lines at
    // the top.
    if (!Trim(text).empty()) text += "\r\n\r\n";
    const std::string unit = Trim(slot.unit);
    const std::string shownUnit = ShownCourseUnit(unit);
    auto line = [&](const char* label, float value) {
      return std::string("  ") + label + " " + common::FormatPattern(value, "fixed", decimalSeparator) + " " + shownUnit;
    };
    text += platform::text::to_upper(slot.caption) + ":\r\n" + line("- minimální hodnota:", slot.min) + "\r\n" +
            line("- maximální hodnota:", slot.max) + "\r\n" + line("- průměrná hodnota:", slot.mean);
    // Tests the raw unit, since the shown one has already become "kg" or "kWh".
    if (unit == "g" || unit == "Wh") text += "\r\n" + line("- součet:", slot.sum);
  }
  return text;
}

}  // namespace graphics
