// subzone_schedules.cpp: the sub-zone schedules combined hour by hour into the zone's hourly file.
#include "main/hourly/subzone_schedules.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "common/number_text.h"
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "main/hourly/day_schedules.h"
#include "main/hourly/subzone_totals.h"
#include "main/hourly/ventilation_day.h"
#include "main/taskstore/record_length_checks.h"

namespace main_hourly {

namespace {

using common::records::SubZoneRecord;
using main_hourly::DayValues;
using Series = std::vector<float>;
namespace col = common;

// The day loops write up to index 24 * 364 + 23 = 8759, so this must be at least 8760; the column
// writers then read every one of these rows.
constexpr int kHours = common::kHourlyZoneInputRows;
// Shared by the full build and by WriteUnderpressureColumn, so the column gets the same header
// text whichever of them wrote it last.
constexpr std::string_view kUnderpressureHeader = "Underpressure ventilation: flow in through openings [m3/h]";

// Walks the 365 days with the weekdays of the task record; `day_step` gets the day, the first weekday
// and the weekday of the day (1 = Monday .. 7 = Sunday).
// `watch` hears of each day of pass `pass` before it is evaluated.
template <class DayStep>
void ForEachDay(int16_t first_weekday, SubZonePass pass, const SubZoneColumnsWatch* watch, DayStep day_step) {
  // The start must lie in 1..7: the wrap below tests for exactly 7, so a larger start would count
  // up without ever returning to Monday.
  int16_t weekday = first_weekday;
  for (int16_t day = 1; day <= 365; ++day) {
    // Both tests are needed: the watch itself is optional, and calling an empty std::function
    // throws.
    if (watch != nullptr && watch->day) watch->day(pass, day);
    day_step(day, first_weekday, weekday);
    // With first weekday 6, days 1, 2 and 3 get 6, 7 and 1.
    weekday = weekday == 7 ? 1 : static_cast<int16_t>(weekday + 1);
  }
}

// The hourly series of one schedule block: per day the sum of every record's contribution (own or
// standard calendar by the record's profile kind), divided by `divisor`.
template <class Own, class Standard>
Series BlockSeries(std::vector<SubZoneRecord>& records, int16_t first_weekday, SubZonePass pass,
                   const SubZoneColumnsWatch* watch, float divisor, Own own, Standard standard) {
  // `divisor` turns the day sums into means. It must not be 0, which QualifyingTotals ensures for
  // volume and floor area; hot water passes 1 and stays a plain sum.
  Series series(kHours, 0.0f);
  ForEachDay(first_weekday, pass, watch, [&](int16_t day, int16_t f, int16_t w) {
    // A fresh zeroed array per day, shared by all records of that day: the contributions add up
    // here, and nothing carries over to the next day.
    std::array<float, 24> values{};
    for (auto& r : records) {
      // Kind 1 selects the sub-zone's own calendar, which needs the weekdays; any other value goes
      // to the standard profile, whose own calendar gives the day type, so only the day is passed.
      if (r.u8("ProfileKind") == 1) {
        own(r, day, f, w, DayValues(values));
      } else {
        standard(r, day, DayValues(values));
      }
    }
    // `day` counts from 1 and `h` from 0: the first hour of day 2 goes to index 24.
    for (int h = 0; h < 24; ++h) series[24 * (day - 1) + h] = values[h] / divisor;
  });
  return series;
}

// The five ventilation series: natural air change rate, supply, exhaust, natural inflow, underpressure.
std::array<Series, 5> VentilationSeries(const std::vector<SubZoneRecord>& records, int16_t first_weekday,
                                        float natural_air_volume, const SubZoneColumnsWatch* watch = nullptr) {
  std::array<Series, 5> series;
  for (auto& s : series) s.assign(kHours, 0.0f);
  ForEachDay(first_weekday, SubZonePass::Ventilation, watch, [&](int16_t day, int16_t f, int16_t w) {
    std::array<std::array<float, 24>, 5> a{};
    // `out` must refer to the rows of `a` and not hold copies, because the sums are read back from
    // `a` after the record loop. The order of the five rows is that of the returned series.
    const main_hourly::VentilationDayArrays out{a[0], a[1], a[2], a[3], a[4]};
    for (const auto& r : records) {
      if (r.u8("ProfileKind") == 1) {
        main_hourly::AddDayValuesMultiByCalendar(r, day, f, w, out);
      } else {
        main_hourly::AddDayValuesMultiByStandardCalendar(r, day, out);
      }
    }
    for (int h = 0; h < 24; ++h) {
      const int i = 24 * (day - 1) + h;
      // Only the natural series is a rate, so only it is divided: a day value of 150 over an air
      // volume of 300 gives 0.5. An air volume of 0 gives a rate of 0 instead of a division by
      // zero; WriteUnderpressureColumn relies on this when it passes 0.
      series[0][i] = natural_air_volume > 0.0f ? a[0][h] / natural_air_volume : 0.0f;
      for (int k = 1; k < 5; ++k) series[k][i] = a[k][h];
    }
  });
  return series;
}

// Writes whole columns of the loaded table in memory; nothing reaches the disk here. It keeps
// references to the task and the table, so both must outlive it.
class ColumnWriter {
 public:
  ColumnWriter(const HourlyZoneTask& task, platform::csv::CsvTable& table, const SubZoneColumnsWatch* watch = nullptr)
      : task_(task), table_(table), watch_(watch) {}

