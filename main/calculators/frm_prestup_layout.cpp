// frm_prestup_layout.cpp: the designed geometry of frmPrestup (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// The option buttons are placed relative to their frames: optTyp 1 at 240, 660 in Frame1 lands at
// 360, 1620 on the form. The three input rows are 360 apart, with labels 30 below the field tops;
// the emissivity row has no unit label. Frame3D2 carries index 1 because its array has that single
// element.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 6360, 435},
    ControlPlacement{"Label3", -1, 120, 600, 6360, 255},
    ControlPlacement{"Frame1", -1, 120, 960, 3060, 1080},
    ControlPlacement{"optTyp", 0, 240, 300, 2700, 255},
    ControlPlacement{"optTyp", 1, 240, 660, 2700, 255},
    ControlPlacement{"Frame3D2", 1, 3300, 960, 3180, 1260},
    ControlPlacement{"optPoloha", 0, 240, 300, 2700, 255},
    ControlPlacement{"optPoloha", 1, 240, 600, 2700, 255},
    ControlPlacement{"optPoloha", 2, 240, 900, 2700, 255},
    ControlPlacement{"Label2", 2, 120, 2430, 3960, 255},
    ControlPlacement{"txtNumber", 0, 4200, 2400, 900, 315},
    ControlPlacement{"Label2", 3, 5160, 2430, 300, 255},
    ControlPlacement{"Label2", 4, 120, 2790, 3960, 255},
    ControlPlacement{"txtNumber", 1, 4200, 2760, 900, 315},
    ControlPlacement{"Label2", 1, 120, 3150, 3960, 255},
    ControlPlacement{"txtNumber", 2, 4200, 3120, 900, 315},
    ControlPlacement{"Label2", 0, 5160, 3150, 600, 255},
    ControlPlacement{"Label2", 5, 120, 3540, 6360, 690},
    ControlPlacement{"cmdOK", -1, 3240, 4380, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 4920, 4380, 1560, 375},
};

}  // namespace

// The text, the right-hand frame and cmdZrusit all end at 6480, a right margin of 240. Font and
// border are left to the defaults of FormLayout.
const vbf::FormLayout kSurfaceResistanceLayout{"frmPrestup", 6720, 5280, kPlaces};

}  // namespace calculators
