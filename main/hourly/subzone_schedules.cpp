// subzone_schedules.cpp: the sub-zone schedules combined hour by hour into the zone's hourly file.
#include "main/hourly/subzone_schedules.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "common/number_text.h"
#include "common/records/sub_zone_record.h"
#include "common/string_table.h"
#include "main/hourly/day_schedules.h"
#include "main/hourly/ventilation_day.h"
#include "main/taskstore/record_length_checks.h"

namespace main_hourly {

namespace {

using common::records::SubZoneRecord;
using main_hourly::DayValues;
using Series = std::vector<float>;
namespace col = common;

constexpr int kHours = common::kHourlyZoneInputRows;
constexpr std::string_view kUnderpressureHeader = "Underpressure ventilation: flow in through openings [m3/h]";

// Zone sums over the qualifying sub-zones and the service flags of the last of them.
struct ZoneSums {
  float volume = 0, air_volume = 0, floor_area = 0, natural_air_volume = 0;
  bool heated = false, cooled = false, humidified = false, dehumidified = false;
};

ZoneSums Survey(const std::vector<SubZoneRecord>& records) {
  ZoneSums s;
  for (const auto& r : records) {
    if (!main_hourly::SubZoneCounts(r)) continue;
    s.volume += main_hourly::SetPointWeight(r);
    s.air_volume += r.f32("AirVolume");
    s.floor_area += r.f32("InternalFloorSpace");
    if (r.u8("VentilationType") == 0) s.natural_air_volume += r.f32("AirVolume");
    s.heated = r.u8("Heated") == 1;
    s.cooled = r.u8("Cooled") == 1;
    s.humidified = r.u8("Humidified") == 1;
    s.dehumidified = r.u8("Dehumidified") == 1;
  }
  return s;
}

// Walks the 365 days with the weekdays of the task record; `day_step` gets the day, the first weekday
// and the weekday of the day (1 = Monday .. 7 = Sunday).
template <class DayStep>
void ForEachDay(int16_t first_weekday, DayStep day_step) {
  int16_t weekday = first_weekday;
  for (int16_t day = 1; day <= 365; ++day) {
    day_step(day, first_weekday, weekday);
    weekday = weekday == 7 ? 1 : static_cast<int16_t>(weekday + 1);
  }
}

// The hourly series of one schedule block: per day the sum of every record's contribution (own or
// standard calendar by the record's profile kind), divided by `divisor`.
template <class Own, class Standard>
Series BlockSeries(std::vector<SubZoneRecord>& records, int16_t first_weekday, float divisor, Own own,
                   Standard standard) {
  Series series(kHours, 0.0f);
  ForEachDay(first_weekday, [&](int16_t day, int16_t f, int16_t w) {
    std::array<float, 24> values{};
    for (auto& r : records) {
      if (r.u8("ProfileKind") == 1) {
        own(r, day, f, w, DayValues(values));
      } else {
        standard(r, day, DayValues(values));
      }
    }
    for (int h = 0; h < 24; ++h) series[24 * (day - 1) + h] = values[h] / divisor;
  });
  return series;
}

// The five ventilation series: natural air change rate, supply, exhaust, natural inflow, underpressure.
std::array<Series, 5> VentilationSeries(const std::vector<SubZoneRecord>& records, int16_t first_weekday,
                                        float natural_air_volume) {
  std::array<Series, 5> series;
  for (auto& s : series) s.assign(kHours, 0.0f);
  ForEachDay(first_weekday, [&](int16_t day, int16_t f, int16_t w) {
    std::array<std::array<float, 24>, 5> a{};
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
      series[0][i] = natural_air_volume > 0.0f ? a[0][h] / natural_air_volume : a[0][h];
      for (int k = 1; k < 5; ++k) series[k][i] = a[k][h];
    }
  });
  return series;
}

class ColumnWriter {
 public:
  ColumnWriter(const HourlyZoneTask& task, platform::csv::CsvTable& table) : task_(task), table_(table) {}

  // Every row of the column; the result is that of the last cell.
  bool Series(int column, const std::vector<float>& values) {
    bool ok = false;
    for (int row = 0; row < kHours; ++row) ok = table_.set_cell(row, column, task_.cell_text(values[row]));
    return ok;
  }
  bool Fixed(int column, std::string_view text) {
    bool ok = false;
    for (int row = 0; row < kHours; ++row) ok = table_.set_cell(row, column, text);
    return ok;
  }
  // The cooling set point never below the heating set point already written to column 1.
  bool CoolingAboveHeating(const std::vector<float>& cooling) {
    bool ok = false;
    for (int row = 0; row < kHours; ++row) {
      const std::string heating_text = table_.cell(row, col::kHeatingSetPoint);
      const float heating = common::TextToNumber(heating_text, task_.decimal_separator);
      ok = table_.set_cell(row, col::kCoolingSetPoint,
                           heating < cooling[row] ? task_.cell_text(cooling[row]) : heating_text);
    }
    return ok;
  }

