// ventilation_day.h: the ventilation day evaluator of a sub-zone record. For one day it adds the
// sub-zone's hourly air flows [m3/h] to five day arrays of the caller (element 0 = hour 1), never
// clearing them:
//   natural_flow          natural ventilation of naturally ventilated sub-zones  (zone column 3, after
//                         division by their summed AirVolume)
//   supply_flow           forced supply                                          (column 4)
//   exhaust_flow          forced exhaust                                         (column 5)
//   natural_inflow        all outdoor air entering naturally, underpressure intake included (column 64)
//   underpressure_inflow  the part of natural_inflow drawn in through openings   (column 66)
// VentilationType 0 runs the natural branch, any other value the forced branch. The day type of the
// day-profile modes comes from the standard profile's calendar or from the record's own calendar.
#pragma once

#include <cstdint>
#include <span>

#include "common/records/sub_zone_record.h"

namespace main_hourly {

struct VentilationDayArrays {
  std::span<float, 24> natural_flow;
  std::span<float, 24> supply_flow;
  std::span<float, 24> exhaust_flow;
  std::span<float, 24> natural_inflow;
  std::span<float, 24> underpressure_inflow;
};

// The air flow [m3/h] that 100 % of a forced-ventilation course given as shares of the required flow
// stands for, by the record's basis (air change, per person, per m2 of floor; 0 for any other basis).
// The hourly file, the page's averages, charts and design flows all take this one.
[[nodiscard]] float RequiredAirFlow(const common::records::SubZoneRecord& record);

// Day type from the calendar of the sub-zone's standard usage profile (ProfileKind other than 1).
void AddDayValuesMultiByStandardCalendar(const common::records::SubZoneRecord& record, int16_t day,
                                         const VentilationDayArrays& out);

// Day type from the record's own calendar; weekdays 1 = Monday .. 7 = Sunday (ProfileKind 1).
void AddDayValuesMultiByCalendar(const common::records::SubZoneRecord& record, int16_t day, int16_t first_weekday,
                                 int16_t weekday, const VentilationDayArrays& out);

}  // namespace main_hourly
