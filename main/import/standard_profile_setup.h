// standard_profile_setup.h: the usage part of a converted sub-zone rebuilt from its standard profile
// number alone: the profile's fixed defaults (set points, occupancy, lighting, hot water, ventilation,
// humidity, calendar), the lighting constants of its profile file and the hourly grids of its twelve
// schedule blocks read from that file. Only the ventilation kind of the old record survives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "common/records/sub_zone_record.h"
#include "platform/host/host.h"

namespace import_previous {

// One row of the fixed table (46 standard profiles).
struct StandardProfileDefaults {
  float zone_type, floor_per_person, design_temperature, heated, cooled, illuminance, room_index;
  float hot_water_locked, hot_water_unit, hot_water_per_unit, hot_water_days;
  float flow_basis, air_change, flow_per_person, flow_per_area, air_change_outside;
  float school_holidays, humidified, dehumidified, exceptional;
};

// The row of profile n in the conversion of previous-version tasks; all zero for a number outside 0..45.
[[nodiscard]] StandardProfileDefaults StandardProfileDefaultsOf(int n);

// How far the set-up has come, in percent, for a progress bar; unset when nobody shows one.
using SetupProgress = std::function<void(int percent)>;
// Shows the busy pointer while true and the normal one again when false; unset when the caller keeps
// the pointer itself.
using SetupBusy = std::function<void(bool busy)>;

// Fills `record` for standard profile `number` (ApplyStandardProfile). A missing profile file is told
// to the user (critical box, under the normal pointer) and the record is completed from the defaults
// alone; the filling itself runs under the busy pointer.
void ApplyStandardProfile(vbf::Host& host, common::records::SubZoneRecord& record, std::uint8_t number,
                          std::uint8_t old_ventilation_kind, const SetupProgress& progress = {},
                          const SetupBusy& busy = {});
// What the lighting constants of the profile file (lighting control, absence and area-use factors)
// become when the file cannot be read: the conversion's fixed values, or the record's own ones (the
// sub-zone page, where the user keeps what the page showed; a derived factor still takes its neutral
// value).
enum class UnreadLightingConstants { kConversionDefaults, kKeepRecord };

// The same from a given row of defaults (the sub-zone page's own row of a profile).
void ApplyStandardProfileDefaults(vbf::Host& host, common::records::SubZoneRecord& record, std::uint8_t number,
                                  const StandardProfileDefaults& defaults, std::uint8_t old_ventilation_kind,
                                  const SetupProgress& progress = {},
                                  UnreadLightingConstants unread = UnreadLightingConstants::kConversionDefaults,
                                  const SetupBusy& busy = {});

// The schedule grids and calendar switches of the twelve blocks from a profile file (blank path: the
// switches only). `defaults` gives the calendar switches and the occupancy scale.
void ReadProfileSchedules(common::records::SubZoneRecord& record, const std::filesystem::path& profile,
                          const StandardProfileDefaults& defaults, const SetupProgress& progress = {});

}  // namespace import_previous
