// frm_vyber_tzb_layout.cpp: the designed geometry of frmVyberTZB (twips).
#include <array>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;

// Each Shape5 surrounds its list: it starts 15 twips further left and 12 higher and is 30 wider
// (105, 408, 8430 around 120, 420, 8400). Move a list and its frame together. The height of 339 is
// provisional, since the constructor resets it for the screen's resolution.
constexpr std::array kPlaces{
    ControlPlacement{"Shape5", 0, 105, 408, 8430, 339},  ControlPlacement{"Shape5", 1, 2565, 1188, 5970, 339},
    ControlPlacement{"Shape5", 2, 2565, 1548, 5970, 339},
    ControlPlacement{"Label1", 0, 120, 120, 8400, 255},  ControlPlacement{"Combo1", -1, 120, 420, 8400, 315},
    ControlPlacement{"Label1", 1, 120, 900, 8400, 255},  ControlPlacement{"Label1", 2, 120, 1230, 2400, 255},
    ControlPlacement{"Combo2", -1, 2580, 1200, 5940, 315}, ControlPlacement{"Label1", 3, 120, 1590, 2400, 255},
    ControlPlacement{"Combo3", -1, 2580, 1560, 5940, 315}, ControlPlacement{"Label1", 4, 120, 2040, 8400, 255},
    ControlPlacement{"cmdOK", -1, 5520, 2460, 1440, 375}, ControlPlacement{"cmdNavrat", -1, 7080, 2460, 1440, 375},
};

}  // namespace

// The content ends at 8520, leaving 300 twips on the right.
const vbf::FormLayout kEquipmentChoiceLayout{"frmVyberTZB", 8820, 3360, kPlaces};

}  // namespace servicedialogs
