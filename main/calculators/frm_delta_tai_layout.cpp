// frm_delta_tai_layout.cpp: the designed geometry of frmDeltaTai (twips): the explanation, the three
// choices, one pair of lists (Czech or Slovak in the same place), the note, the value and the buttons.
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 8400, 450},
    ControlPlacement{"optDelta", 0, 240, 660, 8160, 255},
    ControlPlacement{"optDelta", 1, 240, 960, 8160, 255},
    ControlPlacement{"optDelta", 2, 240, 1260, 8160, 255},
    ControlPlacement{"Shape5", 0, 210, 1950, 8220, 339},
    ControlPlacement{"Shape5", 1, 210, 1950, 8220, 339},
    ControlPlacement{"lblList", 0, 240, 1710, 3000, 255},
    ControlPlacement{"Combo1", 0, 240, 1980, 8160, 315},
    ControlPlacement{"Combo1", 1, 240, 1980, 8160, 315},
    ControlPlacement{"lblList", 1, 240, 2340, 3000, 255},
    ControlPlacement{"Combo2", 0, 240, 2610, 8160, 315},
    ControlPlacement{"Combo2", 1, 240, 2610, 8160, 315},
    ControlPlacement{"Label3", -1, 120, 3120, 8400, 450},
    ControlPlacement{"lblTFii", -1, 120, 3750, 2400, 255},
    ControlPlacement{"txtTFii", -1, 2640, 3720, 900, 315},
    ControlPlacement{"lblUnit", -1, 3600, 3750, 300, 255},
    ControlPlacement{"txtTap", -1, 4200, 3720, 600, 315},
    ControlPlacement{"cmdOK", -1, 5340, 3690, 1500, 375},
    ControlPlacement{"cmdZrusit", -1, 7020, 3690, 1500, 375},
};

}  // namespace

const vbf::FormLayout kIndoorAdditionLayout{"frmDeltaTai", 8760, 4590, kPlaces};

}  // namespace calculators
