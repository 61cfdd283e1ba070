// annual_courses_chart.h: the annual courses of up to five chosen quantities (chart set 10, first
// tab): hourly or daily values of climate, whole-building or zone quantities over a span of days,
// on a main (left) and a secondary (right) value axis, drawn by hand into the drawing box with the
// legend beside it, and the statistics of each series over the span. A series whose file is missing
// is left out of the drawing, the legend and the statistics; a damaged hourly file is reported.
#pragma once

#include <string>

#include "graphics/charts/chart_tab.h"
#include "graphics/courses/annual_courses.h"
#include "platform/host/host.h"

namespace graphics {

ChartOutcome DrawAnnualCourses(ChartTab& tab, const ChartInput& input, AnnualCourses& courses, vbf::Host& host);

// The climate file of a task: its own "<stem>_RKR.csv", else the shipped one; "" when neither exists.
std::string ClimateFileOf(const std::string& stem);

// The quantity of a slot's level and list index, and the file and first row it is read from;
// nullopt when the file is missing (a climate quantity: the climate file).
struct CourseSource {
  std::string path;
  int column = 0;       // column of the hourly file or of the climate file
  int firstRow = 0;     // 0 for the climate file
  bool climate = false;
  std::string unit;
  int caption = 0;
};
std::optional<CourseSource> ResolveCourseSource(const CalculationResults& results, const CourseSlot& slot);

// Ticks of the time axis of a span of `days` days: the step of the ticks and of the labels.
struct TimeTicks {
  int tickStep, labelStep;
};
TimeTicks TimeAxisTicks(int days);

// The caption of a value axis after a series of `unit` joined it ("Wh" shown as kWh, "g" as kg, "C" as °C).
std::string JoinAxisCaption(const std::string& caption, const std::string& unit);

// The annual-courses legend of the shown slots.
void DrawAnnualCoursesLegend(vbf::PictureBox& panel, const std::string& buildingName, const AnnualCourses& courses,
                             int zoneCount);

}  // namespace graphics
