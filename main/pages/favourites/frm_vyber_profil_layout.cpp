// frm_vyber_profil_layout.cpp: the prompt and the name list across the top, the four parameter lists
// in a column on the right with their captions to the left, the hint, OK and Storno at the bottom right.
#include <array>

#include "main/pages/favourites/form_layouts.h"

namespace favourites {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 165, 120, 6660, 255},
    ControlPlacement{"Combo1", -1, 165, 420, 6660, 315},
    ControlPlacement{"Shape5", 0, 135, 390, 6720, 339},
    ControlPlacement{"Label2", 6, 165, 930, 6660, 255},
    ControlPlacement{"Label2", 0, 165, 1290, 4350, 420},
    ControlPlacement{"Combo2", -1, 4615, 1290, 2210, 315},
    ControlPlacement{"Shape5", 1, 4585, 1260, 2270, 339},
    ControlPlacement{"Label2", 1, 165, 1770, 4350, 255},
    ControlPlacement{"Combo3", -1, 4615, 1740, 2210, 315},
    ControlPlacement{"Shape5", 2, 4585, 1710, 2270, 339},
    ControlPlacement{"Label2", 2, 165, 2190, 4350, 420},
    ControlPlacement{"Combo4", -1, 4615, 2190, 2210, 315},
    ControlPlacement{"Shape5", 3, 4585, 2160, 2270, 339},
    ControlPlacement{"Label2", 3, 165, 2670, 4350, 255},
    ControlPlacement{"Combo5", -1, 4615, 2640, 2210, 315},
    ControlPlacement{"Shape5", 4, 4585, 2610, 2270, 339},
    ControlPlacement{"Label2", 7, 165, 3330, 6660, 420},
    ControlPlacement{"cmdOK", -1, 4080, 4110, 1335, 444},
    ControlPlacement{"cmdNavrat", -1, 5490, 4110, 1335, 444},
};

}  // namespace

// A fixed dialog: its lists and buttons have one place, so the user does not drag its border. Inside
// it is 6990 x 4740 twips (the outer size adds the borders and the caption).
const vbf::FormLayout kFrmVyberProfilLayout{"frmVyberProfil", 7110, 5205, kPlaces, "MS Sans Serif", 8.25,
                                            vbf::FormBorder::FixedDialog};

}  // namespace favourites