  // Every row of the column; the result is that of the last cell.
  bool Series(int column, const std::vector<float>& values) {
    // The watch gets the evaluated numbers, not the text of the cells, and gets them before the
    // first cell is written.
    Report(column, values);
    bool ok = false;
    for (int row = 0; row < kHours; ++row) ok = table_.set_cell(row, column, task_.cell_text(values[row]));
    return ok;
  }
  // Does not call Report, so a column filled with a constant sends no series to the watch.
  bool Fixed(int column, std::string_view text) {
    bool ok = false;
    for (int row = 0; row < kHours; ++row) ok = table_.set_cell(row, column, text);
    return ok;
  }
  bool Skipped(SubZonePass pass, int column, std::string_view text) {
    if (watch_ != nullptr && watch_->skipped) watch_->skipped(pass);
    return Fixed(column, text);
  }
  // Column `upper` never below column `lower` of the same hour, which is already written: where it
  // would be, it takes the text of the lower cell as it stands. `raised` tells whether that happened.
  bool AtLeast(int upper, int lower, const std::vector<float>& values, bool& raised) {
    // The watch receives the values as evaluated, even for hours that are raised below.
    Report(upper, values);
    bool ok = false;
    for (int row = 0; row < kHours; ++row) {
      // The bound is read back from the table, so the comparison uses the lower limit as it was
      // written, including any rounding of its text. With a lower cell of "20", an upper value of
      // 18.5 becomes "20" and counts as raised; 20 and 21 stay as they are.
      const std::string lower_text = table_.cell(row, lower);
      const float bound = common::TextToNumber(lower_text, task_.decimal_separator);
      const bool raise = bound > values[row];
      // The flag is only ever set, never cleared, so one raised hour in the year is enough and a
      // value already true on entry survives.
      raised = raised || raise;
      ok = table_.set_cell(row, upper, raise ? lower_text : task_.cell_text(values[row]));
    }
    return ok;
  }

 private:
  void Report(int column, const std::vector<float>& values) const {
    if (watch_ != nullptr && watch_->series) watch_->series(column, values);
  }

