// frm_odpor2_layout.cpp: the air-layer resistance calculator: thickness, heat-flow direction and layer
// type above, the three methods on the tabs below, OK and Storno at the bottom.
#include <array>

#include "main/calculators/airlayer/form_layouts.h"

namespace airlayer {
namespace {

using vbf::ControlPlacement;

// Each entry gives a control's name, its array index (-1 for a single control), left, top, width
// and height, then the page number if it sits directly on a tab page. Positions count from the
// container, so txtNumber 1 and 4 can both stand at 4440, 270: they lie in different frames. Boxes
// start 30 above their labels so that the centres meet: 270 + 315 / 2 equals 300 + 255 / 2. The
// txtNumber indexes do not follow the screen order: page 1 shows 1, 2, 3, 8 and page 2 shows 4, 5,
// 6, 7, 9, so pick a box by index, not by position.
constexpr std::array kControls{
    ControlPlacement{"Frame3D1", 0, 120, 120, 2880, 780},
    ControlPlacement{"lblD", -1, 120, 360, 1000, 255},
    ControlPlacement{"txtNumber", 0, 1200, 330, 1080, 315},
    ControlPlacement{"lblDUnit", -1, 2400, 360, 300, 255},
    ControlPlacement{"Frame3D2", 1, 3120, 120, 3720, 1140},
    ControlPlacement{"optPoloha", 0, 120, 300, 3360, 255},
    ControlPlacement{"optPoloha", 1, 120, 570, 3360, 255},
    ControlPlacement{"optPoloha", 2, 120, 840, 3360, 255},
    ControlPlacement{"Frame1", -1, 120, 1320, 6720, 900},
    ControlPlacement{"optTyp", 0, 120, 300, 5400, 255},
    ControlPlacement{"optTyp", 1, 120, 570, 5400, 255},
    ControlPlacement{"cmdHelp", -1, 6240, 300, 315, 315},
    ControlPlacement{"SSTab1", -1, 120, 2340, 6720, 3660},
    ControlPlacement{"lblInfo", 0, 240, 480, 6240, 720, 0},
    ControlPlacement{"lblInfo", 1, 240, 1260, 6240, 720, 0},
    ControlPlacement{"lblInfo", 2, 240, 2100, 6240, 255, 0},
    ControlPlacement{"lblInfo", 3, 240, 480, 6240, 480, 1},
    ControlPlacement{"Frame3D1", 1, 240, 1020, 6240, 1800, 1},
    ControlPlacement{"lblInfo", 4, 240, 2940, 6240, 255, 1},
    ControlPlacement{"lblInfo", 5, 240, 480, 6240, 480, 2},
    ControlPlacement{"Frame3D1", 2, 240, 1020, 6240, 2160, 2},
    ControlPlacement{"lblInfo", 6, 240, 3240, 6240, 255, 2},
    ControlPlacement{"lblField", 0, 120, 300, 3600, 255},
    ControlPlacement{"lblSymbol", 0, 3840, 300, 600, 255},
    ControlPlacement{"txtNumber", 1, 4440, 270, 900, 315},
    ControlPlacement{"lblSymbol", 1, 3840, 660, 600, 255},
    ControlPlacement{"txtNumber", 2, 4440, 630, 900, 315},
    ControlPlacement{"lblField", 1, 120, 1020, 3600, 255},
    ControlPlacement{"lblSymbol", 2, 3840, 1020, 600, 255},
    ControlPlacement{"txtNumber", 3, 4440, 990, 900, 315},
    ControlPlacement{"lblUnit", 0, 5460, 1020, 600, 255},
    ControlPlacement{"lblField", 2, 120, 1380, 3600, 255},
    ControlPlacement{"lblSymbol", 3, 3840, 1380, 600, 255},
    ControlPlacement{"txtNumber", 8, 4440, 1350, 900, 315},
    ControlPlacement{"lblUnit", 1, 5460, 1380, 600, 255},
    ControlPlacement{"lblField", 3, 120, 300, 3600, 255},
    ControlPlacement{"lblSymbol", 4, 3840, 300, 600, 255},
    ControlPlacement{"txtNumber", 4, 4440, 270, 900, 315},
    ControlPlacement{"lblSymbol", 5, 3840, 660, 600, 255},
    ControlPlacement{"txtNumber", 5, 4440, 630, 900, 315},
    ControlPlacement{"lblField", 4, 120, 1020, 3600, 255},
    ControlPlacement{"lblSymbol", 6, 3840, 1020, 600, 255},
    ControlPlacement{"txtNumber", 6, 4440, 990, 900, 315},
    ControlPlacement{"lblUnit", 2, 5460, 1020, 600, 255},
    ControlPlacement{"lblField", 5, 120, 1380, 3600, 255},
    ControlPlacement{"lblSymbol", 7, 3840, 1380, 600, 255},
    ControlPlacement{"txtNumber", 7, 4440, 1350, 900, 315},
    ControlPlacement{"lblUnit", 3, 5460, 1380, 600, 255},
    ControlPlacement{"lblField", 6, 120, 1740, 3600, 255},
    ControlPlacement{"lblSymbol", 8, 3840, 1740, 600, 255},
    ControlPlacement{"txtNumber", 9, 4440, 1710, 900, 315},
    ControlPlacement{"lblUnit", 4, 5460, 1740, 600, 255},
    ControlPlacement{"cmdOK", -1, 3360, 6120, 1680, 375},
    ControlPlacement{"cmdZrusit", -1, 5160, 6120, 1680, 375},
    ControlPlacement{"txtLambda", -1, 120, 7200, 1215, 315},
};

}  // namespace

// txtLambda has its top at 7200, beyond both form dimensions, so it stays outside the window while
// its text remains readable. The lowest controls in view, OK and Storno, end at 6120 + 375 = 6495,
// and the tab control above them ends at 2340 + 3660 = 6000. Page 2 is the fullest: its last label
// ends at 3240 + 255 = 3495 of the 3660 available, so another field row of 360 needs a taller tab
// control and lower buttons.
const vbf::FormLayout kFrmOdpor2Layout{"frmOdpor2", 7080, 7095, kControls};

}  // namespace airlayer
