// frm_calc_b_layout.cpp: the designed geometry of frmCalcB (twips): three temperature rows, the help
// button of the outdoor temperature, the result row with the note, and the buttons.
#include <array>

#include "main/calculators/reductionfactor/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 150, 6240, 255},
    ControlPlacement{"txtNumber", 0, 6480, 120, 900, 315},
    ControlPlacement{"lblUnit", 0, 7440, 150, 240, 255},
    ControlPlacement{"Label1", 2, 120, 510, 6240, 450},
    ControlPlacement{"txtNumber", 1, 6480, 540, 900, 315},
    ControlPlacement{"lblUnit", 1, 7440, 570, 240, 255},
    ControlPlacement{"Label1", 1, 120, 1050, 6240, 255},
    ControlPlacement{"txtNumber", 2, 6480, 1020, 900, 315},
    ControlPlacement{"lblUnit", 2, 7440, 1050, 240, 255},
    ControlPlacement{"cmdTe", -1, 7740, 1020, 315, 315},
    ControlPlacement{"Label1", 3, 120, 1590, 3000, 255},
    ControlPlacement{"lblObjem", -1, 3240, 1590, 1200, 255},
    ControlPlacement{"Label1", 4, 4560, 1590, 3600, 255},
    ControlPlacement{"cmdVypocitat", -1, 120, 2100, 2400, 375},
    ControlPlacement{"cmdOK", -1, 4560, 2100, 1680, 375},
    ControlPlacement{"cmdZrusit", -1, 6360, 2100, 1680, 375},
};

}  // namespace

const vbf::FormLayout kConstructionReductionFactorLayout{"frmCalcB", 8280, 3000, kPlaces};

}  // namespace calculators
