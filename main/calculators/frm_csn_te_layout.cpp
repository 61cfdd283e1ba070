// frm_csn_te_layout.cpp: the designed geometry of frmCSNTe (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Each entry gives the control's name, its index in a control array (-1 for a single control),
// then left, top, width and height. Shape5 overlaps cmbOkres by 12 twips above and below (288
// against 300, 627 against 615), so the two must be moved together.
constexpr std::array kPlaces{
    ControlPlacement{"Frame1", -1, 120, 120, 5640, 780},
    ControlPlacement{"Shape5", -1, 105, 288, 5430, 339},
    ControlPlacement{"cmbOkres", -1, 120, 300, 5400, 315},
    ControlPlacement{"Frame2", -1, 120, 1020, 5640, 1080},
    ControlPlacement{"optVyska", 0, 240, 330, 1500, 255},
    ControlPlacement{"optVyska", 1, 240, 690, 1500, 255},
    ControlPlacement{"Label2", 0, 1920, 330, 1500, 255},
    ControlPlacement{"txtVNM", -1, 3480, 300, 900, 315},
    ControlPlacement{"Label2", 1, 4440, 330, 900, 255},
    ControlPlacement{"SSPanel1", -1, 120, 2220, 5640, 435},
    ControlPlacement{"txtTe", -1, 120, 2820, 255, 255},
    ControlPlacement{"cmdOK", -1, 1800, 2820, 1800, 375},
    ControlPlacement{"cmdZrusit", -1, 3960, 2820, 1800, 375},
};

}  // namespace

// The frames, SSPanel1 and cmdZrusit share the right edge 5760 within the width of 6000.
const vbf::FormLayout kDesignTemperatureLayout{"frmCSNTe", 6000, 3780, kPlaces};

}  // namespace calculators
