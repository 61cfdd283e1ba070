// day_schedules.h: the day-schedule evaluators of a sub-zone record. For one day they add the
// sub-zone's 24 hourly contributions of one schedule block to the caller's day array (element 0 =
// hour 1, 0:00 to 1:00); they never clear it. The producers of the hourly zone file clear the array,
// call the evaluator for every sub-zone of the zone, divide by the summed weights and write the day.
//
// Each block has two evaluators: "ByCalendar" finds the day type by the block's own calendar
// (the caller's choice when ProfileKind is 1), "ByStandardCalendar" by the calendar of the
// sub-zone's standard usage profile (otherwise). Days 1..365; weekdays 1 = Monday .. 7 = Sunday.
//
// | block | quantity                          | contribution per hour                    | zone column |
// | A, B  | heating / cooling set point [°C]  | v x set-point weight (field "Volume")    | 1, 2        |
// | C, D  | gains people / appliances [W/m2]  | v x InternalFloorSpace                    | 7, 8        |
// | E     | required illuminance [lx]         | v x InternalFloorSpace x FCA (unless FCA already in v) | 6 |
// | F     | vapour production [g/h/m2]        | v x InternalFloorSpace                    | 10          |
// | G     | relative hot-water use [%]        | annual volume / hours x v / 100 (no weight)| 9          |
// | H, I  | min / max relative humidity [%]   | v x set-point weight                      | 15, 14      |
// | J     | occupancy [%] -> absence factor   | f x InternalFloorSpace                    | 65          |
//
// A sub-zone adds nothing unless IncludeInCalculation is 1 and AirVolume, ReferenceFloorSpace and
// InternalFloorSpace are all above 0 (SubZoneCounts); a schedule mode other than 0, 1, 2, or a
// standard profile without a file, adds nothing for the day.
#pragma once

#include <cstdint>
#include <span>

#include "common/records/sub_zone_record.h"

namespace main_hourly {

using DayValues = std::span<float, 24>;
using common::records::SubZoneRecord;

// The guard every evaluator applies; the producers count a sub-zone's weight only when it holds.
bool SubZoneCounts(const SubZoneRecord& record);

// The weight of blocks A, B, H and I, stored at offset 466 (the layout's field "Volume").
float SetPointWeight(const SubZoneRecord& record);

void AddDayValuesAByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesBByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesCByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesDByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesEByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesFByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
// Block G first writes the default of 8,760 hours into the record when its hours are not above 0.
void AddDayValuesGByCalendar(SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesHByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesIByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);
void AddDayValuesJByCalendar(const SubZoneRecord& record, int16_t day, int16_t first_weekday, int16_t weekday, DayValues values);

void AddDayValuesAByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesBByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesCByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesDByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesEByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesFByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesGByStandardCalendar(SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesHByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesIByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);
void AddDayValuesJByStandardCalendar(const SubZoneRecord& record, int16_t day, DayValues values);

}  // namespace main_hourly
