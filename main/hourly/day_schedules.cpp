// day_schedules.cpp: the day-schedule evaluators of blocks A to J.
#include "main/hourly/day_schedules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/reference_calendar.h"
#include "main/hourly/day_type.h"
#include "main/hourly/schedule_block.h"

namespace main_hourly {
namespace {

using Hours = std::array<float, 24>;

bool IsDayHour(int hour_index) { return hour_index >= 6 && hour_index <= 20; }  // hours 7..21

// v(h) of a block for the day; nullopt when the block adds nothing (bad mode, no standard profile).
// `night_values` (block E) serve hours 1..6 and 22..24 in the constant and monthly modes.
std::optional<Hours> HourValues(const SubZoneRecord& record, const ScheduleBlock& block, DaySource src,
                                const std::array<float, 13>* night_values = nullptr) {
  Hours v{};
  if (block.mode == 0 || block.mode == 1) {
    // Element 0 of the values is the constant and elements 1 to 12 are the months, so a February
    // day in mode 1 reads values[2]. The night values use the same index.
    const std::size_t m = block.mode == 0 ? 0 : static_cast<std::size_t>(common::MonthOfDay(static_cast<int16_t>(src.day)));
    for (int i = 0; i < 24; ++i) {
      v[i] = (night_values && !IsDayHour(i)) ? (*night_values)[m] : block.values[m];
    }
    return v;
  }
  if (block.mode != 2) return std::nullopt;
  // Only mode 2 gets here, and it takes its hours from the profile of the day's type. Night values
  // play no part in it, and the profile must hold 24 hours, because the copy goes by the profile's
  // own length.
  const auto type = DayTypeOf(record, block.calendar, src);
  if (!type) return std::nullopt;
  const auto profile = block.profiles.of(*type);
  std::copy(profile.begin(), profile.end(), v.begin());
  return v;
}

// Adds to what the array already holds, so several sub-zones can be summed in turn and the caller
// must start from zeros. The result is a weighted sum, not a mean: a value of 20 with weight 100
// adds 2000, and nothing here divides by the weights.
void AddWeighted(const std::optional<Hours>& v, float weight, DayValues values) {
  if (!v) return;
  for (int i = 0; i < 24; ++i) values[i] += (*v)[i] * weight;
}

// Blocks A, B, C, D, F, H, I: the block's value times one weight.
void AddSimpleBlock(const SubZoneRecord& record, ScheduleKind kind, float weight, DaySource src, DayValues values) {
  if (!SubZoneCounts(record)) return;
  AddWeighted(HourValues(record, ReadScheduleBlock(record, kind), src), weight, values);
}

void AddLighting(const SubZoneRecord& record, DaySource src, DayValues values) {
  if (!SubZoneCounts(record)) return;
  const auto night = LightingNightValues(record);
  float weight = record.f32("InternalFloorSpace");
  // The factor reduces the floor area unless SpaceUseInIlluminance is 1: an area of 50 with factor
  // 0.8 weighs 40, with the flag at 1 it weighs 50.
  if (record.u8("SpaceUseInIlluminance") != 1) weight *= record.f32("SpaceUseFactor");
  AddWeighted(HourValues(record, ReadScheduleBlock(record, ScheduleKind::kLighting), src, &night), weight, values);
}

// The values are percentages of an average hourly draw-off, and no area or volume enters. With an
// annual total of 17520 and a sum of 8760 the average is 2, so an hour of 150 adds 3.
void AddHotWater(SubZoneRecord& record, DaySource src, DayValues values) {
  if (!SubZoneCounts(record)) return;
  // Written as a negated comparison, the test also catches NaN. The default goes into the caller's
  // record and stays there for later calls, which is why this block takes the record as non-const.
  if (!(record.f32("HotWater.DrawOffSum") > 0.0f)) record.set_f32("HotWater.DrawOffSum", 8760.0f);
  const float per_hour = record.f32("HotWater.AnnualTotalCopy") / record.f32("HotWater.DrawOffSum");
  const auto v = HourValues(record, ReadScheduleBlock(record, ScheduleKind::kHotWater), src);
  if (!v) return;
  for (int i = 0; i < 24; ++i) values[i] += per_hour * (*v)[i] / 100.0f;
}

// Adds the absent share of each hour times the floor area, either from one fixed factor or from
// the occupancy schedule.
void AddAbsence(const SubZoneRecord& record, DaySource src, DayValues values) {
  if (!SubZoneCounts(record)) return;
  const std::uint8_t lighting = record.u8("LightingControl");
  // With these two kinds of lighting control the sub-zone adds nothing at all, not even its area.
  if (lighting == 1 || lighting == 2) return;
  const float area = record.f32("InternalFloorSpace");
  if (record.u8("AbsenceFromOccupancy") == 0) {
    // The fixed factor is held between 0 and 1, so a stored 1.3 counts as the whole area.
    const float f = std::clamp(record.f32("AbsenceFactor"), 0.0f, 1.0f);
    for (int i = 0; i < 24; ++i) values[i] += f * area;
    return;
  }
  const auto v = HourValues(record, ReadScheduleBlock(record, ScheduleKind::kOccupancy), src);
  if (!v) return;
  // Occupancy is a percentage and absence its complement: 30 % on an area of 50 adds 0.7 * 50 =
  // 35. Occupancy above 100 gives 0, not a negative share.
  for (int i = 0; i < 24; ++i) values[i] += std::clamp(1.0f - (*v)[i] / 100.0f, 0.0f, 1.0f) * area;
}

// The leading flag is what separates the two calendars: false here, with the caller's weekdays
// passed on, and true in Standard, where both weekdays are fixed at 1.
DaySource Own(int16_t day, int16_t first_weekday, int16_t weekday) { return {false, day, first_weekday, weekday}; }
DaySource Standard(int16_t day) { return {true, day, 1, 1}; }

float Area(const SubZoneRecord& record) { return record.f32("InternalFloorSpace"); }

}  // namespace

// Every block asks this before it reads its schedule, so a sub-zone that does not take part leaves
// the sums untouched.
bool SubZoneCounts(const SubZoneRecord& record) {
  return common::records::takes_part_in_calculation(record);
}

// Set-points and humidity limits are weighted by volume, while gains, moisture, lighting and
// absence go by floor area. Whoever turns the sums into means has to divide by the matching total.
float SetPointWeight(const SubZoneRecord& record) { return record.f32("Volume"); }

// Own calendar.
void AddDayValuesAByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kHeatingSetpoint, SetPointWeight(r), Own(d, fw, w), v);
}
void AddDayValuesBByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kCoolingSetpoint, SetPointWeight(r), Own(d, fw, w), v);
}
void AddDayValuesCByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kPeopleGains, Area(r), Own(d, fw, w), v);
}
void AddDayValuesDByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kApplianceGains, Area(r), Own(d, fw, w), v);
}
void AddDayValuesEByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddLighting(r, Own(d, fw, w), v);
}
void AddDayValuesFByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMoisture, Area(r), Own(d, fw, w), v);
}
// Takes a record that can be changed, because AddHotWater may store the default draw-off sum in
// it.
void AddDayValuesGByCalendar(SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddHotWater(r, Own(d, fw, w), v);
}
void AddDayValuesHByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMinHumidity, SetPointWeight(r), Own(d, fw, w), v);
}
void AddDayValuesIByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMaxHumidity, SetPointWeight(r), Own(d, fw, w), v);
}
void AddDayValuesJByCalendar(const SubZoneRecord& r, int16_t d, int16_t fw, int16_t w, DayValues v) {
  AddAbsence(r, Own(d, fw, w), v);
}

