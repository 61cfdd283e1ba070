// qt_progress_window_layout.cpp: the progress window's table. The part below Line1 (warnings) is
// shown only when the window grows at the end of a run with warnings.
#include "calc/qt_progress_window_layout.h"

#include <array>

namespace calc {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"imgInfo", -1, 390, 480, 480, 480},
    ControlPlacement{"lblInfo", -1, 1320, 360, 5775, 300},
    ControlPlacement{"ProgressBar1", -1, 1320, 720, 5775, 195},
    ControlPlacement{"lblHeader", -1, 390, 1230, 6705, 300},
    ControlPlacement{"ProgressBar", -1, 390, 1575, 6705, 270},
    ControlPlacement{"Label4", -1, 390, 1950, 6705, 345},
    ControlPlacement{"Label1", -1, 390, 2565, 6705, 330},
    ControlPlacement{"btnStorno", -1, 3015, 2985, 1470, 390},
    ControlPlacement{"Line1", -1, 390, 3690, 6705, 105},
    ControlPlacement{"Label2", -1, 810, 3885, 5865, 390},
    ControlPlacement{"Line2", -1, 390, 4815, 6705, 105},
    ControlPlacement{"imgWarning", -1, 390, 5010, 240, 240},
    ControlPlacement{"Label3", -1, 720, 5010, 6375, 300},
    ControlPlacement{"Memo1", -1, 390, 5400, 6705, 1815},
};

}  // namespace

const vbf::FormLayout kProgressWindowLayout{"frmVypocet", 7575, 5205, kControls};

}  // namespace calc
