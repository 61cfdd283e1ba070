// curtain_wall_shading_exchange.h: the curtain-wall page's four shading-catalogue commands made from the
// program's catalogues: a fixed-shading set taken into or saved from the obstacle fields (a flat
// curtain wall refuses sets with detailed obstacles), a movable device taken into or saved from the
// device fields (light transmittance 33, shading factor 6, TauE,B 4, RoE,B 21).
#pragma once

#include <functional>

#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/pages/windows/movable_shading_inputs.h"

namespace pages {

// The four commands of the shading catalogues (taking and saving fixed shading and a movable device);
// unset ones do nothing, as when the catalogue files are missing.
struct CurtainWallShadingCatalogues {
  std::function<void(frmFilebox29&)> takeFixed, saveFixed, takeMovable, saveMovable;
};

[[nodiscard]] CurtainWallShadingCatalogues CurtainWallShadingExchange(const windows::ShadingCatalogueHooks& catalogues);

}  // namespace pages
