// frm_calc_fv_layout.cpp: the designed geometry of the efficiency calculator (twips): the introduction,
// the panel frame (type, coefficient, hint), the ventilation frame, the note, the result and buttons.
#include <array>

#include "main/pages/pv/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 6, 120, 120, 8400, 420},
    ControlPlacement{"Frame1", -1, 120, 660, 8400, 1980},
    ControlPlacement{"Label1", 2, 240, 960, 8160, 255},
    ControlPlacement{"Shape5", -1, 225, 1248, 8190, 339},
    ControlPlacement{"cmbTyp", -1, 240, 1260, 8160, 315},
    ControlPlacement{"Label1", 0, 240, 1710, 5400, 255},
    ControlPlacement{"txtNumber", -1, 5700, 1680, 780, 315},
    ControlPlacement{"Label2", 1, 6540, 1710, 600, 255},
    ControlPlacement{"Label1", 7, 240, 2100, 8160, 420},
    ControlPlacement{"Frame2", -1, 120, 2760, 8400, 1320},
    ControlPlacement{"optVetrani", 0, 240, 3060, 8160, 255},
    ControlPlacement{"optVetrani", 1, 240, 3390, 8160, 255},
    ControlPlacement{"optVetrani", 2, 240, 3720, 8160, 255},
    ControlPlacement{"Label1", 4, 120, 4200, 8400, 420},
    ControlPlacement{"Label1", 3, 120, 4740, 6000, 255},
    ControlPlacement{"lblObjem", -1, 6180, 4740, 900, 255},
    ControlPlacement{"Label2", 0, 7140, 4740, 300, 255},
    ControlPlacement{"cmdVypocitat", -1, 120, 5160, 2400, 375},
    ControlPlacement{"cmdOK", -1, 4560, 5160, 1900, 375},
    ControlPlacement{"cmdZrusit", -1, 6620, 5160, 1900, 375},
};

}  // namespace

const vbf::FormLayout kCalcFvLayout{"frmCalcFV", 8760, 6120, kPlaces};

}  // namespace pages
