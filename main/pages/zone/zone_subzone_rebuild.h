// zone_subzone_rebuild.h: the requirement update that the rebuild of a zone from its sub-zones runs
// (subzones::RecalculateZoneFromSubZones): the required U-values of the zone's elements and of its
// interfaces for the zone's new design temperature, the other zones' temperatures read from DT2. The
// zone page and the usage-profile page's closing both hand it over.
#pragma once

#include <string>

#include "main/pages/subzones/zone_from_subzones.h"
#include "platform/host/host.h"

namespace pages::zone {

[[nodiscard]] subzones::RequirementUpdate ZoneRequirementUpdate(vbf::Host& host, std::string task_base);

}  // namespace pages::zone
