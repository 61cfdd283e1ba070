// collector_month_estimate.h: collector systems as the zone page's month estimate takes them: the
// records of the zone's "K" file, empty by the collector record's rule, each hour by the page's hour
// model (the one the collector page runs when it closes; the transverse angle of a tube collector's
// modifier by its magnitude, as the calculation takes it, so the estimate equals the calculation's).
#pragma once

#include "main/ui/solar_month_estimate.h"

namespace pages::collectors {

[[nodiscard]] SolarSystemKind CollectorSystemKind();

}  // namespace pages::collectors
