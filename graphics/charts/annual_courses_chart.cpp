// annual_courses_chart.cpp: loading the slots' series, the time axis, the two value axes, the
// curves, the legend and the statistics of the annual courses.
#include "graphics/charts/annual_courses_chart.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/file_paths.h"
#include "common/hourly_climate.h"
#include "common/number_format.h"
#include "common/numeric.h"
#include "common/program_folder.h"
#include "graphics/charts/legend_panels.h"
#include "graphics/courses/hourly_files.h"
#include "graphics/courses/quantity_definitions.h"
#include "graphics/graphics_strings.h"
#include "platform/forms/form.h"
#include "platform/text/fixed_text.h"

namespace graphics {
namespace {

// Draws up to five yearly series as curves over a span of days and hands their statistics back in
// the caller's slots. Each shown slot is resolved to a file and column, loaded as 8760 hourly
// values and condensed to 365 daily ones. Loading finishes before anything is drawn, so a damaged
// file ends in a message and a cleared canvas. Legend, axes and curves then work from a copy of
// the slots in which those that did not load are switched off. The order matters: daily values
// come from the raw hours, the conversion to kWh follows, and the axis ranges are taken after
// that.
std::string Trim(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

namespace draw = platform::draw;

constexpr draw::Color kBlack = draw::rgb(0, 0, 0);
constexpr draw::Color kGrey = draw::rgb(192, 192, 192);
// Plot frame in the 1000 x 600 units set by canvas.scale. kWidth and kHeight repeat right minus
// left and bottom minus top, so all six have to change together.
constexpr double kLeft = 100, kRight = 900, kTop = 50, kBottom = 540, kHeight = 490, kWidth = 800;

// The value range of one side of the plot. Min and max start crossed over, so the first ordinary
// value replaces both, and a start value still in place on a used axis means that no data arrived.
struct Axis {
  float max = -100000, min = 100000;
  bool used = false;
  std::string caption;
  [[nodiscard]] bool empty() const { return used && (max == -100000 || min == 100000); }
  [[nodiscard]] bool fine() const { return !used || !empty(); }
  [[nodiscard]] bool carriesData() const { return used && !empty(); }
  // Canvas units per unit of value. It divides by the range, so DrawAnnualCourses first widens an
  // axis whose max equals its min.
  [[nodiscard]] double scale() const { return std::abs(kHeight / std::abs(static_cast<double>(max) - min)); }
  // Canvas y grows downwards, hence the subtraction: with a range of 0 to 23, the value 0 lies at
  // 540 and 23 at 540 - 490 = 50, the top of the frame.
  [[nodiscard]] double y(double v) const { return kBottom - (v - min) * scale(); }
};

// Hour h (1 to 8760) is kept at index h - 1, and day d (1 to 365) likewise. Unless loaded is true,
// the arrays hold only zeros.
struct Series {
  bool loaded = false;
  HourlySeries hourly{};
  DailySeries daily{};
};

void PrintAt(draw::Canvas& canvas, double x, double y, const std::string& text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text);
}

// Needs the hourly values as read from the file: the daily energy sums already come out in kWh, so
// running it after HourlyToKWh would scale them down twice.
void MakeDaily(Series& s, const std::string& unit) {
  switch (DailyRuleOfUnit(unit)) {
    case DailyRule::Mean: DailyValues(s.hourly, s.daily); break;
    case DailyRule::Sum: DailySums(s.hourly, s.daily); break;
    case DailyRule::SumThousands: DailySumsKWh(s.hourly, s.daily); break;
  }
}

// The points a slot's curve runs through: days first..last+1 or hours, day or hour 0 skipped.
template <class Visit>
void ForEachPoint(const Series& s, bool daily, int firstDay, int lastDay, Visit visit) {
  if (daily) {
    for (int d = firstDay; d <= lastDay + 1; ++d)
      if (d > 0 && d <= 365) visit(s.daily[static_cast<std::size_t>(d - 1)]);
  } else {
    // The days of a span count from 0 while hours count from 1: day 14 alone gives hours 336 to
    // 360, which is 25 points for 24 segments.
    for (int h = 24 * firstDay; h <= 24 * (lastDay + 1); ++h)
      if (h > 0 && h <= 8760) visit(s.hourly[static_cast<std::size_t>(h - 1)]);
  }
}

// The values that belong to the span itself: its own days or hours, without the last day or hour
// before it that starts the curve on the left edge. A one-day span thus sums its 24 hours, not 25.
template <class Visit>
void ForEachValueOfSpan(const Series& s, bool daily, int firstDay, int lastDay, Visit visit) {
  if (daily) {
    for (int d = firstDay + 1; d <= lastDay + 1; ++d)
      if (d > 0 && d <= 365) visit(s.daily[static_cast<std::size_t>(d - 1)]);
  } else {
    // Day 14 alone gives hours 337 to 360, exactly its own 24.
    for (int h = 24 * firstDay + 1; h <= 24 * (lastDay + 1); ++h)
      if (h > 0 && h <= 8760) visit(s.hourly[static_cast<std::size_t>(h - 1)]);
  }
}

void TimeAxis(draw::Canvas& canvas, int firstDay, int lastDay) {
  static constexpr std::array<const char*, 11> kLastDays{"31",  "59",  "90",  "120", "151", "181",
                                                         "212", "243", "273", "304", "334"};
  // A full year is marked at the month ends instead of at even steps; the labels are the day
  // numbers on which the first eleven months end.
  if (firstDay == 0 && lastDay == 364) {
    PrintAt(canvas, 98, 550, "0");
    for (std::size_t m = 0; m < kLastDays.size(); ++m) {
      const double x = kLeft + kWidth * common::kMonthEndHour[m] / 8760.0;
      canvas.line(x, kTop, x, kBottom, kGrey);
      PrintAt(canvas, x - canvas.textWidth(kLastDays[m]) / 2, 550, kLastDays[m]);
    }
    PrintAt(canvas, kRight - canvas.textWidth("365") / 2, 550, "365");
  } else {
    const int days = lastDay - firstDay + 1;
    const TimeTicks ticks = TimeAxisTicks(days);
    PrintAt(canvas, 98, 550, std::to_string(firstDay));
    // Starts at the first step because the span's first day number is already printed. For days
    // 151 to 242 the length is 92, so ticks fall at 5, 10 to 90, labels read 161 to 241, and 243
    // is printed separately at the right edge.
    for (int k = ticks.tickStep; k <= days; k += ticks.tickStep) {
      const double x = kLeft + kWidth * k / days;
      canvas.line(x, kTop, x, kBottom, kGrey);
      // A labelled last tick carries the end's own number, printed once below: printed twice at one
      // place, the smoothed type of the screen shows it darker than its neighbours.
      if (k % ticks.labelStep == 0 && k != days) {
        const std::string label = std::to_string(firstDay + k);
        PrintAt(canvas, x - canvas.textWidth(label) / 2, 550, label);
      }
    }
    const std::string end = std::to_string(lastDay + 1);
    PrintAt(canvas, kRight - canvas.textWidth(end) / 2, 550, end);
  }
  PrintAt(canvas, 98, 570, DayDateText(firstDay, true));
  // The end's date ends where the plot ends: placed by the day number's width it ran past the edge.
  const std::string endDate = DayDateText(lastDay, false);
  PrintAt(canvas, kRight - canvas.textWidth(endDate), 570, endDate);
}

// The ten values of an axis, each centred on its grid line and kept clear of the plot: the left
// axis's labels end a little before the plot's left edge, the right axis's start a little after its
// right edge, so that neither a line nor the frame runs through a number.
// One decimal, or as many more (up to four) as keep the ten labels of a small range apart: a course
// of tenths of a kWh would otherwise read 0,5 at two grid lines and 0,5 for its top of 0,55.
std::string ValueLabelPattern(double step) {
  std::string pattern = "##0.0";
  // Adds a decimal as long as the step is finer than the last decimal shown. A range of 0.55 has a
  // step of about 0.061, below 0.1 but not below 0.01, which gives two decimals. The size limit of
  // 8 stops at four.
  for (double unit = 0.1; step < unit && pattern.size() < 8; unit /= 10) pattern += '0';
  return pattern;
}

void ValueLabels(draw::Canvas& canvas, const Axis& axis, bool left, char separator) {
  constexpr double kGap = 8;
  const std::string pattern = ValueLabelPattern((static_cast<double>(axis.max) - axis.min) / 9.0);
  for (int k = 0; k <= 9; ++k) {
    // Both ends are taken straight from the axis, so the outer labels show the exact minimum and
    // maximum without interpolation error.
    const double v = k == 0 ? axis.min : k == 9 ? axis.max : axis.min + (axis.max - axis.min) * k / 9.0;
    const std::string label = common::FormatPattern(v, pattern, separator);
    const double x = left ? kLeft - kGap - canvas.textWidth(label) : kRight + kGap;
    PrintAt(canvas, x, kBottom - kHeight * k / 9 - canvas.textHeight(label) / 2, label);
  }
}

// Loads a slot's series; nullopt when its file is missing (left out), false when damaged.
std::optional<bool> LoadSlot(const CalculationResults& results, CourseSlot& slot, Series& series, std::string& damaged) {
  const std::optional<CourseSource> source = ResolveCourseSource(results, slot);
  if (!source) return std::nullopt;
  // Unit and caption go into the caller's slot before the file is read; the legend, the axis
  // captions and the later unit checks rely on them.
  slot.unit = source->unit;
  slot.caption = gs(source->caption);
  if (source->climate) {
    // A climate column that yields nothing counts as missing and merely drops the slot; only a
    // failed read of an hourly file is reported as damage.
    if (common::ReadHourlyClimateColumn(source->path, source->column, std::span<float, 8760>(series.hourly)) == 0)
      return std::nullopt;
  } else if (!LoadCsvColumn(source->path, source->column, source->firstRow, series.hourly)) {
    damaged = source->path;
    return false;
  }
  MakeDaily(series, Trim(slot.unit));
  series.loaded = true;
  return true;
}

}  // namespace

// The task's own file wins over the shipped one, which is looked for in the program folder first
// and through FindShippedFile last.
std::string ClimateFileOf(const std::string& stem) {
  const std::string own = stem + "_RKR.csv";
  if (common::FileExists(own)) return own;
  const std::filesystem::path shipped = common::program_folder() / common::kDefaultClimateFileName;
  if (common::FileExists(shipped)) return shipped.string();
  const auto found = common::FindShippedFile(common::kDefaultClimateFileName);
  return found ? found->string() : std::string();
}

// Level 0 stands for the whole building and level n for zone n, stored at index n - 1. The same
// quantity index is looked up in a different definition table depending on which file is found, so
// path, first row and definition must be chosen together.
std::optional<CourseSource> ResolveCourseSource(const CalculationResults& results, const CourseSlot& slot) {
  const std::string stem = TaskStem(results.resultsPath);
  std::optional<QuantityDef> def;
  std::string path;
  int firstRow = kZoneEvaluatedFirstLine;
  if (slot.level > 0) {
    if (slot.level > results.zoneCount()) return std::nullopt;
    path = ZoneHourlyFileOf(stem, results.zones[slot.level - 1].csvName);
    if (!common::FileExists(path)) return std::nullopt;
    def = ZoneQuantityDef(slot.quantity);
  } else if (common::FileExists(BuildingHourlyFile(stem))) {
    path = BuildingHourlyFile(stem);
    firstRow = kBuildingEvaluatedFirstLine;
    def = ClimateQuantityDef(slot.quantity);
  } else {
    // Without a whole-building file, the first zone's file stands in for it, with the zone files'
    // first row and a definition table of its own.
    if (results.zones.empty()) return std::nullopt;
    path = ZoneHourlyFileOf(stem, results.zones[0].csvName);
    if (!common::FileExists(path)) return std::nullopt;
    def = BuildingQuantityDef(slot.quantity);
  }
  if (!def) return std::nullopt;
  // From kClimateCodeFirst upwards the column is a code for a climate column, not a position in
  // the hourly file, so the path found above is dropped in favour of the climate file.
  if (def->column >= kClimateCodeFirst) {
    const std::string climate = ClimateFileOf(stem);
    if (climate.empty()) return std::nullopt;
    return CourseSource{climate, ClimateColumnOfCode(def->column), 0, true, def->unit, def->caption};
  }
  return CourseSource{path, def->column, firstRow, false, def->unit, def->caption};
}

// Each label step is a multiple of its tick step, since TimeAxis labels only days that carry a
// tick. For 63 days that means 12 ticks, 5 days apart, and labels at every second one.
TimeTicks TimeAxisTicks(int days) {
  if (days <= 14) return {1, 1};
  if (days <= 31) return {1, 2};
  if (days <= 62) return {2, 4};
  if (days <= 180) return {5, 10};
  return {10, 20};
}

std::string JoinAxisCaption(const std::string& caption, const std::string& unit) {
  const std::string shown = ShownCourseUnit(unit);
  if (caption.empty()) return shown;
  // Looks for the raw unit inside the shown text: "Wh" is found in "kWh" and "g" in "kg", so a
  // second series of the same unit adds nothing.
  if (caption.find(unit) != std::string::npos) return caption;
  return caption + ", " + shown;
}

void DrawAnnualCoursesLegend(vbf::PictureBox& panel, const std::string& buildingName, const AnnualCourses& courses,
                             int zoneCount) {
  DrawLegendHead(panel, buildingName);
  draw::Canvas& canvas = panel.canvas();
  // PrintLegendLine places text by line number, so the y position is divided by the text height;
  // measure is the text whose height is used.
  auto lineAt = [&](const std::string& text, double y, const std::string& measure) {
    PrintLegendLine(panel, 20, y / canvas.textHeight(measure), text);
  };
  // p is the height of the coloured stroke, with the caption 20 units above it and the zone text
  // 10 below, which is why entries advance by 60.
  auto entry = [&](const CourseSlot& slot, double p) {
    canvas.setDrawWidth(3);
    canvas.line(5, p, 15, p, slot.colour);
    lineAt(slot.caption, p - 20, slot.caption);
    if (zoneCount > 1) {
      const std::string zone = slot.level > 0 ? "(" + gs(356) + " " + std::to_string(slot.level) + ")" : "(" + gs(355) + ")";
      lineAt(zone, p + 10, zone);
    }
  };
  bool hourly = false, daily = false;
  for (const CourseSlot& s : courses.courseSlots)
    if (s.shown == 1 && s.valueKind == 0) hourly = true;
  double p = 0;
  if (hourly) {
    PrintLegendLine(panel, 5, 2, gs(459));
    canvas.setDrawWidth(1);
    canvas.line(5, 100, 72, 100, draw::rgb(0, 0, 0));
    p = 70;
    for (const CourseSlot& s : courses.courseSlots) {
      if (s.shown != 1) continue;
      if (s.valueKind == 0) {
        p += 60;
        entry(s, p);
      } else {
        daily = true;
      }
    }
  } else {
    // With no hourly entry the daily section is drawn without looking at the slots. Its heading
    // then stands at 60, its rule at 104 and its first entry at 135.
    daily = true;
  }
  if (daily) {
    p += 60;
    canvas.setCurrentX(5);
    canvas.setCurrentY(p);
    PrintLegendLine(panel, 5, p / canvas.textHeight("abc"), gs(460));
    p += 15;
    canvas.setDrawWidth(1);
    canvas.line(5, p + 29, 88, p + 29, draw::rgb(0, 0, 0));
    for (const CourseSlot& s : courses.courseSlots) {
      if (s.shown != 1 || s.valueKind != 1) continue;
      p += 60;
      entry(s, p);
    }
  }
  canvas.setDrawWidth(1);
}

ChartOutcome DrawAnnualCourses(ChartTab& tab, const ChartInput& input, AnnualCourses& courses, vbf::Host& host) {
  // Every return hands back this same outcome, also after a damaged file.
  const ChartOutcome outcome{0, true};
  draw::Canvas& canvas = tab.drawBox.canvas();
  canvas.setPicture(nullptr);
  canvas.cls();
  std::array<Series, 5> series;
  for (std::size_t i = 0; i < courses.courseSlots.size(); ++i) {
    CourseSlot& slot = courses.courseSlots[i];
    if (slot.shown != 1) continue;
    std::string damaged;
    const std::optional<bool> loaded = LoadSlot(input.results, slot, series[i], damaged);
    if (loaded && !*loaded) {
      // The message is no part of the drawing: it is read under the normal pointer.
      tab.drawBox.form().setMousePointer(0);
      host.beep();
      host.msgBox(gs(449) + " " + damaged + " " + gs(450), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                  gs(kTitleWarning));
      return outcome;
    }
  }
  // Only the series that loaded take part; the others are left out everywhere.
  AnnualCourses drawn = courses;
  // The copy was taken after loading, so it has the units and captions just filled in. Clearing
  // shown only there leaves the caller's choice of slots untouched.
  for (std::size_t i = 0; i < 5; ++i)
    if (!series[i].loaded) drawn.courseSlots[i].shown = 0;
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.setFontBold(false);
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  canvas.setFontSize(6);
  tab.legend.canvas().cls();
  DrawAnnualCoursesLegend(tab.legend, input.results.buildingName, drawn, input.results.zoneCount());
  const int first = courses.firstDay, last = courses.lastDay, days = last - first + 1;
  TimeAxis(canvas, first, last);
  for (int k = 1; k <= 8; ++k) canvas.line(kLeft, kBottom - kHeight * k / 9, kRight, kBottom - kHeight * k / 9, kGrey);
  canvas.line(kLeft, kBottom, kRight, kBottom, kBlack);
  canvas.line(kLeft, kTop, kLeft, kBottom, kBlack);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string unit = Trim(drawn.courseSlots[i].unit);
    // Only the hourly values are converted, as the daily ones are in kWh already. The unit text
    // stays "Wh" or "g", because the caption and the sum below still test for it.
    if (drawn.courseSlots[i].shown == 1 && (unit == "Wh" || unit == "g")) HourlyToKWh(series[i].hourly);
  }
  std::array<Axis, 2> axes;
  for (std::size_t i = 0; i < 5; ++i) {
    const CourseSlot& slot = drawn.courseSlots[i];
    if (slot.shown != 1) continue;
    Axis& axis = axes[slot.axis == 0 ? 0 : 1];
    axis.caption = JoinAxisCaption(axis.caption, Trim(slot.unit));
    axis.used = true;
    // The range covers all points of the curve, including the one before the span, so the curve
    // cannot leave the frame. It can therefore be wider than the slot's min and max in the
    // statistics.
    ForEachPoint(series[i], slot.valueKind != 0, first, last, [&axis](float v) {
      if (v > axis.max) axis.max = v;
      if (v < axis.min) axis.min = v;
    });
  }
  // Stops when a used axis got no data and the other axis has none to show either. Frame, legend
  // and time axis are drawn by then, but the slots' statistics keep their earlier values. With no
  // axis in use, drawing goes on with an empty plot.
  if (!((axes[0].fine() || axes[1].carriesData()) && (axes[1].fine() || axes[0].carriesData()))) return outcome;
  for (Axis& axis : axes)
    if (axis.max == axis.min) {
      // A constant course would give a range of zero. Widened by one each way, a course of zeros
      // runs from -1 to 1 and lies at mid-height, y = 295.
      axis.max += 1;
      axis.min -= 1;
    }
  const char separator = input.options.decimalSeparator;
  if (axes[0].used) ValueLabels(canvas, axes[0], true, separator);
  if (axes[1].used) ValueLabels(canvas, axes[1], false, separator);
  canvas.setFontBold(true);
  canvas.setCurrentX((1000 - canvas.textWidth(gs(338))) / 2);
  canvas.setCurrentY(570);
  canvas.print(gs(338));
  canvas.setFontSize(12);
  const std::string title = "Hodnocená budova a její parametry";
  PrintAt(canvas, (1000 - canvas.textWidth(title)) / 2, 20, title);
  canvas.setFontSize(6);
  if (axes[0].used) PrintAt(canvas, 20, 290, axes[0].caption);
  if (axes[1].used) PrintAt(canvas, 940, 290, axes[1].caption);
  canvas.setFontBold(false);
  canvas.setDrawWidth(2);
  for (std::size_t i = 0; i < 5; ++i) {
    const CourseSlot& slot = drawn.courseSlots[i];
    if (slot.shown != 1) continue;
    const Axis& axis = axes[slot.axis == 0 ? 0 : 1];
    const bool daily = slot.valueKind != 0;
    const int points = daily ? days : 24 * days;
    const int start = daily ? first : 24 * first;
    const int count = daily ? 365 : 8760;
    auto value = [&](int n) {
      return daily ? series[i].daily[static_cast<std::size_t>(n - 1)] : series[i].hourly[static_cast<std::size_t>(n - 1)];
    };
    for (int k = 0; k < points; ++k) {
      const int n = start + k;
      // n counts from 1, so a span from day 0 has no point before it and its curve begins one
      // segment in from the left edge. The upper test keeps n + 1 inside the year.
      if (n <= 0 || n + 1 > count) continue;
      canvas.line(kLeft + kWidth * k / points, axis.y(value(n)), kLeft + kWidth * (k + 1) / points, axis.y(value(n + 1)),
                  slot.colour);
    }
  }
  canvas.setDrawWidth(1);
  // The frame is drawn again because grid lines and curves have run over its edges.
  canvas.box(kLeft, kTop, kRight, kBottom, kBlack);
  for (std::size_t i = 0; i < 5; ++i) {
    CourseSlot& slot = courses.courseSlots[i];
    // Results go to the caller's slots, not to the copy. A slot that was not drawn keeps these
    // crossed start values, so drawn must be checked before min and max are read.
    slot.min = 1000000;
    slot.max = -1000000;
    slot.mean = 0;
    slot.sum = 0;
    slot.drawn = drawn.courseSlots[i].shown == 1;
    if (!slot.drawn) continue;
    double total = 0;
    int n = 0;
    ForEachValueOfSpan(series[i], slot.valueKind != 0, first, last, [&](float v) {
      if (v > slot.max) slot.max = v;
      if (v < slot.min) slot.min = v;
      total += v;
      ++n;
    });
    const std::string unit = Trim(slot.unit);
    // Only amounts of energy or mass get a sum; for other units, such as a temperature, it stays
    // 0.
    if (unit == "Wh" || unit == "g") slot.sum = static_cast<float>(total);
    if (n > 0) slot.mean = static_cast<float>(total / n);
  }
  return outcome;
}

}  // namespace graphics
