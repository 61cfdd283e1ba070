// frm_svetlik_layout.cpp: the designed geometry of frmSvetlik (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Each entry holds the control's name, its array index (-1 for a control outside an array), then
// left, top, width and height. The three input rows are 390 apart, with txtNumber at 120, 510 and
// 900 and the labels beside it 30 lower.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 150, 5400, 255},  ControlPlacement{"txtNumber", 0, 5640, 120, 900, 315},
    ControlPlacement{"Label1", 4, 6660, 150, 900, 255},
    ControlPlacement{"Label1", 1, 120, 540, 5400, 255},  ControlPlacement{"txtNumber", 1, 5640, 510, 900, 315},
    ControlPlacement{"Label1", 5, 6660, 540, 900, 255},
    ControlPlacement{"Label1", 2, 120, 930, 5400, 255},  ControlPlacement{"txtNumber", 2, 5640, 900, 900, 315},
    ControlPlacement{"Label1", 6, 6660, 930, 900, 255},
    ControlPlacement{"cmdVypocitat", -1, 5640, 1320, 1920, 375},
    ControlPlacement{"Label1", 3, 120, 1830, 5400, 255}, ControlPlacement{"lblObjem", -1, 5640, 1830, 900, 255},
    ControlPlacement{"Label1", 7, 6660, 1830, 900, 255},
    ControlPlacement{"Label1", 8, 120, 2250, 7440, 255},
    ControlPlacement{"picSchema", -1, 7680, 120, 2520, 2400},
    ControlPlacement{"cmdOK", -1, 6960, 2700, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 8640, 2700, 1560, 375},
};

}  // namespace

// picSchema and cmdZrusit both end at 10200 (7680 + 2520 and 8640 + 1560), 240 short of the width
// 10440, so widening either much further means widening the form too.
const vbf::FormLayout kSkylightLayout{"frmSvetlik", 10440, 3660, kPlaces, "MS Sans Serif", 8.25,
                                      vbf::FormBorder::FixedDialog};

}  // namespace calculators
