// frm_info_chart_layout.cpp: the progress window's table. The hidden drawing surface lies inside the
// window: a chart writer gives it its own scale, its place on screen does not matter.
#include <array>

#include "main/dialogs/form_layouts.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label1", -1, 240, 200, 5400, 300},
    ControlPlacement{"Label2", -1, 240, 560, 5400, 255},
    ControlPlacement{"ProgressBar1", -1, 240, 900, 5400, 255},
    ControlPlacement{"ProgressBar2", -1, 240, 1230, 5400, 180},
    ControlPlacement{"cmdStorno", -1, 4425, 1590, 1215, 375},
    ControlPlacement{"pctOutput", -1, 240, 1590, 1000, 300},
};

}  // namespace

const vbf::FormLayout kInfoChartLayout{"frmInfoChart", 5880, 2460, kControls};

}  // namespace dialogs
