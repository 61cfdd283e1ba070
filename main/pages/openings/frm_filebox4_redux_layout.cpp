// frm_filebox4_redux_layout.cpp: the designed geometry of the new-opening page (twips): inclusion and id,
// type, comment, orientation, dimensions and count, the counted area, U, g, the glazing factor, the
// requirement value, b and the slope.
#include <array>

#include "main/pages/openings/form_layouts.h"

namespace pages::openings {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"chkZahrnout", -1, 120, 120, 5000, 285, -1},
    ControlPlacement{"lblID", -1, 7800, 150, 1080, 255, -1},
    ControlPlacement{"Label2", 0, 120, 540, 2400, 255, -1},
    ControlPlacement{"txtString", -1, 2580, 510, 6300, 315, -1},
    ControlPlacement{"Label2", 67, 120, 930, 2400, 255, -1},
    ControlPlacement{"txtKomentar", -1, 2580, 900, 6300, 315, -1},
    ControlPlacement{"Label2", 5, 120, 1320, 2400, 255, -1},
    ControlPlacement{"Combo1", -1, 2580, 1290, 2000, 315, -1},
    ControlPlacement{"Label2", 1, 120, 1710, 2400, 255, -1},
    ControlPlacement{"txtNumber", 0, 2580, 1680, 780, 315, -1},
    ControlPlacement{"lblJ", 0, 3420, 1710, 300, 255, -1},
    ControlPlacement{"Label2", 2, 4200, 1710, 900, 255, -1},
    ControlPlacement{"txtNumber", 1, 5160, 1680, 780, 315, -1},
    ControlPlacement{"lblJ", 1, 6000, 1710, 300, 255, -1},
    ControlPlacement{"Label2", 18, 120, 2070, 6000, 420, -1},
    ControlPlacement{"txtNumber", 12, 6240, 2130, 780, 315, -1},
    ControlPlacement{"Label2", 22, 120, 2610, 6000, 255, -1},
    ControlPlacement{"txtArea", -1, 6240, 2580, 780, 315, -1},
    ControlPlacement{"lblJ", 2, 7080, 2610, 900, 255, -1},
    ControlPlacement{"Label2", 3, 120, 3000, 6000, 255, -1},
    ControlPlacement{"txtNumber", 2, 6240, 2970, 780, 315, -1},
    ControlPlacement{"lblJ", 3, 7080, 3000, 900, 255, -1},
    ControlPlacement{"Label2", 12, 120, 3390, 6000, 255, -1},
    ControlPlacement{"txtNumber", 6, 6240, 3360, 780, 315, -1},
    ControlPlacement{"Label2", 13, 120, 3780, 6000, 255, -1},
    ControlPlacement{"txtNumber", 7, 6240, 3750, 780, 315, -1},
    ControlPlacement{"Label2", 20, 120, 4170, 6000, 255, -1},
    ControlPlacement{"txtNumber", 14, 6240, 4140, 780, 315, -1},
    ControlPlacement{"lblJ", 4, 7080, 4170, 900, 255, -1},
    ControlPlacement{"Label2", 19, 120, 4560, 6000, 255, -1},
    ControlPlacement{"txtNumber", 13, 6240, 4530, 780, 315, -1},
    ControlPlacement{"Label2", 26, 120, 4950, 6000, 255, -1},
    ControlPlacement{"txtNumber", 16, 6240, 4920, 780, 315, -1},
    ControlPlacement{"lblJ", 5, 7080, 4950, 900, 255, -1},
    ControlPlacement{"Label2", 64, 120, 5370, 600, 255, -1},
    ControlPlacement{"cmbTyp", -1, 780, 5340, 8100, 315, -1},
    ControlPlacement{"cmbTyp_KOD", -1, 780, 5340, 1200, 315, -1},
    ControlPlacement{"Label2", 61, 120, 5730, 5160, 420, -1},
    ControlPlacement{"txtNumber", 24, 5400, 5790, 780, 315, -1},
    ControlPlacement{"Label2", 63, 6240, 5820, 120, 255, -1},
    ControlPlacement{"txtNumber", 27, 6420, 5790, 780, 315, -1},
    ControlPlacement{"Label2", 66, 7260, 5820, 900, 255, -1},
};

}  // namespace

const vbf::FormLayout kNewOpeningLayout{"frmFilebox4_redux", 9120, 6750, kPlaces};

}  // namespace pages::openings
