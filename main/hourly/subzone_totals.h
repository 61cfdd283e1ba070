// subzone_totals.h: what a zone's sub-zones add up to before their schedules are turned into hourly
// columns: the volumes and areas of the included sub-zones, the persons and dwelling units with the
// two residential groups of 30 and 40 m2 of floor area per person, the service flags, and the scaling
// of residential hot water to the volume the zone's persons require. Every builder of the hourly file
// (task window, zone page, closing rebuild) takes its totals from here, so they cannot drift apart.
#pragma once

#include <vector>

#include "common/records/sub_zone_record.h"

namespace main_hourly {

// A residential group: the residential sub-zones whose persons follow from the floor area at 30 (or
// 40) m2 per person.
struct ResidentialGroup {
  float floor_area = 0;
  float dwelling_units = 0;
  float persons = 0;  // after the limit of 5 per dwelling unit, whole persons
  // Floor-area-weighted means of the hot-water inputs: use per unit and day [l], reduction, days per week.
  float hot_water_per_unit = 0, hot_water_reduction = 0, hot_water_days = 0;
};

struct SubZoneTotals {
  int included = 0;        // sub-zones that take part
  float volume = 0;        // built-up volume V [m3], weight of the set points and humidity limits
  float air_volume = 0;    // Va [m3]
  float reference_area = 0;  // A [m2]
  float floor_area = 0;    // Af [m2], weight of lighting, gains and vapour
  float residential_volume = 0, other_volume = 0;
  float natural_air_volume = 0;  // air volume of the naturally ventilated sub-zones
  float daylight_area_sum = 0;   // sum of daylight factor x floor area where the sub-zone has daylight
  float first_floor_area_per_person = 0;
  bool equal_floor_area_per_person = true;
  float persons = 0;        // P
  float dwelling_units = 0;  // U
  ResidentialGroup group30, group40;
  // The flags of the last included sub-zone in file order.
  bool heated = false, cooled = false, humidified = false, dehumidified = false;
};

// A group's persons as a whole number, as the number shows them with no decimals: the stored value's
// seven digits decide a half, which rounds away from zero.
[[nodiscard]] float WholePersons(float persons);

// The totals over the included sub-zones (SubZoneCounts), records in file order.
[[nodiscard]] SubZoneTotals SumSubZones(const std::vector<common::records::SubZoneRecord>& records);

// The residential hot-water volume the zone's groups require a year [m3]: persons x use x reduction x
// days per week / 7 x 365 / 1000, summed over the groups that have floor area.
[[nodiscard]] float RequiredResidentialHotWater(const SubZoneTotals& totals);

// Sets the effective annual hot-water volume of every scalable sub-zone (included, residential,
// persons from the floor area) in memory: its own volume scaled so that together they meet the
// required volume, or the required volume shared by floor area when none has its own. Scaling runs
// only when a residential group has floor area; otherwise, and when the volumes already meet the
// requirement, each keeps its own volume. The sub-zone file itself is never written: a stop in the
// middle of a build cannot leave scaled volumes behind.
void ScaleResidentialHotWater(std::vector<common::records::SubZoneRecord>& records, const SubZoneTotals& totals);

}  // namespace main_hourly
