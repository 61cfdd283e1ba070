// frm_vyber_okno2_layout.cpp: the designed geometry of the window type picker (twips).
#include <array>

#include "main/pages/windowtypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// The rows of Combo2 to Combo7 are 360 twips apart, and each label starts 30 below the top of its
// list. A frame starts 30 left of and above its list and is 60 wider and higher: Combo4 at 5340,
// 1920 with 2580 x 315 gives Shape5 index 3 at 5310, 1890 with 2640 x 375. Moving a list therefore
// means moving its frame and label too.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 7800, 255},
    // The frames lie 30 twips round their lists; their height follows the screen (set at load).
    ControlPlacement{"Shape5", 0, 90, 390, 7860, 375},
    ControlPlacement{"Shape5", 1, 5310, 1170, 2640, 375},
    ControlPlacement{"Shape5", 2, 5310, 1530, 2640, 375},
    ControlPlacement{"Shape5", 3, 5310, 1890, 2640, 375},
    ControlPlacement{"Shape5", 4, 5310, 2250, 2640, 375},
    ControlPlacement{"Shape5", 5, 5310, 2610, 2640, 375},
    ControlPlacement{"Shape5", 6, 5310, 2970, 2640, 375},
    ControlPlacement{"Combo1", -1, 120, 420, 7800, 315},
    ControlPlacement{"Label2", 6, 120, 900, 7800, 255},
    ControlPlacement{"Label2", 0, 120, 1230, 5160, 255},  ControlPlacement{"Combo2", -1, 5340, 1200, 2580, 315},
    ControlPlacement{"Label2", 1, 120, 1590, 5160, 255},  ControlPlacement{"Combo3", -1, 5340, 1560, 2580, 315},
    ControlPlacement{"Label2", 2, 120, 1950, 5160, 255},  ControlPlacement{"Combo4", -1, 5340, 1920, 2580, 315},
    ControlPlacement{"Label2", 3, 120, 2310, 5160, 255},  ControlPlacement{"Combo5", -1, 5340, 2280, 2580, 315},
    ControlPlacement{"Label2", 4, 120, 2670, 5160, 255},  ControlPlacement{"Combo6", -1, 5340, 2640, 2580, 315},
    ControlPlacement{"Label2", 5, 120, 3030, 5160, 255},  ControlPlacement{"Combo7", -1, 5340, 3000, 2580, 315},
    ControlPlacement{"Label2", 7, 120, 3450, 7800, 435},
    ControlPlacement{"cmdOK", -1, 4680, 4020, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 6360, 4020, 1560, 375},
};

}  // namespace

// The frames reach to 5310 + 2640 = 7950 of the width 8160, and the buttons to 4020 + 375 = 4395
// of the height 4920.
const vbf::FormLayout kWindowTypePickerLayout{"frmVyberOkno2", 8160, 4920, kPlaces};

}  // namespace pages