 private:
  const HourlyZoneTask& task_;
  platform::csv::CsvTable& table_;
};

// The eleven blocks in their order; false at the first column that cannot be written.
bool WriteBlocks(const HourlyZoneTask& task, std::vector<SubZoneRecord>& records, const ZoneSums& sums,
                 platform::csv::CsvTable& table) {
  namespace h = main_hourly;
  const int16_t f = task.first_weekday();
  ColumnWriter write(task, table);
  const auto block = [&](float divisor, auto own, auto standard) {
    return BlockSeries(records, f, divisor, own, standard);
  };

  if (!(sums.heated ? write.Series(col::kHeatingSetPoint, block(sums.volume, h::AddDayValuesAByCalendar,
                                                                h::AddDayValuesAByStandardCalendar))
                    : write.Fixed(col::kHeatingSetPoint, "0")))
    return false;
  bool ok = true;
  if (sums.cooled) {
    const Series cooling = block(sums.volume, h::AddDayValuesBByCalendar, h::AddDayValuesBByStandardCalendar);
    ok = sums.heated ? write.CoolingAboveHeating(cooling) : write.Series(col::kCoolingSetPoint, cooling);
  } else {
    ok = write.Fixed(col::kCoolingSetPoint, "0");
  }
  if (!ok) return false;

  const auto air = VentilationSeries(records, f, sums.natural_air_volume);
  const int air_columns[] = {col::kNaturalAirChangeRate, col::kForcedSupplyFlow, col::kForcedExhaustFlow,
                             col::kNaturalInflow, col::kUnderpressureInflow};
  for (int k = 0; k < 5; ++k) {
    // Older files carry another header text over the underpressure column.
    if (air_columns[k] == col::kUnderpressureInflow) (void)table.set_column_name(air_columns[k], kUnderpressureHeader);
    if (!write.Series(air_columns[k], air[k])) return false;
  }

  const auto by_area = [&](int column, auto own, auto standard) {
    return write.Series(column, block(sums.floor_area, own, standard));
  };
  if (!by_area(col::kLightingIlluminance, h::AddDayValuesEByCalendar, h::AddDayValuesEByStandardCalendar)) return false;
  if (!by_area(col::kLightingAbsenceFactor, h::AddDayValuesJByCalendar, h::AddDayValuesJByStandardCalendar))
    return false;
  if (!by_area(col::kGainsPeople, h::AddDayValuesCByCalendar, h::AddDayValuesCByStandardCalendar)) return false;
  if (!by_area(col::kGainsAppliances, h::AddDayValuesDByCalendar, h::AddDayValuesDByStandardCalendar)) return false;
  if (!write.Series(col::kHotWaterVolume,
                    block(1.0f, h::AddDayValuesGByCalendar, h::AddDayValuesGByStandardCalendar)))
    return false;
  ok = sums.humidified ? write.Series(col::kHumidityMinimum, block(sums.volume, h::AddDayValuesHByCalendar,
                                                                   h::AddDayValuesHByStandardCalendar))
                       : write.Fixed(col::kHumidityMinimum, "0");
  if (!ok) return false;
  ok = sums.dehumidified ? write.Series(col::kHumidityMaximum, block(sums.volume, h::AddDayValuesIByCalendar,
                                                                     h::AddDayValuesIByStandardCalendar))
                         : write.Fixed(col::kHumidityMaximum, "100");
  if (!ok) return false;
  return by_area(col::kVapourProduction, h::AddDayValuesFByCalendar, h::AddDayValuesFByStandardCalendar);
}

}  // namespace

void WriteSubZoneScheduleColumns(const HourlyZoneTask& task, int zone) {
  if (!taskstore::CheckDxxFormat(task.host, task.base, static_cast<int16_t>(zone), 0)) {
    task.host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  const std::filesystem::path sub_zone_path = task.sub_zone_file(zone);
  if (!common::FileExists(sub_zone_path)) return;
  auto records = ReadSubZoneRecords(task.host, sub_zone_path);
  if (!records) {
    ShowInputFileError(task.host);
    return;
  }
  if (records->empty()) return;

  task.set_busy(true);
  const ZoneSums sums = Survey(*records);
  task.set_busy(false);
  if (!(sums.volume > 0.0f) || !(sums.air_volume > 0.0f) || !(sums.floor_area > 0.0f)) return;

  platform::csv::CsvTable table;
  const std::filesystem::path hourly_path = task.hourly_file(zone);
  if (!LoadHourlyTable(table, hourly_path)) {
    ShowHourlyFileError(task.host);
    return;
  }
  task.set_busy(true);
  if (!WriteBlocks(task, *records, sums, table)) {
    ShowHourlyFileError(task.host);
    task.set_busy(false);
    return;
  }
  if (!SaveHourlyTable(table, hourly_path)) ShowHourlyFileError(task.host);
  task.set_busy(false);
}

}  // namespace main_hourly
