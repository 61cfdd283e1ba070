// requirements_window_layout.cpp: frmCharakt's table: the left strip with its pictures and side text,
// the tab control (the standard's requirement on tab 0; the decree's indicators and its inner tabs
// on tab 1), and the band with "Zpět" along the bottom.
#include <array>

#include "evaluation/form_layouts.h"

namespace evaluation {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"SSPanel3", 0, 120, 120, 1020, 7590},
    ControlPlacement{"Image4", 4, 255, 510, 480, 480},
    ControlPlacement{"Image4", 1, 420, 1005, 480, 480},
    ControlPlacement{"Image4", 0, 165, 1170, 480, 480},
    ControlPlacement{"Image4", 3, 420, 1350, 480, 480},
    ControlPlacement{"Image4", 2, 255, 1590, 480, 480},
    ControlPlacement{"Label16", -1, 60, 2160, 915, 2865},
    ControlPlacement{"SSTab1", -1, 1260, 120, 8955, 7575},
    ControlPlacement{"SSPanel1", 0, 720, 840, 7755, 375, 0},
    ControlPlacement{"SSPanel2", -1, 480, 1260, 7995, 5895, 0},
    ControlPlacement{"Label1", 0, 240, 240, 5835, 315},
    ControlPlacement{"Label1", 1, 240, 600, 7155, 315},
    ControlPlacement{"Label1", 2, 240, 960, 5595, 315},
    ControlPlacement{"Label1", 3, 240, 1320, 7515, 480},
    ControlPlacement{"Label1", 4, 240, 1800, 7515, 795},
    ControlPlacement{"Label1", 5, 240, 2640, 7515, 435},
    ControlPlacement{"Line1", -1, 240, 3120, 7560, 15},
    ControlPlacement{"Label1", 6, 240, 3240, 6915, 285},
    ControlPlacement{"Label1", 7, 240, 3540, 7515, 900},
    ControlPlacement{"Label1", 8, 240, 4470, 7515, 660},
    ControlPlacement{"Label1", 9, 240, 5160, 7515, 660},
    ControlPlacement{"SSPanel4", -1, 420, 660, 8115, 3375, 1},
    ControlPlacement{"Label1", 10, 360, 240, 7455, 600},
    ControlPlacement{"Label1", 12, 615, 930, 7155, 315},
    ControlPlacement{"Label1", 13, 615, 1230, 7155, 315},
    ControlPlacement{"Label1", 14, 615, 1530, 7155, 495},
    ControlPlacement{"Label1", 15, 615, 2070, 7155, 315},
    ControlPlacement{"Label1", 16, 615, 2370, 7155, 315},
    ControlPlacement{"Label1", 17, 615, 2670, 7155, 315},
    ControlPlacement{"SSTab2", -1, 450, 4050, 8115, 2955, 1},
    ControlPlacement{"Label1", 18, 420, 780, 7215, 795, 0},
    ControlPlacement{"Label1", 19, 420, 1560, 7215, 495, 0},
    ControlPlacement{"Label1", 22, 300, 525, 7695, 315, 1},
    ControlPlacement{"Label1", 23, 300, 885, 7215, 495, 1},
    ControlPlacement{"Label1", 24, 300, 1365, 7215, 495, 1},
    ControlPlacement{"Label1", 25, 300, 1845, 7215, 975, 1},
    ControlPlacement{"Label1", 26, 375, 750, 7215, 975, 2},
    ControlPlacement{"Shape1", -1, 0, 7800, 10320, 645},
    ControlPlacement{"cmdZrus", -1, 9180, 7920, 1020, 420},
};

}  // namespace

// The client area 10320 x 8445 with the borders and the tool window's caption. A reference window of
// fixed size: no dragging of its border, no minimise or maximise button.
const vbf::FormLayout kRequirementsLayout{"frmCharakt", 10440, 8910, kControls, "MS Sans Serif", 8.25,
                                          vbf::FormBorder::FixedDialog};

}  // namespace evaluation
