// calc_options_dialog_layout.cpp: the calculation options dialog's table: the protocol frame, the supplementary protocols, three tabs of switches with their notes, and the buttons.
#include <array>

#include "main/taskwindow/form_layouts.h"

namespace taskwindow {
namespace {

using vbf::ControlPlacement;

// After the name and the -1 come left, top, width and height, then the tab page counted from 0 for
// controls on SSTab1. Positions are relative to the container: chkProtokolKce at top 300 lies
// inside Frame2, which itself starts at 1740. The blocks are stacked with gaps of 120: Frame2 ends
// at 1740 + 1020 = 2760 and SSTab1 starts at 2880, ends at 5880, and the buttons follow at 6000. A
// taller block means moving everything below it.
constexpr std::array kControls{
    ControlPlacement{"Frame3D1", -1, 120, 120, 10260, 1500},
    ControlPlacement{"optZakl", -1, 240, 360, 2400, 255},
    ControlPlacement{"optPodr", -1, 240, 660, 2400, 255},
    ControlPlacement{"Note", -1, 2760, 330, 7380, 600},
    ControlPlacement{"chkGrafy", -1, 240, 1050, 9900, 300},
    ControlPlacement{"Frame2", -1, 120, 1740, 10260, 1020},
    ControlPlacement{"chkProtokolKce", -1, 240, 300, 9900, 255},
    ControlPlacement{"chkProtokolSol", -1, 240, 630, 9900, 255},
    ControlPlacement{"SSTab1", -1, 120, 2880, 10260, 3000},
    ControlPlacement{"chkUem", -1, 240, 480, 9780, 255, 0},
    ControlPlacement{"SSPanel8", -1, 240, 780, 9780, 480, 0},
    ControlPlacement{"chk5uzlu", -1, 240, 1320, 9780, 255, 0},
    ControlPlacement{"SSPanel9", -1, 240, 1620, 9780, 660, 0},
    ControlPlacement{"SSPanel4", -1, 240, 2340, 9780, 600, 0},
    ControlPlacement{"chkFreeFloat", -1, 240, 480, 9780, 255, 1},
    ControlPlacement{"SSPanel3", -1, 240, 780, 9780, 480, 1},
    ControlPlacement{"chkJmenVykony", -1, 240, 1320, 9780, 255, 1},
    ControlPlacement{"SSPanel2", -1, 240, 1620, 9780, 480, 1},
    ControlPlacement{"SSPanel10", -1, 240, 2160, 9780, 600, 1},
    ControlPlacement{"chkRefB", -1, 240, 480, 9780, 255, 2},
    ControlPlacement{"chkLimit", -1, 240, 780, 9780, 480, 2},
    ControlPlacement{"SSPanel5", -1, 240, 1320, 9780, 480, 2},
    ControlPlacement{"SSPanel7", -1, 240, 1860, 9780, 480, 2},
    ControlPlacement{"SSPanel6", -1, 240, 2400, 9780, 480, 2},
    ControlPlacement{"cmdOK", -1, 7800, 6000, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 9165, 6000, 1215, 375},
};

}  // namespace

// The name is the one the constructor gives the form. Both frames, the tabs and cmdZrusit end at
// 10380, within the width of 10620.
const vbf::FormLayout kCalcOptionsLayout{"frmTypVyp", 10620, 6960, kControls};

}  // namespace taskwindow
