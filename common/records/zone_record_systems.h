// zone_record_systems.h: the technical systems of a new zone, shared by the zone page's blank zone and
// the zone a converted task starts from.
#pragma once

#include "common/records/zone_record.h"

namespace common::records {

// The heating, hot-water and cooling systems of a new zone: system 1 covering 100 % in every period,
// pumps counted without control, the usual efficiencies and air temperatures (heating 90 / 88 % and
// 40 °C, cooling 95 / 100 % and 18 °C, recirculation 100 %, hot-water tanks' reference loss 7).
void set_new_zone_heating_systems(ZoneRecord& r);
void set_new_zone_hot_water_systems(ZoneRecord& r);
void set_new_zone_cooling_systems(ZoneRecord& r);

}  // namespace common::records