  const HourlyZoneTask& task_;
  platform::csv::CsvTable& table_;
  const SubZoneColumnsWatch* watch_;
};

// The eleven blocks in their order; false at the first column that cannot be written.
bool WriteBlocks(const HourlyZoneTask& task, std::vector<SubZoneRecord>& records, const SubZoneTotals& sums,
                 platform::csv::CsvTable& table, SubZoneColumnsOutcome& outcome, const SubZoneColumnsWatch* watch) {
  namespace h = main_hourly;
  using P = SubZonePass;
  const int16_t f = task.first_weekday();
  ColumnWriter write(task, table, watch);
  // Binds what all blocks share, so each call names only its pass, its divisor and its pair of
  // evaluators (own calendar, standard calendar).
  const auto block = [&](P pass, float divisor, auto own, auto standard) {
    return BlockSeries(records, f, pass, watch, divisor, own, standard);
  };

  // The heating column comes first because the cooling block reads its cells back as the lower
  // bound.
  if (!(sums.heated ? write.Series(col::kHeatingSetPoint, block(P::Heating, sums.volume, h::AddDayValuesAByCalendar,
                                                                h::AddDayValuesAByStandardCalendar))
                    : write.Fixed(col::kHeatingSetPoint, "0")))
    return false;
  bool ok = true;
  if (sums.cooled) {
    const Series cooling = block(P::Cooling, sums.volume, h::AddDayValuesBByCalendar, h::AddDayValuesBByStandardCalendar);
    // Stored before the raise, since the table holds only the raised text afterwards. Without
    // cooling there is no entry for this column, so readers must expect it to be missing.
    outcome.unraised[col::kCoolingSetPoint] = cooling;
    // Without heating, the heating column holds only the filler "0", which is no real limit, so
    // the cooling values are written unchanged.
    ok = sums.heated ? write.AtLeast(col::kCoolingSetPoint, col::kHeatingSetPoint, cooling, outcome.cooling_raised)
                     : write.Series(col::kCoolingSetPoint, cooling);
  } else {
    ok = write.Fixed(col::kCoolingSetPoint, "0");
  }
  if (!ok) return false;

  // One pass over the year gives all five series, so the watch hears of each ventilation day once
  // and not five times.
  const auto air = VentilationSeries(records, f, sums.natural_air_volume, watch);
  const int air_columns[] = {col::kNaturalAirChangeRate, col::kForcedSupplyFlow, col::kForcedExhaustFlow,
                             col::kNaturalInflow, col::kUnderpressureInflow};
  for (int k = 0; k < 5; ++k) {
    // Older files carry another header text over the underpressure column.
    if (air_columns[k] == col::kUnderpressureInflow) (void)table.set_column_name(air_columns[k], kUnderpressureHeader);
    if (!write.Series(air_columns[k], air[k])) return false;
  }

  // The evaluators add values weighted by floor area, so dividing by the total area gives the
  // mean. Absence factors 1.0 on 30 m2 and 0.5 on 70 m2 give (30 + 35) / 100 = 0.65.
  const auto by_area = [&](P pass, int column, auto own, auto standard) {
    return write.Series(column, block(pass, sums.floor_area, own, standard));
  };
  if (!by_area(P::Lighting, col::kLightingIlluminance, h::AddDayValuesEByCalendar, h::AddDayValuesEByStandardCalendar)) return false;
  if (!by_area(P::Absence, col::kLightingAbsenceFactor, h::AddDayValuesJByCalendar, h::AddDayValuesJByStandardCalendar))
    return false;
  if (!by_area(P::Persons, col::kGainsPeople, h::AddDayValuesCByCalendar, h::AddDayValuesCByStandardCalendar)) return false;
  if (!by_area(P::Appliances, col::kGainsAppliances, h::AddDayValuesDByCalendar, h::AddDayValuesDByStandardCalendar)) return false;
  // Changes the records in place, so it must run before the hot-water block evaluates them; this
  // is also why the records are passed as non-const.
  ScaleResidentialHotWater(records, sums);
  if (!write.Series(col::kHotWaterVolume,
                    block(P::HotWater, 1.0f, h::AddDayValuesGByCalendar, h::AddDayValuesGByStandardCalendar)))
    return false;
  // The minimum is written before the maximum, which is compared with its cells below.
  ok = sums.humidified ? write.Series(col::kHumidityMinimum, block(P::HumidityMinimum, sums.volume, h::AddDayValuesHByCalendar,
                                                                   h::AddDayValuesHByStandardCalendar))
                       : write.Skipped(P::HumidityMinimum, col::kHumidityMinimum, "0");
  if (!ok) return false;
  if (sums.dehumidified) {
    const Series maximum = block(P::HumidityMaximum, sums.volume, h::AddDayValuesIByCalendar, h::AddDayValuesIByStandardCalendar);
    outcome.unraised[col::kHumidityMaximum] = maximum;
    ok = sums.humidified ? write.AtLeast(col::kHumidityMaximum, col::kHumidityMinimum, maximum, outcome.humidity_raised)
                         : write.Series(col::kHumidityMaximum, maximum);
  } else {
    // 100 is the off value of an upper limit, as 0 is that of a lower one. No unraised series is
    // stored in this case.
    ok = write.Skipped(P::HumidityMaximum, col::kHumidityMaximum, "100");
  }
  if (!ok) return false;
  return by_area(P::Vapour, col::kVapourProduction, h::AddDayValuesFByCalendar, h::AddDayValuesFByStandardCalendar);
}

}  // namespace

bool WriteSubZoneColumns(const HourlyZoneTask& task, std::vector<SubZoneRecord>& records, const SubZoneTotals& totals,
                         platform::csv::CsvTable& table, SubZoneColumnsOutcome& outcome,
                         const SubZoneColumnsWatch* watch) {
  const bool written = WriteBlocks(task, records, totals, table, outcome, watch);
  // Told only after every column was written, and before the caller has saved the table. A raised
  // cooling set point has no such call and shows only in `outcome`.
  if (written && outcome.humidity_raised && watch && watch->humidity_raised) watch->humidity_raised();
  return written;
}

// Evaluates both lighting quantities of a single record without dividing by its area, and so
// compares against the area instead.
bool AnyOccupiedLitHour(const SubZoneRecord& record, int16_t first_weekday) {
  const float area = record.f32("InternalFloorSpace");
  bool lit = false;
  ForEachDay(first_weekday, SubZonePass::Lighting, nullptr, [&](int16_t day, int16_t f, int16_t w) {
    // ForEachDay cannot be left early; once a lit hour is found, the remaining days return here
    // without evaluating anything.
    if (lit) return;
    std::array<float, 24> light{}, absence{};
    if (record.u8("ProfileKind") == 1) {
      main_hourly::AddDayValuesEByCalendar(record, day, f, w, DayValues(light));
      main_hourly::AddDayValuesJByCalendar(record, day, f, w, DayValues(absence));
    } else {
      main_hourly::AddDayValuesEByStandardCalendar(record, day, DayValues(light));
      main_hourly::AddDayValuesJByStandardCalendar(record, day, DayValues(absence));
    }
    // An absence factor below 1 means a weighted value below the area: on 50 m2, factor 0.8 gives
    // 40 and the hour counts as occupied, while factor 1 gives 50 and does not.
    for (int h = 0; h < 24 && !lit; ++h) lit = light[h] > 0.0f && absence[h] < area;
  });
  return lit;
}

void ShowRaisedLimits(vbf::Host& host, bool cooling, bool humidity) {
  if (!cooling && !humidity) return;
  const std::string message = cooling && humidity ? common::str(19769) + "\r\n\r\n" + common::str(19770)
                                                  : common::str(cooling ? 19769 : 19770);
  host.beep();
  host.msgBox(message, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(19771));
}

// An empty optional covers every reason not to build, whether reported or silent, so callers
// simply return. A returned vector holds at least one record.
std::optional<std::vector<SubZoneRecord>> SubZonesToBuild(const HourlyZoneTask& task, int zone) {
  if (!taskstore::CheckDxxFormat(task.host, task.base, static_cast<int16_t>(zone), 0)) {
    if (task.report_failures) {
      task.host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    }
    return std::nullopt;
  }
  const std::filesystem::path sub_zone_path = task.sub_zone_file(zone);
  if (!common::FileExists(sub_zone_path)) return std::nullopt;
  auto records = ReadSubZoneRecords(task.host, sub_zone_path);
  if (!records) {
    task.report_input_file_error();
    return std::nullopt;
  }
  if (records->empty()) return std::nullopt;
  return records;
}


std::optional<SubZoneTotals> QualifyingTotals(const HourlyZoneTask& task, const std::vector<SubZoneRecord>& records) {
  task.set_busy(true);
  const SubZoneTotals totals = SumSubZones(records);
  task.set_busy(false);
  // Written as negated comparisons so that a NaN total is rejected as well as 0 and negative ones.
  // Volume and floor area later serve as divisors.
  if (!(totals.volume > 0.0f) || !(totals.air_volume > 0.0f) || !(totals.floor_area > 0.0f)) return std::nullopt;
  return totals;
}

SubZoneColumnsOutcome WriteSubZoneScheduleColumns(const HourlyZoneTask& task, int zone, const SubZoneColumnsWatch* watch) {
  SubZoneColumnsOutcome outcome;
  // Not const, because writing the hot-water column scales the volumes inside these records. They
  // are a copy in memory and are not written back here.
  auto records = SubZonesToBuild(task, zone);
  if (!records) return outcome;
  const auto qualifying = QualifyingTotals(task, *records);
  // The early returns hand back the default outcome, with `written` false and no raised limits.
  if (!qualifying) return outcome;
  const SubZoneTotals& totals = *qualifying;

  platform::csv::CsvTable table;
  const std::filesystem::path hourly_path = task.hourly_file(zone);
  if (!LoadHourlyTable(table, hourly_path)) {
    task.report_hourly_file_error();
    return outcome;
  }
  task.set_busy(true);
  // The short circuit matters: if any column fails, the save is not attempted and the half-filled
  // table is dropped.
  if (!WriteSubZoneColumns(task, *records, totals, table, outcome, watch) || !SaveHourlyTable(table, hourly_path)) {
    task.report_hourly_file_error();
  } else {
    // `written` is set only after the save. The raised flags can already be true when the save
    // fails, so check `written` first.
    outcome.written = true;
  }
  task.set_busy(false);
  return outcome;
}

// Skips QualifyingTotals, as this column is a plain sum and needs no divisor.
void WriteUnderpressureColumn(const HourlyZoneTask& task, int zone) {
  const auto records = SubZonesToBuild(task, zone);
  if (!records) return;
  platform::csv::CsvTable table;
  const std::filesystem::path path = task.hourly_file(zone);
  if (!LoadHourlyTable(table, path)) {
    task.report_hourly_file_error();
    return;
  }
  task.set_busy(true);
  // The 0 stands in for the natural air volume and affects only series 0, which is not used here.
  // Index 4 is the underpressure inflow.
  const Series series = VentilationSeries(*records, task.first_weekday(), 0.0f)[4];
  if (table.set_column_name(col::kUnderpressureInflow, kUnderpressureHeader)) {
    (void)ColumnWriter(task, table).Series(col::kUnderpressureInflow, series);
  }
  if (!SaveHourlyTable(table, path)) task.report_hourly_file_error();
  task.set_busy(false);
}

SubZonePassProgress ProgressOfPass(SubZonePass pass, int day) {
  struct Pass {
    int caption;
    int base;
  };
  // Indexed by the numeric value of SubZonePass, so the rows must stay in the order of that enum.
  // Each base is where the pass before ends: Cooling starts at 365, after the 365 days of Heating.
  constexpr std::array<Pass, 11> kPasses{{{18307, 0},
                                         {18309, 365},
                                         {19677, 730},
                                         {19678, 1095},
                                         {19678, 1277},
                                         {19687, 1460},
                                         {19688, 1825},
                                         {18185, 2190},
                                         {19753, 2555},
                                         {19754, 2920},
                                         {17836, 3285}}};
  const Pass& p = kPasses[static_cast<std::size_t>(pass)];
  // The two lighting passes share the 365 units of one block. Day 365 gives 182, so illuminance
  // ends at 1095 + 182 = 1277, the base of the absence pass.
  const bool half = pass == SubZonePass::Lighting || pass == SubZonePass::Absence;
  // Half of a day, rounded half to even (day 1 gives 0, day 3 gives 2).
  const int advance = half ? (day / 2) + ((day % 2 == 1 && (day / 2) % 2 == 1) ? 1 : 0) : day;
  // Day 10 of Cooling gives 365 + 10 = 375; day 3 of Absence gives 1277 + 2 = 1279.
  return {p.caption, p.base + advance};
}

}  // namespace main_hourly
