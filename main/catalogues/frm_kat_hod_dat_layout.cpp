// frm_kat_hod_dat_layout.cpp: the designed geometry of frmKatHodDat (twips): the set tree in its tab
// frame with the count beneath it on the left, the name box on the right, the buttons at the bottom.
#include <array>

#include "main/catalogues/form_layouts.h"

namespace catalogues {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"SSTab2", -1, 120, 120, 3840, 6600},
    ControlPlacement{"TreeView1", -1, 120, 480, 3600, 5520, 0},
    ControlPlacement{"SSPanel3", -1, 120, 6090, 3600, 375, 0},
    ControlPlacement{"Label23", -1, 4080, 150, 3600, 255},
    ControlPlacement{"txtNazev", -1, 4080, 450, 3600, 315},
    ControlPlacement{"txtLambda", -1, 4080, 900, 255, 255},
    ControlPlacement{"optPouzit", -1, 4440, 900, 255, 255},
    ControlPlacement{"cmdPridat", -1, 120, 6900, 1800, 375},
    ControlPlacement{"cmdVymazat", -1, 2040, 6900, 1800, 375},
    ControlPlacement{"cmdPouzit", -1, 4080, 6900, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 5760, 6900, 1920, 375},
};

}  // namespace

const vbf::FormLayout kHourlyClimateCatalogueLayout{"frmKatHodDat", 7920, 7860, kPlaces};

}  // namespace catalogues
