// frm_win_mov_shad_layout.cpp: the designed geometry of frmWinMovShad (twips): the list of devices on
// the left with its count below, the name, comment and the device's inputs on the right, the buttons
// at the bottom.
#include <array>

#include "main/catalogues/shading/form_layouts.h"

namespace shading {
namespace {

using vbf::ControlPlacement;

// Each entry holds the control's name, its index (-1 for a single control), then left, top, width
// and height. Positions inside Frame15 and Frame16 count from that frame. A marker ends where its
// box ends: 7380 + 645 = 8025, and 8025 + 135 = 7380 + 780, so moving a box means moving its
// marker and keeping the widths in frm_win_mov_shad.cpp in step. Shape5 surrounds cmbOvladani with
// 30 twips at each side and 12 above and below; the window's constructor later replaces its
// height.
constexpr std::array kPlaces{
    ControlPlacement{"Label23", 2, 120, 120, 13560, 465},
    ControlPlacement{"Outline1", -1, 120, 660, 3960, 5700},
    ControlPlacement{"SSPanel3", -1, 120, 6420, 3960, 255},
    ControlPlacement{"Label23", 0, 4260, 690, 1500, 255},
    ControlPlacement{"txtNazev", -1, 5820, 660, 7860, 315},
    ControlPlacement{"Label23", 1, 4260, 1050, 1500, 255},
    ControlPlacement{"tNotes", -1, 5820, 1020, 7860, 315},
    ControlPlacement{"Frame15", -1, 4260, 1440, 9420, 4980},
    ControlPlacement{"chkPouzitaClona", -1, 120, 270, 9000, 255},
    ControlPlacement{"chkDetStineni", -1, 120, 570, 9000, 255},
    ControlPlacement{"Label16", 20, 120, 900, 7200, 255},
    ControlPlacement{"txtNumber", 0, 7380, 870, 780, 315},
    ControlPlacement{"cmdNumber", 0, 8025, 870, 135, 315},
    ControlPlacement{"Label16", 1, 120, 1260, 7200, 255},
    ControlPlacement{"txtNumber", 1, 7380, 1230, 780, 315},
    ControlPlacement{"cmdNumber", 1, 8025, 1230, 135, 315},
    ControlPlacement{"Frame16", -1, 120, 1620, 9120, 1080},
    ControlPlacement{"optPoloha", 0, 120, 240, 8800, 255},
    ControlPlacement{"optPoloha", 1, 120, 510, 8800, 255},
    ControlPlacement{"optPoloha", 2, 120, 780, 8800, 255},
    ControlPlacement{"Label16", 16, 120, 2820, 7200, 255},
    ControlPlacement{"txtNumber", 2, 7380, 2790, 780, 315},
    ControlPlacement{"cmdNumber", 2, 8025, 2790, 135, 315},
    ControlPlacement{"Label16", 19, 120, 3180, 7200, 255},
    ControlPlacement{"txtNumber", 3, 7380, 3150, 780, 315},
    ControlPlacement{"cmdNumber", 3, 8025, 3150, 135, 315},
    ControlPlacement{"chkZaluzie45", -1, 120, 3540, 9000, 255},
    ControlPlacement{"Label16", 21, 120, 3900, 9000, 255},
    ControlPlacement{"cmbOvladani", -1, 120, 4170, 9120, 315},
    ControlPlacement{"Shape5", -1, 90, 4158, 9180, 339},
    ControlPlacement{"cmdVymazat", -1, 120, 6780, 3960, 375},
    ControlPlacement{"cmdPouzit", -1, 8280, 6780, 2640, 375},
    ControlPlacement{"cmdNavrat", -1, 11040, 6780, 2640, 375},
};

}  // namespace

// The width leaves 240 twips right of the content, whose right edge is 120 + 13560 = 13680. A
// namespace-level const is private to its file unless declared extern first, so the include of
// form_layouts.h has to stay.
const vbf::FormLayout kWinMovShadLayout{"frmWinMovShad", 13920, 7740, kPlaces};

}  // namespace shading
