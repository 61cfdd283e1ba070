/*
 * Builds the callback that updates one zone's construction requirements for a given temperature.
 */
#include "main/pages/zone/zone_subzone_rebuild.h"

#include "main/pages/zone/zone_requirements.h"

namespace pages::zone {

subzones::RequirementUpdate ZoneRequirementUpdate(vbf::Host& host, std::string task_base) {
  // The callback owns its base path but only refers to `host`, which must outlive it.
  return [&host, base = std::move(task_base)](int zone, float theta) {
    UpdateConstructionRequirements(host, base, zone, theta,
                                   [&host, &base](int other) { return GetStoredDesignTemperature(host, base, other); });
  };
}

}  // namespace pages::zone
