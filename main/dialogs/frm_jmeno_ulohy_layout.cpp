// frm_jmeno_ulohy_layout.cpp: the new-task dialog's table: tab 0 the name and imports, tab 1
// the task's folder; OK and Storno below.
#include <array>

#include "main/dialogs/form_layouts.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"SSTab1", -1, 120, 120, 9120, 4560},
    ControlPlacement{"Label1", -1, 240, 480, 8640, 255, 0},
    ControlPlacement{"txtJmeno", -1, 240, 780, 8640, 315, 0},
    ControlPlacement{"Label3", -1, 240, 1170, 8640, 480, 0},
    ControlPlacement{"chkZalozitAdresar", -1, 240, 1800, 8640, 480, 0},
    ControlPlacement{"cmdKalorin", -1, 240, 2520, 4260, 375, 0},
    ControlPlacement{"cmdZorodor", -1, 4620, 2520, 4260, 375, 0},
    ControlPlacement{"Label2", -1, 240, 480, 8640, 255, 1},
    ControlPlacement{"lblDirDat", -1, 240, 780, 8640, 480, 1},
    ControlPlacement{"cmdChange", -1, 240, 1380, 4260, 375, 1},
    ControlPlacement{"cmdOK", -1, 6645, 4800, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 8025, 4800, 1215, 375},
};

}  // namespace

const vbf::FormLayout kNewTaskLayout{"frmJmenoUlohy", 9480, 5760, kControls};

}  // namespace dialogs
