// zone_junction_input.h: whether a zone lets the junction bridges of its envelope pages (the
// openings' jamb, head and sill, the ground wall junction, the unheated spaces' bridges) be typed.
// With the bridges taken in approximately by an increment on U they are not: the calculation would
// ignore what is typed there.
#pragma once

#include <cstdint>
#include <string>

#include "main/ui/zone_page_link.h"

namespace pages {

// The zone page's chkUmoznitZadaniPsi, else the zone record's switch; on when neither says.
[[nodiscard]] bool ZoneJunctionInput(const std::string& task_base, int16_t zone, const ZonePageLink* zone_page);

}  // namespace pages
