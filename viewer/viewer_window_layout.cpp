// viewer_window_layout.cpp: the viewer window's table: the strip with the toolbar and the two font
// boxes over the toolbar's placeholder, the tab control with one rich-text box per tab (the Resize
// handler makes both follow the window), the status bar and the cancel button, never shown (Esc).
#include <array>

#include "viewer/form_layouts.h"

namespace viewer {
namespace {

using vbf::ControlPlacement;

constexpr vbf::Twips kBoxWidth = 11640, kBoxHeight = 6190;

constexpr std::array kControls{
    ControlPlacement{"Picture1", -1, 0, 0, 11880, kTabTop},
    ControlPlacement{"Toolbar1", -1, 0, 0, 11880, 450},
    ControlPlacement{"cmbFontName", -1, 1110, 60, 2412, 315},
    ControlPlacement{"cmbFontSize", -1, 3582, 60, 732, 315},
    ControlPlacement{"SSTab1", -1, 0, kTabTop, 11880, 6740},
    ControlPlacement{"Text", 1, 120, 420, kBoxWidth, kBoxHeight, 0},
    ControlPlacement{"Text", 2, 120, 420, kBoxWidth, kBoxHeight, 1},
    ControlPlacement{"Text", 3, 120, 420, kBoxWidth, kBoxHeight, 2},
    ControlPlacement{"Text", 4, 120, 420, kBoxWidth, kBoxHeight, 3},
    ControlPlacement{"Text", 5, 120, 420, kBoxWidth, kBoxHeight, 4},
    ControlPlacement{"Text", 6, 120, 420, kBoxWidth, kBoxHeight, 5},
    ControlPlacement{"Text", 7, 120, 420, kBoxWidth, kBoxHeight, 6},
    ControlPlacement{"Text", 8, 120, 420, kBoxWidth, kBoxHeight, 7},
    ControlPlacement{"Text", 9, 120, 420, kBoxWidth, kBoxHeight, 8},
    ControlPlacement{"Text", 10, 120, 420, kBoxWidth, kBoxHeight, 9},
    ControlPlacement{"Status", -1, 0, 7235, 11880, kStatusHeight},
    ControlPlacement{"cmdZrus", -1, 10545, 60, 1215, 375},
};

}  // namespace

const vbf::FormLayout kViewerLayout{"frmVystup", 12000, 8000, kControls};

}  // namespace viewer
