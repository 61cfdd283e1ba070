// start_dialog_layout.cpp: the start dialog's table. Tab 0 new task, tab 1 tasks of a directory,
// tab 2 recent tasks; the dialog's Resize keeps the tabs, lists and buttons on its edges.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"SSTab1", -1, 90, 120, 9182, 5635},
    // Tab 0: a new task.
    ControlPlacement{"Label4", -1, 120, 480, 8800, 255, 0},
    ControlPlacement{"txtJmeno", -1, 120, 780, 7832, 315, 0},
    ControlPlacement{"Label3", -1, 120, 1155, 8800, 480, 0},
    ControlPlacement{"Label6", -1, 120, 1770, 2900, 255, 0},
    ControlPlacement{"txtZony", -1, 3060, 1740, 900, 315, 0},
    ControlPlacement{"Label2", -1, 120, 2280, 8800, 255, 0},
    ControlPlacement{"lblDirDat", -1, 120, 2550, 8800, 255, 0},
    ControlPlacement{"chkZalozitAdresar", -1, 120, 2880, 8800, 480, 0},
    ControlPlacement{"cmdChange", -1, 120, 3480, 4300, 375, 0},
    ControlPlacement{"cmdDirDat", -1, 4560, 3480, 4300, 375, 0},
    ControlPlacement{"cmdKalorin", -1, 120, 4080, 4300, 375, 0},
    ControlPlacement{"cmdZorodor", -1, 4560, 4080, 4300, 375, 0},
    // Tab 1: the tasks of a directory.
    ControlPlacement{"Label1", -1, 120, 450, 1000, 255, 1},
    ControlPlacement{"Dir1", -1, 1200, 420, 5726, 1212, 1},
    ControlPlacement{"Drive1", -1, 7010, 420, 2000, 315, 1},
    ControlPlacement{"File1", -1, 7010, 800, 2000, 315, 1},
    ControlPlacement{"lstView2", -1, 96, 1716, 8990, 3269, 1},
    ControlPlacement{"cmdDelete", -1, 96, 5135, 1935, 375, 1},
    ControlPlacement{"cmdRename", -1, 2151, 5135, 1935, 375, 1},
    // Tab 2: the recent tasks.
    ControlPlacement{"lstView", -1, 96, 420, 7430, 5155, 2},
    ControlPlacement{"chkShow", -1, 7726, 420, 1360, 700, 2},
    // Below the tabs.
    ControlPlacement{"chkPristeNe", -1, 120, 5961, 5000, 255},
    ControlPlacement{"cmdOpen", -1, 5423, 6415, 1935, 375},
    ControlPlacement{"cmdZrusit", -1, 7538, 6415, 1935, 375},
};

}  // namespace

const vbf::FormLayout kStartDialogLayout{"frmFirst", 9600, 8100, kControls};

}  // namespace shell
