// frm_plocha_layout.cpp: the designed geometry of frmPlocha (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Each entry gives name, index, left, top, width and height; index -1 marks a control outside an
// array. The input rows are 390 apart, so the field of row 3 sits at 120 + 3 * 390 = 1290, with
// its labels 30 lower to line up with the text. Rows 0 to 3 take their unit from Label1 6 to 9;
// the count in row 4 has none.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 150, 2400, 255},  ControlPlacement{"txtNumber", 0, 2640, 120, 1200, 315},
    ControlPlacement{"Label1", 6, 3960, 150, 600, 255},
    ControlPlacement{"Label1", 1, 120, 540, 2400, 255},  ControlPlacement{"txtNumber", 1, 2640, 510, 1200, 315},
    ControlPlacement{"Label1", 7, 3960, 540, 600, 255},
    ControlPlacement{"Label1", 2, 120, 930, 2400, 255},  ControlPlacement{"txtNumber", 2, 2640, 900, 1200, 315},
    ControlPlacement{"Label1", 8, 3960, 930, 600, 255},
    ControlPlacement{"Label1", 3, 120, 1320, 2400, 255}, ControlPlacement{"txtNumber", 3, 2640, 1290, 1200, 315},
    ControlPlacement{"Label1", 9, 3960, 1320, 600, 255},
    ControlPlacement{"Label1", 4, 120, 1710, 2400, 255}, ControlPlacement{"txtNumber", 4, 2640, 1680, 1200, 315},
    ControlPlacement{"cmdVypocitat", -1, 2640, 2100, 1920, 375},
    ControlPlacement{"Label1", 5, 120, 2610, 2400, 255}, ControlPlacement{"lblPlocha", -1, 2640, 2610, 1200, 255},
    ControlPlacement{"Label1", 10, 3960, 2610, 600, 255},
    ControlPlacement{"cmdOK", -1, 1080, 3060, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 2760, 3060, 1560, 375},
};

}  // namespace

// The unit labels and cmdVypocitat both end at 4560, which leaves 240 of the width 4800 as the
// right margin.
const vbf::FormLayout kNetAreaLayout{"frmPlocha", 4800, 3960, kPlaces, "MS Sans Serif", 8.25,
                                     vbf::FormBorder::FixedDialog};

}  // namespace calculators
