// frm_uto_r_layout.cpp: the designed geometry of frmUtoR (twips): the explanation, U with its unit, the
// two surface resistances and the result, OK and Storno.
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 120, 6840, 450},
    ControlPlacement{"Label1", 1, 120, 780, 4500, 255},   ControlPlacement{"txtU", -1, 4680, 750, 1080, 315},
    ControlPlacement{"Label1", 5, 5880, 780, 1080, 255},
    ControlPlacement{"Label1", 2, 120, 1170, 4500, 255},  ControlPlacement{"lblRsi", -1, 4680, 1170, 1080, 255},
    ControlPlacement{"Label1", 6, 5880, 1170, 1080, 255},
    ControlPlacement{"Label1", 3, 120, 1500, 4500, 255},  ControlPlacement{"lblRse", -1, 4680, 1500, 1080, 255},
    ControlPlacement{"Label1", 7, 5880, 1500, 1080, 255},
    ControlPlacement{"Label1", 4, 120, 1890, 4500, 255},  ControlPlacement{"lblR", -1, 4680, 1890, 1080, 255},
    ControlPlacement{"Label1", 8, 5880, 1890, 1080, 255},
    ControlPlacement{"cmdOK", -1, 4200, 2400, 1320, 375},  ControlPlacement{"cmdZrusit", -1, 5640, 2400, 1320, 375},
};

}  // namespace

const vbf::FormLayout kUtoRLayout{"frmUtoR", 7200, 3360, kPlaces};

}  // namespace calculators
