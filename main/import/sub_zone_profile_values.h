// sub_zone_profile_values.h: the values a sub-zone's day schedules give: its persons, the monthly
// series of its twelve schedule blocks (walking the 365 days of a reference year that starts on the
// given weekday, each day typed by the sub-zone's own calendar or by the calendar of the given profile file), and the
// nominal supply and exhaust flows as the peaks of its forced-ventilation schedules.
#pragma once

#include <filesystem>

#include "common/records/sub_zone_record.h"

namespace import_previous {

// Persons from the occupancy (capped at five per dwelling in the dwelling profiles), or the
// occupancy from entered persons, by the persons input.
void DerivePersons(common::records::SubZoneRecord& record);
// Whether DerivePersons gives the record whole persons (a dwelling profile with derived persons).
[[nodiscard]] bool DerivesWholePersons(const common::records::SubZoneRecord& record);

// The twelve block operations in their order. `profile` is the standard profile file ("" none);
// `first_weekday` (1 Monday .. 7 Sunday) is the weekday of 1 January for an own calendar.
void ComputeMonthlySeries(common::records::SubZoneRecord& record, const std::filesystem::path& profile,
                          int first_weekday = 1);

// One forced-ventilation schedule value as a flow [m3/h] by the record's data type: per m2 times the
// floor area (whatever the basis of the required flow), a share of the required flow, or a share of
// the side's nominal flow; 0 for an unknown data type.
[[nodiscard]] float ForcedFlowOfCell(const common::records::SubZoneRecord& record, float cell, bool supply);

// The largest hourly supply / exhaust flow of the forced-ventilation schedules [m3/h].
[[nodiscard]] float MaxSupplyAirFlow(const common::records::SubZoneRecord& record);
[[nodiscard]] float MaxExhaustAirFlow(const common::records::SubZoneRecord& record);

}  // namespace import_previous
