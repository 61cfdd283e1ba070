// profile_schedules.h: the schedules of a usage profile as one typed store. Each of the twelve
// quantities is a ScheduleBlock (entry method, the 13 values of its first monthly array, the courses
// of the five day types with the value at the start of each day, its calendar flags); forced
// ventilation adds the exhaust courses, which share its calendar. The usage-profile page shows its
// grids from the store, the hourly course editor and the profile catalogue read and write it, and the
// monthly averages are computed from it.
#pragma once

#include <array>
#include <string_view>

#include "common/records/usage_profile_record.h"
#include "main/hourly/schedule_block.h"

namespace main_hourly {

// The twelve quantities in record order.
enum class ProfileQuantity {
  kOccupancy,
  kHeatingSetpoint,
  kCoolingSetpoint,
  kNaturalVentilation,
  kForcedVentilation,
  kPersonGains,
  kApplianceGains,
  kLighting,
  kMoistureProduction,
  kHotWater,
  kMinHumidity,
  kMaxHumidity,
};
inline constexpr int kProfileQuantityCount = 12;

// The record's section name of a quantity ("Occupancy", "HeatingSetpoint", ...).
[[nodiscard]] std::string_view ProfileSectionName(ProfileQuantity q);
// The record field of the quantity's first monthly array ("Occupancy.Monthly",
// "ForcedVentilation.MonthlySupply", "Lighting.MonthlyDay", ...).
[[nodiscard]] std::string_view ProfileValuesField(ProfileQuantity q);

struct UsageProfileSchedules {
  std::array<ScheduleBlock, kProfileQuantityCount> blocks{};
  DayTypeProfiles exhaust;  // forced ventilation's exhaust courses

  ScheduleBlock& operator[](ProfileQuantity q) { return blocks.at(static_cast<std::size_t>(q)); }
  const ScheduleBlock& operator[](ProfileQuantity q) const { return blocks.at(static_cast<std::size_t>(q)); }
};

[[nodiscard]] UsageProfileSchedules ReadProfileSchedules(const common::records::UsageProfileRecord& record);
// Writes every field the store holds; the record's other fields keep their bytes.
void WriteProfileSchedules(const UsageProfileSchedules& schedules, common::records::UsageProfileRecord& record);

}  // namespace main_hourly
