// frm_dir_dat_layout.cpp: the data and work directory dialog's table: one tab per directory, each with its explanation, the path, the drive and the folder list.
#include <array>

#include "main/dialogs/form_layouts.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

// The columns are control name, array index (-1 for a single control), left, top, width, height
// and the tab page, which is left out for controls outside the pages. Names and indexes must match
// those the frmDirDat constructor gives its controls. The frame Shape5 surrounds its drive list by
// a small margin: on tab 0 it starts at 225, 2328 and the list at 240, 2340, so 15 to the side and
// 12 above. Moving a list means moving its frame too.
constexpr std::array kControls{
    ControlPlacement{"SSTab1", -1, 120, 120, 6960, 6600},
    ControlPlacement{"Label1", -1, 240, 480, 6480, 255, 0},
    ControlPlacement{"Label2", -1, 240, 780, 6480, 480, 0},
    ControlPlacement{"Shape5", 0, 225, 2328, 6510, 339, 0},  // the frame of the drive list
    ControlPlacement{"lblAdresar", 0, 240, 1380, 6480, 255, 0},
    ControlPlacement{"txtAdresar", 0, 240, 1650, 6480, 315, 0},
    ControlPlacement{"lblDisky", 0, 240, 2070, 6480, 255, 0},
    ControlPlacement{"DrvAdresar", 0, 240, 2340, 6480, 315, 0},
    ControlPlacement{"lblVyberAdresar", 0, 240, 2760, 6480, 255, 0},
    ControlPlacement{"DirAdresar", 0, 240, 3030, 6480, 2700, 0},
    ControlPlacement{"cmdNovyAdr", 0, 240, 5880, 1500, 375, 0},
    ControlPlacement{"Label6", -1, 240, 480, 6480, 480, 1},
    ControlPlacement{"Label7", -1, 240, 1020, 6480, 720, 1},
    ControlPlacement{"chkPracAdr", -1, 240, 1800, 6480, 255, 1},
    ControlPlacement{"Shape5", 1, 225, 3108, 6510, 339, 1},
    ControlPlacement{"lblAdresar", 1, 240, 2160, 6480, 255, 1},
    ControlPlacement{"txtAdresar", 1, 240, 2430, 6480, 315, 1},
    ControlPlacement{"lblDisky", 1, 240, 2850, 6480, 255, 1},
    ControlPlacement{"DrvAdresar", 1, 240, 3120, 6480, 315, 1},
    ControlPlacement{"lblVyberAdresar", 1, 240, 3540, 6480, 255, 1},
    ControlPlacement{"DirAdresar", 1, 240, 3810, 6480, 2280, 1},
    ControlPlacement{"cmdNovyAdr", 1, 240, 6150, 1500, 375, 1},
    ControlPlacement{"cmdOK", -1, 4620, 6840, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 5865, 6840, 1215, 375},
};

}  // namespace

// External linkage lets the form's constructor apply the table.
const vbf::FormLayout kDirDatLayout{"frmDirDat", 7320, 7800, kControls};

}  // namespace dialogs