// Standard profile's calendar.
void AddDayValuesAByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  // The functions of this group use the same helpers as those above and differ only in the day
  // source. The weight is written out in each function, so a change to a block's weight has to be
  // made in both groups.
  AddSimpleBlock(r, ScheduleKind::kHeatingSetpoint, SetPointWeight(r), Standard(d), v);
}
void AddDayValuesBByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kCoolingSetpoint, SetPointWeight(r), Standard(d), v);
}
void AddDayValuesCByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kPeopleGains, Area(r), Standard(d), v);
}
void AddDayValuesDByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kApplianceGains, Area(r), Standard(d), v);
}
void AddDayValuesEByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) { AddLighting(r, Standard(d), v); }
void AddDayValuesFByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMoisture, Area(r), Standard(d), v);
}
// The draw-off default is stored here too, so whichever calendar is evaluated first fills it in
// for the other.
void AddDayValuesGByStandardCalendar(SubZoneRecord& r, int16_t d, DayValues v) { AddHotWater(r, Standard(d), v); }
void AddDayValuesHByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMinHumidity, SetPointWeight(r), Standard(d), v);
}
void AddDayValuesIByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) {
  AddSimpleBlock(r, ScheduleKind::kMaxHumidity, SetPointWeight(r), Standard(d), v);
}
void AddDayValuesJByStandardCalendar(const SubZoneRecord& r, int16_t d, DayValues v) { AddAbsence(r, Standard(d), v); }

}  // namespace main_hourly
