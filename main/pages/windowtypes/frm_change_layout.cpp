// frm_change_layout.cpp: the designed geometry of the quick change's value dialog (twips); the new
// values on tab 0, the scope of the change on tab 1.
#include <array>

#include "main/pages/windowtypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// A seventh number puts a control on that tab of SSTab1, with its place counted from the tab
// control; entries without one lie on the form. Label3(1) and Label5(0) can therefore share 240,
// 450, as they belong to different tabs. Shape5 surrounds cmbSeznam by 30 on each side (3360 - 30
// = 3330, 4440 + 60 = 4500), so they move and resize together.
constexpr std::array kPlaces{
    ControlPlacement{"Label3", 0, 120, 120, 8040, 255},
    ControlPlacement{"Label1", 4, 240, 420, 2520, 255},
    ControlPlacement{"lblNazev", -1, 2760, 420, 5400, 255},
    ControlPlacement{"Label1", 8, 240, 720, 2520, 255},
    ControlPlacement{"lblK", -1, 2760, 720, 1500, 255},
    ControlPlacement{"Label1", 9, 240, 1020, 2520, 255},
    ControlPlacement{"lblI", -1, 2760, 1020, 1500, 255},
    ControlPlacement{"SSTab1", -1, 120, 1380, 8040, 2760},
    ControlPlacement{"Label3", 1, 240, 450, 7560, 255, 0},
    ControlPlacement{"Label1", 3, 240, 810, 2520, 255, 0},
    ControlPlacement{"txtNazev", -1, 2760, 780, 5040, 285, 0},
    ControlPlacement{"Label1", 0, 240, 1170, 2520, 255, 0},
    ControlPlacement{"txtNumber", 0, 2760, 1140, 1200, 285, 0},
    ControlPlacement{"Label2", 0, 4080, 1170, 1000, 255, 0},
    ControlPlacement{"Label1", 2, 240, 1530, 2520, 255, 0},
    ControlPlacement{"txtNumber", 1, 2760, 1500, 1200, 285, 0},
    ControlPlacement{"chkJmeno", -1, 240, 1890, 7560, 255, 0},
    ControlPlacement{"cmdKatalog", -1, 240, 2250, 3600, 330, 0},
    ControlPlacement{"Label5", 0, 240, 450, 3000, 255, 1},
    ControlPlacement{"Shape5", -1, 3330, 390, 4500, 375, 1},
    ControlPlacement{"cmbSeznam", -1, 3360, 420, 4440, 315, 1},
    ControlPlacement{"Label5", 1, 240, 900, 7560, 1200, 1},
    ControlPlacement{"cmdOK", -1, 2880, 4260, 3600, 375},
    ControlPlacement{"cmdZrusit", -1, 6600, 4260, 1560, 375},
};

}  // namespace

// The tabs end at 1380 + 2760 = 4140 and the buttons start 120 lower, at 4260, so a taller SSTab1
// needs both buttons moved down and this height of 5310 raised.
const vbf::FormLayout kQuickChangeValuesLayout{"frmChange", 8400, 5310, kPlaces};

}  // namespace pages
