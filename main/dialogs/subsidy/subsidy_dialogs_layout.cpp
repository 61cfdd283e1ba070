// subsidy_dialogs_layout.cpp: the subsidy programme's dialogs: the icons on the left, the explanations
// beside them, the new-state task (frmSelRegXLS) or the heat-loss rows (frmNZU6), the buttons below.
#include <array>

#include "main/dialogs/subsidy/form_layouts.h"

namespace subsidy {
namespace {

using vbf::ControlPlacement;

// Expands to a bare comma-separated list with no comma at its end, so it can stand alone in an
// array's braces or be followed by further placements. buttons_top moves both buttons and puts
// CMDialog1 600 below them, at 5880 for 5280.
#define KALORIN_NOTICE_CONTROLS(buttons_top)                                                              \
  ControlPlacement{"Image1", -1, 240, 240, 480, 480}, ControlPlacement{"Image2", -1, 240, 840, 480, 480}, \
      ControlPlacement{"Label1", 0, 960, 240, 6600, 660}, ControlPlacement{"Label1", 1, 960, 960, 6600, 660}, \
      ControlPlacement{"Label1", 2, 960, 1680, 6600, 660}, ControlPlacement{"Label1", 3, 960, 2400, 6600, 660}, \
      ControlPlacement{"Label1", 4, 960, 3120, 6600, 660},                                                   \
      ControlPlacement{"cmdOK", -1, 4200, buttons_top, 1560, 375},                                           \
      ControlPlacement{"cmdZrus", -1, 5940, buttons_top, 1560, 375},                                         \
      ControlPlacement{"CMDialog1", -1, 120, buttons_top + 600, 480, 480}

// Frame3 fills the gap between the last label, ending at 3120 + 660 = 3780, and the buttons at
// 5280. The three entries after it fit inside it when counted from its corner: cmdCesta ends at
// 5880 + 1320 = 7200 of 7320.
constexpr std::array kSelRegXLS{
    KALORIN_NOTICE_CONTROLS(5280),
    ControlPlacement{"Frame3", -1, 240, 3960, 7320, 1140},
    ControlPlacement{"Label9", 2, 120, 300, 3000, 255},
    ControlPlacement{"Text1", -1, 120, 600, 5640, 315},
    ControlPlacement{"cmdCesta", -1, 5880, 600, 1320, 315},
};

// With no frame to make room for, the buttons rise by 1200 to 4080, and the form's height drops by
// the same 1200.
constexpr std::array kSelRegXLS2{KALORIN_NOTICE_CONTROLS(4080)};

#undef KALORIN_NOTICE_CONTROLS

// The indexes of optRadka do not follow the order on the screen: from the top they run 0, 1, 2, 3,
// 7, 6, 4, 5. The answer goes by index, so a row may move but must keep its number. Each lblGroup
// stands halfway between its two rows, as 1110 between 960 and 1260.
constexpr std::array kNZU6{
    ControlPlacement{"Image1", -1, 240, 240, 480, 480},
    ControlPlacement{"Image2", -1, 240, 840, 480, 480},
    ControlPlacement{"Label1", 0, 960, 240, 10200, 660},
    ControlPlacement{"Frame1", -1, 960, 960, 10200, 3120},
    ControlPlacement{"optRadka", 0, 720, 240, 9360, 255},
    ControlPlacement{"optRadka", 1, 720, 540, 9360, 255},
    ControlPlacement{"Line1", 0, 120, 870, 9960, 15},
    ControlPlacement{"optRadka", 2, 720, 960, 9360, 255},
    ControlPlacement{"optRadka", 3, 720, 1260, 9360, 255},
    ControlPlacement{"lblGroup", 0, 120, 1110, 540, 255},
    ControlPlacement{"Line1", 1, 120, 1590, 9960, 15},
    ControlPlacement{"optRadka", 7, 720, 1680, 9360, 255},
    ControlPlacement{"optRadka", 6, 720, 1980, 9360, 255},
    ControlPlacement{"lblGroup", 1, 120, 1830, 540, 255},
    ControlPlacement{"Line1", 2, 120, 2310, 9960, 15},
    ControlPlacement{"optRadka", 4, 720, 2400, 9360, 255},
    ControlPlacement{"optRadka", 5, 720, 2700, 9360, 255},
    ControlPlacement{"Label1", 1, 960, 4200, 10200, 435},
    ControlPlacement{"Label1", 2, 960, 4680, 10200, 435},
    ControlPlacement{"cmdOK", -1, 6000, 5280, 3120, 375},
    ControlPlacement{"cmdZrusit", -1, 9240, 5280, 1920, 375},
};

}  // namespace

const vbf::FormLayout kFrmSelRegXLSLayout{"frmSelRegXLS", 7800, 6240, kSelRegXLS};
const vbf::FormLayout kFrmSelRegXLS2Layout{"frmSelRegXLS2", 7800, 5040, kSelRegXLS2};
const vbf::FormLayout kFrmNZU6Layout{"frmNZU6", 11640, 6240, kNZU6};

}  // namespace subsidy
