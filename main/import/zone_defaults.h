// zone_defaults.h: the zone record a converted zone starts from: the values of a new, empty zone in the
// current layout, before the fields the previous layout had are copied over it. These are constants of
// their own, not the zone page's blank zone: the two differ (the page uses all gains and dehumidifies to
// 100 %, a converted zone uses no gains until its own are copied and keeps 40 to 70 % humidity).
#pragma once

#include "common/records/zone_record.h"

namespace import_previous {

// Overwrites `r` with the new zone's values. The blocks the converter fills from the previous record or
// by its own rules (daylight factor, airtightness input and q50, the numbers after each storage, one
// hot-water distribution for all systems, the second collector purpose, the swimming pool and the last
// block from the first photovoltaic tank on) keep the bytes `r` held.
void SetDefaultZoneRecord(common::records::ZoneRecord& r);

}  // namespace import_previous
