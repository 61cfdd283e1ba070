// frm_radce_layout.cpp: frmRadce (twips): the three step panels in one place inside Panel3D1, the
// step number large at the left of each, the four buttons below.
#include <array>

#include "main/catalogues/bridges/form_layouts.h"

namespace bridges {
namespace {

using vbf::ControlPlacement;

// The step number covers 120 to 840, so the text starts 120 to the right of it, and 960 + 7200 =
// 8160 leaves 240 in a panel of 8400. Fields at the right add their offset to kText but have
// literal widths chosen to end at the same edge: cmbKategorie at 3720 + 3480 = 7200, txtHD at 4440
// + 2760 = 7200. A new kWidth therefore needs these changed by hand.
constexpr int kText = 960, kWidth = 7200;  // text column inside a panel

// The three panels have the same rectangle, so they cover one another and frmRadce::showStep must
// keep just one visible. Inside a panel the positions count from its own corner, which is why the
// tops start again at 120 for each step. A label stands 30 below the top of its field, 255 high
// against 315, and so is centred on it. Label1 has no elements 1 and 6, hence the gaps in the
// indices. The buttons lie on the form itself, 120 apart, with 240 before Storno.
constexpr std::array kPlaces{
    ControlPlacement{"Panel3D1", -1, 120, 120, 8520, 5760},
    ControlPlacement{"pnl", 0, 60, 60, 8400, 5640},
    ControlPlacement{"pnl", 1, 60, 60, 8400, 5640},
    ControlPlacement{"pnl", 2, 60, 60, 8400, 5640},
    // step 1
    ControlPlacement{"Label2", 0, 120, 120, 720, 600},
    ControlPlacement{"Label1", 0, kText, 180, kWidth, 660},
    ControlPlacement{"SSPanel1", 0, kText, 960, kWidth, 720},
    ControlPlacement{"Label1", 2, kText, 1800, kWidth, 900},
    ControlPlacement{"Label1", 3, kText, 2820, kWidth, 660},
    ControlPlacement{"Label1", 4, kText, 3720, 1800, 255},
    ControlPlacement{"Image1", 1, kText + 1860, 3690, 600, 315},
    ControlPlacement{"cmdQuick", -1, kText + 2520, 3660, 2400, 375},
    ControlPlacement{"Frame1", 0, kText, 4320, kWidth, 30},
    // step 2
    ControlPlacement{"Label2", 1, 120, 120, 720, 600},
    ControlPlacement{"Label1", 5, kText, 180, kWidth, 660},
    ControlPlacement{"SSPanel1", 1, kText, 960, kWidth, 1080},
    ControlPlacement{"Label1", 7, kText, 2160, kWidth, 450},
    ControlPlacement{"Label1", 8, kText, 2820, 1800, 255},
    ControlPlacement{"Image1", 0, kText + 1860, 2790, 600, 315},
    ControlPlacement{"cmdVypocet", -1, kText + 2520, 2760, 2400, 375},
    ControlPlacement{"Frame1", 1, kText, 3420, kWidth, 30},
    // step 3
    ControlPlacement{"Label2", 2, 120, 120, 720, 600},
    ControlPlacement{"Label1", 9, kText, 180, kWidth, 450},
    ControlPlacement{"Label1", 10, kText, 660, kWidth, 255},
    ControlPlacement{"Label1", 11, kText, 1050, 3600, 255},
    ControlPlacement{"cmbKategorie", -1, kText + 3720, 1020, 3480, 315},
    ControlPlacement{"Label1", 12, kText, 1470, 3600, 255},
    ControlPlacement{"txtJmeno", -1, kText + 3720, 1440, 3480, 315},
    ControlPlacement{"Label1", 13, kText, 1890, 5040, 255},
    ControlPlacement{"txtPsiE", -1, kText + 5160, 1860, 1200, 315},
    ControlPlacement{"Label1", 16, kText + 6420, 1890, 780, 255},
    ControlPlacement{"Label1", 14, kText, 2310, 5040, 255},
    ControlPlacement{"txtPsiI", -1, kText + 5160, 2280, 1200, 315},
    ControlPlacement{"Label1", 17, kText + 6420, 2310, 780, 255},
    ControlPlacement{"Label1", 15, kText, 2730, 5040, 255},
    ControlPlacement{"txtPsiIC", -1, kText + 5160, 2700, 1200, 315},
    ControlPlacement{"Label1", 18, kText + 6420, 2730, 780, 255},
    ControlPlacement{"Label1", 19, kText, 3150, 3600, 255},
    ControlPlacement{"txtPozn", -1, kText, 3390, kWidth, 540},
    ControlPlacement{"Label1", 20, kText, 4050, 4320, 255},
    ControlPlacement{"txtHD", -1, kText + 4440, 4020, 2760, 315},
    ControlPlacement{"Label1", 21, kText, 4440, kWidth, 660},
    // buttons
    ControlPlacement{"Shape1", -1, 120, 5940, 8520, 15},
    ControlPlacement{"cmdOK", -1, 1800, 6060, 1560, 375},
    ControlPlacement{"cmdZpet", -1, 3480, 6060, 1560, 375},
    ControlPlacement{"cmdDalsi", -1, 5160, 6060, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 6960, 6060, 1560, 375},
};

}  // namespace

// A fixed dialog: the steps are laid out for this size, a larger window would only show empty space.
const vbf::FormLayout kDetailWizardLayout{"frmRadce", 8880, 7020, kPlaces, "MS Sans Serif", 8.25,
                                          vbf::FormBorder::FixedDialog};

}  // namespace bridges
