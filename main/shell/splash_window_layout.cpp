// splash_window_layout.cpp: the splash window's table: the picture, title, version, status line and the progress track.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Panel3D1", -1, 0, 0, 6555, 3090},
    ControlPlacement{"Image1", -1, 120, 120, 2400, 2400},
    ControlPlacement{"Label6", -1, 2700, 480, 3720, 600},
    ControlPlacement{"Label3", -1, 2700, 1140, 3720, 300},
    ControlPlacement{"Label5", -1, 2700, 2460, 3720, 300},
    ControlPlacement{"Shape1", -1, 2700, 2820, 2655, 180},
    ControlPlacement{"Shape2", -1, 2700, 2820, 300, 180},
};

}  // namespace

const vbf::FormLayout kSplashWindowLayout{"frmUvod", 6675, 3555, kControls};

}  // namespace shell
