// frm_index_layout.cpp: the designed geometry of frmIndex (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Fields are 315 high and their captions 255, so a field starts 30 twips above its caption to
// share its centre line (720 and 750). Label3 11 is the exception: a tall caption, starting level
// with its field and ending at 2295, above the button at 2460.
constexpr std::array kPlaces{
    ControlPlacement{"Label3", 0, 120, 120, 6960, 480},
    ControlPlacement{"Label3", 4, 120, 750, 4920, 255},   ControlPlacement{"txtNumber", 1, 5160, 720, 1200, 315},
    ControlPlacement{"Label2", 2, 6480, 750, 480, 255},
    ControlPlacement{"Label3", 10, 120, 1170, 4920, 255}, ControlPlacement{"txtNumber", 2, 5160, 1140, 1200, 315},
    ControlPlacement{"Label2", 4, 6480, 1170, 480, 255},
    ControlPlacement{"Label3", 11, 120, 1560, 4920, 735}, ControlPlacement{"txtNumber", 3, 5160, 1560, 1200, 315},
    ControlPlacement{"Label2", 5, 6480, 1590, 480, 255},
    ControlPlacement{"cmdVypocitat", -1, 3000, 2460, 3360, 375},
    ControlPlacement{"Label1", 0, 120, 3000, 4920, 255},  ControlPlacement{"lblMa", -1, 5160, 3000, 1200, 255},
    ControlPlacement{"cmdOK", -1, 3000, 3480, 1620, 375},
    ControlPlacement{"cmdZrusit", -1, 4740, 3480, 1620, 375},
};

}  // namespace

// The introduction ends at 7080, which leaves the same 120 twips on the right as on the left.
const vbf::FormLayout kRoomIndexLayout{"frmIndex", 7200, 4380, kPlaces, "MS Sans Serif", 8.25,
                                       vbf::FormBorder::FixedDialog};

}  // namespace calculators
