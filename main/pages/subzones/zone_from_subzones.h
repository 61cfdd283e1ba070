// zone_from_subzones.h: a zone rebuilt from its sub-zones after they changed (a sub-zone page closed,
// an own usage profile changed): the zone's totals and derived values in its record (volumes, areas,
// persons, the dominant design temperature, the service flags, stored as the zone page's hourly build
// stores them), the required U-values of its elements for that temperature, the input columns of its
// hourly file through the one set of column writers that the task window's regeneration and the zone
// page share, and the monthly summaries read back from that file. The zone record is written to DT2
// last, only when all of that succeeded.
#pragma once

#include <functional>

#include "main/hourly/subzone_schedules.h"
#include "main/hourly/zone_hourly_task.h"

namespace pages::subzones {

// The required U-values of the zone's elements after its design temperature became `theta`.
using RequirementUpdate = std::function<void(int zone, float theta)>;

enum class ZoneRebuild {
  kRebuilt,      // record, requirements and hourly file written
  kNoSubZones,   // no sub-zone file, or no included sub-zone with volume and areas: nothing written
  kFailed,       // a file could not be read or written (told to the user when the task reports failures)
};

// RecalculateZoneFromSubZones for zone `zone` (1..); `watch` follows the passes over the year of the
// schedule columns (a progress display, optional).
ZoneRebuild RecalculateZoneFromSubZones(const main_hourly::HourlyZoneTask& task, int zone,
                                        const RequirementUpdate& update_requirements,
                                        const main_hourly::SubZoneColumnsWatch* watch = nullptr);

}  // namespace pages::subzones
