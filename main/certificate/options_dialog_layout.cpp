// options_dialog_layout.cpp: the certificate options dialog's table: the introduction, the photograph,
// the recommended variant, the registration number, the signatures on two tabs, the switches and the
// buttons.
#include <array>

#include "main/certificate/form_layouts.h"

namespace certificate {
namespace {

using vbf::ControlPlacement;

// Each row gives a control's name, its index, then left, top, width and height. Index -1 marks a
// control that is not part of an array, while Label9, Text4 and the like carry their element
// number. Positions count from the enclosing frame or tab, so tops start again inside each: Label9
// 0 at 300 lies in Frame2, whose own top is 1020. The two signature sets share the same
// coordinates because they sit on different tabs. Frames are 120 apart, so a taller one shifts
// those below: Frame2 ends at 1020 + 1500 = 2520 and Frame3 starts at 2640.
constexpr std::array kControls{
    ControlPlacement{"Label1", 0, 120, 120, 8400, 255},
    ControlPlacement{"Label1", 2, 120, 420, 8400, 480},
    ControlPlacement{"Frame2", -1, 120, 1020, 8400, 1500},
    ControlPlacement{"Label9", 0, 120, 300, 5400, 255},
    ControlPlacement{"Text2", -1, 120, 600, 5400, 315},
    ControlPlacement{"cmdFind", -1, 120, 1020, 1260, 315},
    ControlPlacement{"Picture1", -1, 6600, 240, 1680, 1140},
    ControlPlacement{"Frame3", -1, 120, 2640, 8400, 1140},
    ControlPlacement{"Label9", 2, 120, 300, 3240, 255},
    ControlPlacement{"Text1", -1, 3420, 270, 3600, 315},
    ControlPlacement{"cmdCesta", -1, 7080, 270, 1200, 315},
    ControlPlacement{"cmdDoporuceni", -1, 120, 690, 8160, 375},
    ControlPlacement{"Frame4", -1, 120, 3900, 8400, 660},
    ControlPlacement{"Label9", 1, 120, 300, 4200, 255},
    ControlPlacement{"Text3", -1, 4380, 270, 3900, 315},
    ControlPlacement{"Frame5", -1, 120, 4680, 8400, 1860},
    ControlPlacement{"SSTab1", -1, 120, 270, 8160, 1470},
    ControlPlacement{"Label9", 3, 120, 420, 5400, 255},
    ControlPlacement{"Text4", 0, 120, 720, 5400, 315},
    ControlPlacement{"cmdPodpis", 0, 120, 1080, 1260, 315},
    ControlPlacement{"Picture2", 0, 6300, 390, 1740, 990},
    ControlPlacement{"Label9", 4, 120, 420, 5400, 255},
    ControlPlacement{"Text4", 1, 120, 720, 5400, 315},
    ControlPlacement{"cmdPodpis", 1, 120, 1080, 1260, 315},
    ControlPlacement{"Picture2", 1, 6300, 390, 1740, 990},
    ControlPlacement{"Frame6", -1, 120, 6660, 8400, 900},
    ControlPlacement{"chkLock", -1, 120, 270, 8160, 255},
    ControlPlacement{"chkNoGrey", -1, 120, 570, 8160, 255},
    ControlPlacement{"Check1", -1, 120, 7740, 255, 255},
    ControlPlacement{"cmdOK", -1, 5940, 7740, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 7305, 7740, 1215, 375},
};

}  // namespace

// The name has to match the form class it lays out. The frames and cmdZrus both end at 8520 (120 +
// 8400 and 7305 + 1215), inside the width of 8760.
const vbf::FormLayout kOptionsDialogLayout{"frmSelRegPDF", 8760, 8640, kControls};

}  // namespace certificate
