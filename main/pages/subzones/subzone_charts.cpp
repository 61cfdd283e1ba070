/*
 * Turns one tab of a sub-zone record into chart data and draws that data as bars. ProfileChartOf
 * picks the quantity by tab number, reads its schedule block and fills a workday course, a Sunday
 * course and twelve monthly values, converting shares to real amounts where the record holds
 * shares; it returns nullopt when there is nothing to chart. DrawHourlyChart and DrawMonthlyChart
 * take plain arrays, so they know nothing of the record. Both scale their values with ScaleOf and
 * share Frame for the grid and labels.
 */
#include "main/pages/subzones/subzone_charts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/charts/drawn_chart.h"
#include "main/hourly/schedule_block.h"
#include "main/import/sub_zone_profile_values.h"

namespace pages::subzones {
namespace {

namespace draw = platform::draw;
namespace rec = common::records;
using main_hourly::DayType;
using main_hourly::ScheduleKind;
using rec::SubZoneRecord;
using Hours = std::array<float, 24>;

// The plot is 800 units wide and 450 high. The fixed label and bar positions in the drawing
// functions below are chosen for these numbers and must be changed with them.
constexpr chartdraw::PlotArea kPlot{150, 50, 950, 500};
constexpr draw::Color kWeekdayBar = draw::rgb(125, 127, 130);
constexpr draw::Color kSundayBar = draw::rgb(224, 181, 137);

// One tab's quantity: the schedule block, the switch that must be on (empty: always charted), the
// record array of its year and monthly values, and the colour of its monthly bars.
struct TabQuantity {
  // The kind selects the schedule block to read; it also singles out lighting, hot water and
  // natural ventilation, which need their own handling in ProfileChartOf.
  ScheduleKind kind;
  bool switched;
  SubZoneRecord::U8 switch_field;  // read only when `switched`
  SubZoneRecord::F32 values;
  draw::Color colour;
};

// Indexed directly by tab number, so the order of the rows must follow the tabs, and a new row
// needs the range test in ProfileChartOf widened. Where the second column is false, "Heated" is
// only a filler.
constexpr TabQuantity kTabs[] = {
    {ScheduleKind::kHeatingSetpoint, true, "Heated", "HeatingSetpoint.Values", draw::rgb(210, 56, 108)},
    {ScheduleKind::kCoolingSetpoint, true, "Cooled", "CoolingSetpoint.Values", draw::rgb(146, 211, 154)},
    {ScheduleKind::kNaturalVentilation, false, "Heated", "NaturalVentilation.Values", draw::rgb(0, 114, 181)},
    {ScheduleKind::kPeopleGains, false, "Heated", "PeopleGains.Values", draw::rgb(233, 137, 126)},
    {ScheduleKind::kApplianceGains, false, "Heated", "ApplianceGains.Values", draw::rgb(146, 106, 166)},
    {ScheduleKind::kLighting, false, "Heated", "Lighting.DayValues", draw::rgb(245, 223, 77)},
    {ScheduleKind::kMoisture, false, "Heated", "MoistureProduction.Values", draw::rgb(0, 161, 112)},
    {ScheduleKind::kMinHumidity, true, "Humidified", "MinHumidity.Values", draw::rgb(141, 148, 64)},
    {ScheduleKind::kMaxHumidity, true, "Dehumidified", "MaxHumidity.Values", draw::rgb(191, 214, 65)},
    {ScheduleKind::kHotWater, false, "Heated", "HotWater.Values", draw::rgb(155, 183, 212)},
};

std::array<float, 12> Months(const SubZoneRecord& r, SubZoneRecord::F32 field) {
  std::array<float, 12> m{};
  // Element 0 holds the year's value, so January is element 1 and December element 12.
  for (std::size_t i = 0; i < 12; ++i) m[i] = r.f32(field, i + 1);
  return m;
}

template <class Convert>
void Courses(ProfileChart& c, const main_hourly::DayTypeProfiles& profiles, Convert&& convert) {
  // Only the workday and Sunday courses are charted.
  const auto weekday = profiles.of(DayType::kWorkday), sunday = profiles.of(DayType::kSunday);
  for (std::size_t h = 0; h < 24; ++h) {
    c.weekday[h] = convert(weekday[h]);
    c.sunday[h] = convert(sunday[h]);
  }
}

void Flat(ProfileChart& c, float value) {
  c.weekday.fill(value);
  c.sunday.fill(value);
}

// The air change that 100 % of a natural-ventilation share stands for, from the fresh air at full
// operation in its unit; 0 without an air volume.
float ShareBasis(const SubZoneRecord& r) {
  const float volume = r.f32("Volume") * r.f32("AirVolumePercent") / 100.0f;
  // Also keeps the division below from a zero volume; it comes first, so even an air change given
  // directly yields 0 without a volume.
  if (!(volume > 0)) return 0.0f;
  const float fresh = r.f32("FreshAirFullUse");
  const float unit = r.f32("FreshAirUnit");  // exactly 0 an air change, exactly 1 per person, else per m2
  if (unit == 0.0f) return fresh;
  // Example: a volume of 500 at 80 % gives 400 of air; 25 per person for 16 persons is 400, so the
  // full share stands for an air change of 1, and an hourly share of 50 charts as 0.5.
  return fresh * (unit == 1.0f ? r.f32("MaxPersons") : r.f32("InternalFloorSpace")) / volume;
}

std::optional<ProfileChart> ForcedVentilationChart(const SubZoneRecord& r, int ventilation_tab) {
  // Tab 0 is the supply and tab 1 the exhaust; the other ventilation tabs have no chart.
  if (ventilation_tab != 0 && ventilation_tab != 1) return std::nullopt;
  const bool supply = ventilation_tab == 0;
  const auto b = main_hourly::ReadForcedVentilationSchedule(r);
  ProfileChart c;
  c.colour = supply ? draw::rgb(0, 114, 181) : draw::rgb(181, 90, 48);
  const auto& values = supply ? b.supply_values : b.exhaust_values;
  if (b.mode == rec::sub_zone::kHourlyProfiles) {
    // Ventilation type 2 gives a supply course of zeros and type 3 an exhaust course of zeros. The
    // monthly bars still take the record's values.
    const bool fan = r.u8("VentilationType") != (supply ? 2 : 3);
    Courses(c, supply ? b.supply_profiles : b.exhaust_profiles,
            [&](float cell) { return fan ? import_previous::ForcedFlowOfCell(r, cell, supply) : 0.0f; });
  } else {
    Flat(c, values[0]);
  }
  for (std::size_t m = 0; m < 12; ++m) c.months[m] = values[m + 1];
  return c;
}

// The hours 7..21 of a lighting day take the day value, the others the night value.
void FlatLighting(ProfileChart& c, const SubZoneRecord& r) {
  for (std::size_t h = 0; h < 24; ++h) {
    // Hours are counted from 1 here, so indices 6 to 20 are day: fifteen hours of day value and
    // nine of night value.
    const bool day = h + 1 >= 7 && h + 1 <= 21;
    c.weekday[h] = c.sunday[h] = day ? r.f32("Lighting.DayValues", 0) : r.f32("Lighting.NightValues", 0);
  }
}

// Hot water in l/h: a day course's shares of the year's draw-off sum, or the year spread evenly.
void HotWaterCourses(ProfileChart& c, const SubZoneRecord& r, const main_hourly::ScheduleBlock& b) {
  const float sum = r.f32("HotWater.DrawOffSum"), year = r.f32("HotWater.Values", 0);
  // Tested before the mode because the sum is a divisor further down; a sum of 0 leaves both
  // courses at zero in either mode.
  if (!(sum > 0)) return Flat(c, 0.0f);
  // The factor 1000 turns the year's cubic metres into litres, and 8760 is the hours of a 365-day
  // year: 87.6 gives 10 l/h.
  if (b.mode != rec::sub_zone::kHourlyProfiles) return Flat(c, year * 1000.0f / 8760.0f);
  // Example: a year of 73 with a draw-off sum of 365 makes 200 l per full share, so a cell of 10 %
  // charts as 20 l/h.
  Courses(c, b.profiles, [&](float cell) { return cell / 100.0f * (year * 1000.0f / sum); });
}

// The extremes of a chart (always containing 0) and the height of a value.
struct Scale {
  // Starting both extremes at 0 keeps zero in range, so they are equal only if all values are 0.
  // The default factor then has no effect, as every bar ends on the bottom line.
  double min = 0, max = 0, k = 100000;
  [[nodiscard]] double y(double v) const { return kPlot.bottom - (v - min) * k; }
};

template <class... Series>
Scale ScaleOf(const Series&... series) {
  Scale s;
  const auto widen = [&s](const auto& values) {
    for (float v : values) {
      s.min = std::min(s.min, static_cast<double>(v));
      s.max = std::max(s.max, static_cast<double>(v));
    }
  };
  (widen(series), ...);
  // The range is spread over 400 of the 450 units, leaving room above the tallest bar. With values
  // from 0 to 20 the factor is 20, and 20 lands at height 100, above the bottom at 500.
  if (s.max != s.min) s.k = 400.0 / std::fabs(s.max - s.min);
  return s;
}

// The frame, the grid, the axes and the three value labels of either chart.
void Frame(draw::Canvas& canvas, const Scale& s, int columns, char sep) {
  chartdraw::StartChart(canvas);
  canvas.setFontSize(6);
  chartdraw::DrawOutline(canvas, kPlot);
  chartdraw::DrawColumnLines(canvas, kPlot, columns, kPlot.bottom);
  chartdraw::DrawRowLines(canvas, kPlot, kPlot.left, 40.5, 0, 11);
  chartdraw::DrawAxes(canvas, kPlot);
  // The bottom line stands for the smallest value, not necessarily zero: from -5 to 15 the labels
  // read -5, 5 and 15, and zero lies 100 units above the bottom.
  chartdraw::PrintAt(canvas, 20, 470, chartdraw::MagnitudeLabel(s.min, sep));
  chartdraw::PrintAt(canvas, 20, 275, chartdraw::MagnitudeLabel((s.max + s.min) / 2, sep));
  chartdraw::PrintAt(canvas, 20, 70, chartdraw::MagnitudeLabel(s.max, sep));
}

}  // namespace

std::optional<ProfileChart> ProfileChartOf(const SubZoneRecord& r, int tab, int ventilation_tab, int lighting_tab) {
  // Guards the table index: a negative tab cast to size_t would become a huge one.
  if (tab < 0 || tab > 9) return std::nullopt;
  // Tab 2 serves both kinds of ventilation. Any type other than 0 leaves the table here, and
  // ventilation_tab matters only on this path.
  if (tab == 2 && r.u8("VentilationType") != 0) return ForcedVentilationChart(r, ventilation_tab);
  const TabQuantity& q = kTabs[static_cast<std::size_t>(tab)];
  // A switched quantity that is off has no chart at all, rather than a chart of zeros.
  if (q.switched && r.u8(q.switch_field) != 1) return std::nullopt;
  const main_hourly::ScheduleBlock b = main_hourly::ReadScheduleBlock(r, q.kind);
  ProfileChart c;
  c.colour = q.colour;
  // The lighting tab changes only the monthly bars; the hourly courses are the same for day and
  // night.
  c.months = Months(r, q.kind == ScheduleKind::kLighting && lighting_tab == 1 ? "Lighting.NightValues" : q.values);
  const bool courses = b.mode == rec::sub_zone::kHourlyProfiles;
  if (q.kind == ScheduleKind::kHotWater) {
    HotWaterCourses(c, r, b);
  } else if (!courses) {
    // Without hourly profiles the year's value is drawn for all 24 hours, except for lighting,
    // which has separate day and night values.
    if (q.kind == ScheduleKind::kLighting) FlatLighting(c, r); else Flat(c, r.f32(q.values, 0));
  } else if (q.kind == ScheduleKind::kNaturalVentilation && r.u8("NaturalVentilation.NaturalVentilationShares") == 1) {
    // Worked out once for the record and captured by value; the cells are percentages of it.
    const float basis = ShareBasis(r);
    Courses(c, b.profiles, [basis](float cell) { return cell * basis / 100.0f; });
  } else {
    Courses(c, b.profiles, [](float cell) { return cell; });
  }
  return c;
}

void DrawHourlyChart(draw::Canvas& canvas, const Hours& weekday, const Hours& sunday, char sep) {
  const Scale s = ScaleOf(weekday, sunday);
  Frame(canvas, s, 24, sep);
  // Each hour gets a slot about 33 units wide, with the workday bar on its left and the Sunday bar
  // beside it.
  const double step = (kPlot.right - kPlot.left) / 24;
  chartdraw::PrintAt(canvas, 130, 520, "1");
  // Hour i is stored at index i - 1, so its label is shifted by i - 1 slots to stand under its own
  // bars.
  for (int i = 4; i <= 24; i += 4) chartdraw::PrintAt(canvas, step * (i - 1) + 160, 520, std::to_string(i));
  for (std::size_t h = 0; h < 24; ++h) {
    const double x = step * static_cast<double>(h);
    canvas.fillBox(x + 154, kPlot.bottom, x + 162, s.y(weekday[h]), kWeekdayBar);
    canvas.fillBox(x + 170, kPlot.bottom, x + 179, s.y(sunday[h]), kSundayBar);
  }
  // The outline and axes are drawn again because the bars were painted over the ones from Frame.
  chartdraw::DrawOutline(canvas, kPlot);
  chartdraw::DrawAxes(canvas, kPlot);
  chartdraw::DrawBaseLine(canvas, kPlot, kPlot.bottom);
}

void DrawMonthlyChart(draw::Canvas& canvas, const std::array<float, 12>& months, draw::Color colour, char sep) {
  // The scale comes from the months alone, so bar heights here cannot be compared with those of
  // the hourly chart.
  const Scale s = ScaleOf(months);
  Frame(canvas, s, 12, sep);
  const double step = (kPlot.right - kPlot.left) / 12;
  for (int i = 2; i <= 12; i += 2) chartdraw::PrintAt(canvas, step * (i - 1) + 160, 520, std::to_string(i));
  canvas.setDrawWidth(2);
  for (std::size_t m = 0; m < 12; ++m) {
    const double x = step * static_cast<double>(m);
    canvas.fillBox(x + 175, kPlot.bottom, x + 195, s.y(months[m]), colour);
  }
  chartdraw::DrawBaseLine(canvas, kPlot, kPlot.bottom);
}

}  // namespace pages::subzones
