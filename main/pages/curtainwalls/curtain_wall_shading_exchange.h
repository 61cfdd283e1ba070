// curtain_wall_shading_exchange.h: the curtain-wall page's four shading-catalogue commands made from the
// program's catalogues: a fixed-shading set taken into or saved from the obstacle fields (a flat
// curtain wall refuses sets with detailed obstacles), a movable device taken into or saved from the
// device fields (light transmittance 33, shading factor 6, TauE,B 4, RoE,B 21).
#pragma once

#include "main/pages/curtainwalls/curtain_wall_registration.h"
#include "main/pages/windows/movable_shading_inputs.h"

namespace pages {

[[nodiscard]] CurtainWallShadingCatalogues CurtainWallShadingExchange(const windows::ShadingCatalogueHooks& catalogues);

}  // namespace pages
