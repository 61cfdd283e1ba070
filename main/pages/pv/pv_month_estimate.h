// pv_month_estimate.h: photovoltaic systems as the zone page's month estimate takes them: the records
// of the zone's "F" file, empty when panel count × area × efficiency is 0, each hour by the page's
// hour model (the one the photovoltaic page runs when it closes).
#pragma once

#include "main/ui/solar_month_estimate.h"

namespace pages::pv {

[[nodiscard]] SolarSystemKind PvSystemKind();

}  // namespace pages::pv
