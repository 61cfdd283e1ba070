// frm_vyber_lop_layout.cpp: the designed geometry of the curtain-wall type picker (twips).
#include <array>

#include "main/pages/curtainwalltypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// Each frame surrounds its list by 30 twips at the sides and 15 above and below: Combo2 at 5340,
// 1200 with 2580 x 315 gives Shape5(1) at 5310, 1185 with 2640 x 345. Move or resize the two
// together. The frame heights here last only until Load, where frmVyberLOP sets them again for the
// screen.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 7800, 255},
    ControlPlacement{"Combo1", -1, 120, 420, 7800, 315},
    ControlPlacement{"Shape5", 0, 90, 405, 7860, 345},
    ControlPlacement{"Shape5", 1, 5310, 1185, 2640, 345},
    ControlPlacement{"Shape5", 2, 5310, 1545, 2640, 345},
    ControlPlacement{"Shape5", 3, 5310, 1905, 2640, 345},
    ControlPlacement{"Shape5", 4, 5310, 2265, 2640, 345},
    ControlPlacement{"Label2", 6, 120, 900, 7800, 255},
    ControlPlacement{"Label2", 0, 120, 1230, 5160, 255},  ControlPlacement{"Combo2", -1, 5340, 1200, 2580, 315},
    ControlPlacement{"Label2", 1, 120, 1590, 5160, 255},  ControlPlacement{"Combo3", -1, 5340, 1560, 2580, 315},
    ControlPlacement{"Label2", 2, 120, 1950, 5160, 255},  ControlPlacement{"Combo4", -1, 5340, 1920, 2580, 315},
    ControlPlacement{"Label2", 3, 120, 2310, 5160, 255},  ControlPlacement{"Combo5", -1, 5340, 2280, 2580, 315},
    ControlPlacement{"Label2", 7, 120, 2730, 7800, 435},
    ControlPlacement{"cmdOK", -1, 4680, 3300, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 6360, 3300, 1560, 375},
};

}  // namespace

// The lists end at 120 + 7800 = 7920 and the buttons at 3300 + 375 = 3675, within this 8160 x
// 4200.
const vbf::FormLayout kCurtainWallTypePickerLayout{"frmVyberLOP", 8160, 4200, kPlaces};

}  // namespace pages
