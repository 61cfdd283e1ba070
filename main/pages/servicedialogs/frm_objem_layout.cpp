// frm_objem_layout.cpp: the designed geometry of frmObjem (twips): four inputs, the button, the result,
// OK and Storno.
#include <array>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;

// Each entry gives the control's name, its index in a control array (-1 for a single control),
// left, top, width and height. The input rows are 390 twips apart (text boxes at 120, 510, 900 and
// 1290), and a caption sits 30 twips below its box's top. The fourth caption is 420 high instead
// of 255, so its text can wrap.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 150, 3600, 255},  ControlPlacement{"txtNumber", 0, 3840, 120, 1200, 315},
    ControlPlacement{"Label1", 5, 5160, 150, 480, 255},
    ControlPlacement{"Label1", 1, 120, 540, 3600, 255},  ControlPlacement{"txtNumber", 1, 3840, 510, 1200, 315},
    ControlPlacement{"Label1", 6, 5160, 540, 480, 255},
    ControlPlacement{"Label1", 2, 120, 930, 3600, 255},  ControlPlacement{"txtNumber", 2, 3840, 900, 1200, 315},
    ControlPlacement{"Label1", 7, 5160, 930, 480, 255},
    ControlPlacement{"Label1", 3, 120, 1320, 3600, 420}, ControlPlacement{"txtNumber", 3, 3840, 1290, 1200, 315},
    ControlPlacement{"Label1", 8, 5160, 1320, 480, 255},
    ControlPlacement{"cmdVypocitat", -1, 3840, 1800, 1800, 375},
    ControlPlacement{"Label1", 4, 120, 2340, 3600, 255}, ControlPlacement{"lblObjem", -1, 3840, 2340, 1200, 255},
    ControlPlacement{"Label1", 9, 5160, 2340, 480, 255},
    ControlPlacement{"cmdOK", -1, 1320, 2820, 1680, 375},
    ControlPlacement{"cmdZrusit", -1, 3120, 2820, 1680, 375},
};

}  // namespace

// Width and height follow the name; the units end at 5640, inside the 5880.
const vbf::FormLayout kAirVolumeLayout{"frmObjem", 5880, 3720, kPlaces};

}  // namespace servicedialogs
