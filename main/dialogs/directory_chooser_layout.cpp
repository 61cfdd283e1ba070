// directory_chooser_layout.cpp: the directory choosers' table (frmDirDat2 and frmDirDat5 share it):
// the path, the drive, the folder list and the buttons.
#include <array>

#include "main/dialogs/form_layouts.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"lblAdresar", -1, 120, 120, 5760, 255},
    ControlPlacement{"txtAdresar", -1, 120, 390, 5760, 315},
    ControlPlacement{"lblDisky", -1, 120, 810, 5760, 255},
    ControlPlacement{"Shape5", -1, 105, 1068, 5790, 339},  // the frame of the drive list
    ControlPlacement{"DrvAdresar", -1, 120, 1080, 5760, 315},
    ControlPlacement{"lblVyberAdresar", -1, 120, 1500, 5760, 255},
    ControlPlacement{"DirAdresar", -1, 120, 1770, 5760, 2400},
    ControlPlacement{"cmdNovyAdr", -1, 120, 4320, 1500, 375},
    ControlPlacement{"cmdOK", -1, 3300, 4320, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4665, 4320, 1215, 375},
};

}  // namespace

// No form name: every chooser window takes it.
const vbf::FormLayout kDirectoryChooserLayout{"", 6120, 5280, kControls};

}  // namespace dialogs
