// start_dialog_layout.cpp: the start dialog's table. Tab 0 new task, tab 1 tasks of a directory,
// tab 2 recent tasks; the dialog's Resize keeps the tabs, lists and buttons on its edges.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Image1", 0, 90, 90, 9182, 525},
    ControlPlacement{"Label5", 1, 5556, 180, 3900, 315},
    ControlPlacement{"SSTab1", -1, 90, 675, 9182, 6700},
    // Tab 0: a new task.
    ControlPlacement{"Label4", -1, 120, 480, 8800, 255, 0},
    ControlPlacement{"txtJmeno", -1, 120, 780, 7832, 315, 0},
    ControlPlacement{"Label3", -1, 120, 1155, 7832, 480, 0},
    ControlPlacement{"Label6", -1, 2462, 1770, 4500, 255, 0},
    ControlPlacement{"txtZony", -1, 7052, 1740, 900, 315, 0},
    ControlPlacement{"Label5", 2, 1487, 2160, 6465, 255, 0},
    ControlPlacement{"Label5", 0, 1487, 2430, 6465, 1170, 0},
    ControlPlacement{"Label2", -1, 120, 3700, 7832, 255, 0},
    ControlPlacement{"lblDirDat", -1, 120, 3960, 7832, 255, 0},
    ControlPlacement{"chkZalozitAdresar", -1, 120, 4260, 7832, 480, 0},
    ControlPlacement{"cmdChange", -1, 3652, 4860, 4300, 375, 0},
    ControlPlacement{"cmdDirDat", -1, 3652, 5280, 4300, 375, 0},
    ControlPlacement{"cmdKalorin", -1, 3652, 5760, 4300, 375, 0},
    ControlPlacement{"cmdZorodor", -1, 3652, 6180, 4300, 375, 0},
    ControlPlacement{"Image2", 0, 2932, 5990, 240, 240, 0},
    ControlPlacement{"Image2", 1, 1007, 2160, 240, 240, 0},
    // Tab 1: the tasks of a directory.
    ControlPlacement{"Label1", -1, 120, 450, 1000, 255, 1},
    ControlPlacement{"Dir1", -1, 1200, 420, 5726, 1531, 1},
    ControlPlacement{"Shape2", -1, 6990, 400, 2040, 355, 1},
    ControlPlacement{"Drive1", -1, 7010, 420, 2000, 315, 1},
    ControlPlacement{"Toolbar1", -1, 7574, 1531, 1600, 390, 1},
    ControlPlacement{"File1", -1, 7010, 800, 2000, 315, 1},
    ControlPlacement{"lstView2", -1, 96, 2035, 8990, 4015, 1},
    ControlPlacement{"cmdDelete", -1, 96, 6200, 1935, 375, 1},
    ControlPlacement{"cmdRename", -1, 2151, 6200, 1935, 375, 1},
    // Tab 2: the recent tasks.
    ControlPlacement{"lstView", -1, 96, 420, 7430, 6220, 2},
    ControlPlacement{"chkShow", -1, 7726, 420, 1360, 700, 2},
    // Below the tabs.
    ControlPlacement{"chkPristeNe", -1, 120, 7581, 5000, 255},
    ControlPlacement{"Shape1", -1, 0, 7915, 9480, 15},
    ControlPlacement{"cmdOpen", -1, 5303, 8035, 1935, 375},
    ControlPlacement{"cmdZrusit", -1, 7418, 8035, 1935, 375},
};

}  // namespace

const vbf::FormLayout kStartDialogLayout{"frmFirst", 9600, 9165, kControls};

}  // namespace shell
