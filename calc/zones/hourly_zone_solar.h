// hourly_zone_solar.h: the hour-dependent data of a zone's windows and doors: the U-value with
// shutters closed in the dark, the solar irradiance on the window's plane (EN ISO 52010-1: Erbs
// split, Perez sky) from which the movable shading and the hour's g are decided, the resistance R
// between the window's surface nodes and the temperature Te on its other side.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "calc/model/run_context.h"
#include "common/solar/surface_hour_irradiance.h"

namespace calc {

// Decides the movable shading of transparent element `element` (1-based) of `zone` from the hour's
// diffuse and direct irradiance on its plane [W/m2] and writes its g and sdDobaUzavreni.
using ShadingUpdate = std::function<void(int element, int zone, float diffuse, float direct)>;

// The U-values of the zone's transparent elements as the element builders set them for the pass (the
// hour's U of a window with shutters differs in the dark); element i at [i - 1].
[[nodiscard]] std::vector<float> BuiltWindowU(const Zone& zone);

// The hour `hour` (1..24) of day `day_of_month` in `month` with the global horizontal irradiance
// [W/m2] and the external temperature [degC]: for every transparent element of the zone, external
// windows (Typ 2) get their U, irradiance, shading, R and Te; windows to an unheated space or a
// neighbour (Typ 6) and to another zone (Typ 0) their Te. `azimuths` are the elements' azimuths parsed
// from their orientations (element i at [i - 1]) when the caller holds them for the pass; without them
// each hour parses the orientation again. `daylight` is the irradiance on the external windows' planes
// when the caller found it for this hour already (element i at [i - 1]), taken only while the global
// horizontal irradiance is above 0; else the hour asks the irradiance chain.
void ZoneHourSolar(RunContext& rc, int zone, int month, int day_of_month, int hour, float global_horizontal,
                   float theta_e, std::span<const float> built_u, const ShadingUpdate& update_shading,
                   std::span<const float> azimuths = {},
                   std::span<const common::solar::SurfaceHourIrradiance> daylight = {});

}  // namespace calc
