// frm_uto_r_layout.cpp: the designed geometry of frmUtoR (twips): the explanation, U, the two surface
// resistances, the result and the buttons.
#include <array>

#include "main/calculators/resistance/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Each entry names a control as the frmUtoR constructor does, with its array index or -1 for a
// single control, then left, top, width and height. The value column starts at 4920 and the units
// at 6120, ending at 7200 like cmdZrusit (5700 + 1500). txtU is taller than its labels and starts
// 30 higher, which keeps their centres level.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 7080, 450},
    ControlPlacement{"Label2", 0, 120, 750, 4680, 255},
    ControlPlacement{"txtU", -1, 4920, 720, 1080, 315},
    ControlPlacement{"lblUnit", 0, 6120, 750, 1080, 255},
    ControlPlacement{"Label2", 1, 120, 1140, 4680, 255},
    ControlPlacement{"lblRsi", -1, 4920, 1140, 1080, 255},
    ControlPlacement{"lblUnit", 1, 6120, 1140, 1080, 255},
    ControlPlacement{"Label2", 2, 120, 1470, 4680, 255},
    ControlPlacement{"lblRse", -1, 4920, 1470, 1080, 255},
    ControlPlacement{"lblUnit", 2, 6120, 1470, 1080, 255},
    ControlPlacement{"Label2", 3, 120, 1890, 4680, 255},
    ControlPlacement{"lblR", -1, 4920, 1890, 1080, 255},
    ControlPlacement{"lblUnit", 3, 6120, 1890, 1080, 255},
    ControlPlacement{"cmdOK", -1, 3960, 2370, 1500, 375},
    ControlPlacement{"cmdZrusit", -1, 5700, 2370, 1500, 375},
};

}  // namespace

// The extern declaration in form_layouts.h gives this const external linkage; without that include
// it would be local to this source.
const vbf::FormLayout kResistanceFromULayout{"frmUtoR", 7440, 3270, kPlaces};

}  // namespace calculators
