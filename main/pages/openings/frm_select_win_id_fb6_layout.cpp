// frm_select_win_id_fb6_layout.cpp: the designed geometry of the opening choice of an unheated space's
// construction (twips), one table for both sides: the notes on top, the list of the openings included in
// the calculation, the list of those left out, OK and Storno.
#include <array>

#include "main/pages/openings/form_layouts.h"

namespace pages::openings {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 4, 120, 120, 9360, 480, -1},
    ControlPlacement{"Label1", 0, 120, 660, 9360, 720, -1},
    ControlPlacement{"Label1", 6, 120, 1440, 9360, 480, -1},
    ControlPlacement{"Label1", 2, 120, 2010, 9360, 255, -1},
    ControlPlacement{"Label1", 5, 120, 2370, 9360, 255, -1},
    ControlPlacement{"lstView", -1, 120, 2640, 9360, 2100, -1},
    ControlPlacement{"Label1", 3, 120, 4860, 9360, 255, -1},
    ControlPlacement{"lstView1", -1, 120, 5130, 9360, 1500, -1},
    ControlPlacement{"cmdOK", -1, 5400, 6780, 1920, 375, -1},
    ControlPlacement{"cmdZrusit", -1, 7560, 6780, 1920, 375, -1},
};

}  // namespace

const vbf::FormLayout kSelectWinIdFb6eLayout{"frmSelectWinID_FB6e", 9720, 7650, kPlaces};
const vbf::FormLayout kSelectWinIdFb6iLayout{"frmSelectWinID_FB6i", 9720, 7650, kPlaces};

}  // namespace pages::openings
