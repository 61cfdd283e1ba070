// frm_erase_fav_layout.cpp: the explanation, the frame with the list and its remove button, OK and
// Storno; the hidden parallel and scratch lists and the result label out of sight.
#include <array>

#include "main/pages/favourites/form_layouts.h"

namespace favourites {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 120, 7560, 450},
    ControlPlacement{"Frame1", -1, 120, 690, 7560, 1380},
    ControlPlacement{"Combo1", -1, 120, 330, 7320, 315},
    ControlPlacement{"Shape5", 0, 90, 300, 7380, 339},
    ControlPlacement{"cmdVypocitat", -1, 120, 840, 3300, 375},
    ControlPlacement{"cmdOK", -1, 4560, 2220, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 6240, 2220, 1440, 375},
    ControlPlacement{"Combo2", -1, 120, 2250, 1200, 315},
    ControlPlacement{"cmbPomName", -1, 1380, 2250, 1200, 315},
    ControlPlacement{"cmbPomReg", -1, 2640, 2250, 1200, 315},
    ControlPlacement{"lblObjem", -1, 3960, 2250, 480, 255},
};

}  // namespace

const vbf::FormLayout kFrmEraseFavLayout{"frmEraseFav", 7920, 3120, kPlaces};
const vbf::FormLayout kFrmEraseFavMatLayout{"frmEraseFavMat", 7920, 3120, kPlaces};

}  // namespace favourites
