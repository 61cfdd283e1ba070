// schedule_block.h: one schedule block of a sub-zone record read into plain values: the 13 values
// (constant, January..December), the mode, the hourly profiles of the five day types and the own
// calendar settings. The evaluators of the hourly zone file work on these.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/records/sub_zone_record.h"
#include "main/hourly/day_type.h"

namespace main_hourly {

// Hours 1..24 of the five day types: hours[24(t - 1) + h - 1] for day type t. A usage profile also
// keeps the value at the start of each day (hour 0, kept equal to hour 24 by the editor and the
// loaders); the sub-zone records have none and leave it 0.
struct DayTypeProfiles {
  std::array<float, 120> hours{};
  std::array<float, 5> day_start{};
  std::span<const float, 24> of(DayType type) const {
    return std::span<const float, 24>(hours.data() + 24 * (static_cast<int>(type) - 1), 24);
  }
  // Hour 0..24 of a day type (0: the start of the day).
  [[nodiscard]] float at(DayType type, int hour) const {
    const auto t = static_cast<std::size_t>(static_cast<int>(type) - 1);
    return hour == 0 ? day_start.at(t) : hours.at(24 * t + static_cast<std::size_t>(hour - 1));
  }
  void set(DayType type, int hour, float value) {
    const auto t = static_cast<std::size_t>(static_cast<int>(type) - 1);
    (hour == 0 ? day_start.at(t) : hours.at(24 * t + static_cast<std::size_t>(hour - 1))) = value;
  }
};

struct ScheduleBlock {
  std::array<float, 13> values{};        // [0] constant, [1..12] months
  std::uint8_t mode = 0;                 // 0 constant, 1 monthly, 2 day profiles
  DayTypeProfiles profiles;
  OwnCalendarSettings calendar;
};

// Schedule blocks A..J of the hourly zone file, and the natural-ventilation block.
enum class ScheduleKind {
  kHeatingSetpoint,     // A
  kCoolingSetpoint,     // B
  kPeopleGains,         // C
  kApplianceGains,      // D
  kLighting,            // E (values: the day array of hours 7..21; see LightingNightValues)
  kMoisture,            // F
  kHotWater,            // G (values: the relative draw-offs)
  kMinHumidity,         // H
  kMaxHumidity,         // I
  kOccupancy,           // J
  kNaturalVentilation,  // natural branch of the ventilation evaluator
};

ScheduleBlock ReadScheduleBlock(const common::records::SubZoneRecord& record, ScheduleKind kind);

// Block E's second value array, for hours 1..6 and 22..24.
std::array<float, 13> LightingNightValues(const common::records::SubZoneRecord& record);

// The forced-ventilation block: one calendar and mode for supply and exhaust alike.
struct ForcedVentilationSchedule {
  std::uint8_t mode = 0;
  std::array<float, 13> supply_values{};
  std::array<float, 13> exhaust_values{};
  DayTypeProfiles supply_profiles;
  DayTypeProfiles exhaust_profiles;
  OwnCalendarSettings calendar;
};

ForcedVentilationSchedule ReadForcedVentilationSchedule(const common::records::SubZoneRecord& record);

}  // namespace main_hourly
