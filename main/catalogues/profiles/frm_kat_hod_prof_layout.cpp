// frm_kat_hod_prof_layout.cpp: the designed geometry of frmKatHodProf (twips): the two trees on the
// left, the shown profile on the right, the commands along the bottom.
#include <array>

#include "main/catalogues/profiles/form_layouts.h"

namespace profiles {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"SSTab2", -1, 120, 105, 3735, 7515},
    ControlPlacement{"TreeView1", 0, 120, 420, 3495, 6555, 0},
    ControlPlacement{"SSPanel3", 0, 120, 7080, 3495, 255, 0},
    ControlPlacement{"TreeView1", 1, 120, 420, 3495, 6555, 1},
    ControlPlacement{"SSPanel3", 1, 120, 7080, 3495, 255, 1},
    ControlPlacement{"Label23", 0, 4020, 270, 1600, 255},
    ControlPlacement{"txtNazev", -1, 5685, 240, 8250, 315},
    ControlPlacement{"Label23", 1, 4020, 720, 3000, 255},
    ControlPlacement{"Text1", -1, 4020, 990, 9915, 1200},
    ControlPlacement{"Label23", 2, 4020, 2340, 2600, 255},
    ControlPlacement{"lblDatum", -1, 6700, 2340, 3000, 255},
    ControlPlacement{"lblSouhrn", -1, 4020, 2790, 9915, 1400},
    ControlPlacement{"cmdPridat", -1, 120, 7980, 1845, 660},
    ControlPlacement{"cmdVymazat", -1, 2100, 7980, 1785, 660},
    ControlPlacement{"cmdPouzit", -1, 9660, 7980, 2085, 660},
    ControlPlacement{"cmdNavrat", -1, 11880, 7980, 2085, 660},
};

}  // namespace

const vbf::FormLayout kProfileCatalogueLayout{"frmKatHodProf", 14235, 9240, kPlaces};

}  // namespace profiles
