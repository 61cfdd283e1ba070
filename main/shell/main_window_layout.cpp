// main_window_layout.cpp: the main window's table: the strip with the toolbar and the date at the
// top, the status bar at the bottom; the frame's Resize keeps the strip across the window.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Picture1", -1, 0, 0, 12000, 420},
    ControlPlacement{"Toolbar1", -1, 0, 0, 8940, 420},
    ControlPlacement{"lblTime", -1, 8280, 90, 3600, 255},
    ControlPlacement{"Status", -1, 0, 7200, 12000, 315},
};

}  // namespace

const vbf::FormLayout kMainWindowLayout{"MDIKalorin", 12000, 8000, kControls};

}  // namespace shell
