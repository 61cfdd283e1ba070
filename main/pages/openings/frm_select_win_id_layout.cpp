// frm_select_win_id_layout.cpp: the designed geometry of the opening selection (twips): the notes on
// top, the list of the openings included in the calculation with the add and delete buttons, the list
// of those left out with its delete button, and OK and Storno.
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
    ControlPlacement{"cmdPridat", -1, 120, 4800, 3600, 375, -1},
    ControlPlacement{"cmdDelete", -1, 6840, 4800, 2640, 375, -1},
    ControlPlacement{"Label1", 3, 120, 5310, 9360, 255, -1},
    ControlPlacement{"lstView1", -1, 120, 5580, 9360, 1500, -1},
    ControlPlacement{"cmdDelete1", -1, 6840, 7140, 2640, 375, -1},
    ControlPlacement{"cmdOK", -1, 5400, 7680, 1920, 375, -1},
    ControlPlacement{"cmdZrusit", -1, 7560, 7680, 1920, 375, -1},
};

}  // namespace

const vbf::FormLayout kSelectWinIdLayout{"frmSelectWinID", 9720, 8550, kPlaces};

}  // namespace pages::openings
