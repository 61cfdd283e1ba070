// catalogue_settings_dialog_layout.cpp: frmSetKat: the order, the opening and the two folders with
// their "Změnit" buttons, the notice, OK and Storno; and its folder chooser frmDirDat3.
#include <array>

#include "main/catalogues/common/form_layouts.h"

namespace catalogues {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Frame1", -1, 120, 120, 3300, 975},
    ControlPlacement{"optSort", 0, 120, 300, 3060, 285},
    ControlPlacement{"optSort", 1, 120, 600, 3060, 285},
    ControlPlacement{"Frame3", -1, 3540, 120, 3300, 975},
    ControlPlacement{"chkOpen", -1, 120, 300, 3060, 285},
    ControlPlacement{"Frame2", -1, 120, 1200, 6720, 1680},
    ControlPlacement{"lblJmeno", -1, 120, 300, 5280, 255},
    ControlPlacement{"txtJmeno", -1, 120, 570, 5280, 315},
    ControlPlacement{"cmdProhledat", -1, 5520, 555, 1080, 345},
    ControlPlacement{"Label3", -1, 120, 990, 5280, 255},
    ControlPlacement{"txtPath", -1, 120, 1260, 5280, 315},
    ControlPlacement{"cmdProhledat2", -1, 5520, 1245, 1080, 345},
    ControlPlacement{"Label2", 0, 120, 3000, 1200, 255},
    ControlPlacement{"Label2", 1, 1320, 3000, 5520, 255},
    ControlPlacement{"cmdOK", -1, 4320, 3420, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 5625, 3420, 1215, 375},
};

// frmDirDat3: the drive list, the folder list and the buttons; the path box that carries the choice
// to the caller is not shown (its place is kept under the buttons).
constexpr std::array kChooserControls{
    ControlPlacement{"lblDisky", -1, 120, 120, 5760, 255},
    ControlPlacement{"Shape5", -1, 105, 378, 5790, 339},
    ControlPlacement{"DrvAdresar", -1, 120, 390, 5760, 315},
    ControlPlacement{"lblAdresar", -1, 120, 810, 5760, 255},
    ControlPlacement{"DirAdresar", -1, 120, 1080, 5760, 2400},
    ControlPlacement{"cmdOK", -1, 3300, 3630, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4665, 3630, 1215, 375},
    ControlPlacement{"txtAdresar", -1, 120, 3660, 2400, 315},
};

}  // namespace

const vbf::FormLayout kFrmSetKatLayout{"frmSetKat", 7080, 4320, kControls};
const vbf::FormLayout kFrmDirDat3Layout{"frmDirDat3", 6120, 4590, kChooserControls};

}  // namespace catalogues
