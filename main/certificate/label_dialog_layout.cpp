// label_dialog_layout.cpp: the envelope-label dialog's table: the introduction, the building type and
// the temperatures, the recommended-variant frame and the buttons.
#include <array>

#include "main/certificate/form_layouts.h"

namespace certificate {
namespace {

using vbf::ControlPlacement;

// Holds the dialog's geometry as one row per control: its name, its index in a control array or -1
// for a single control, then left, top, width and height. Names and indexes repeat those in the
// constructor of frmSelReg2PDF. Controls inside SSFrame1 and Frame3 have positions counted from
// their frame, so moving a frame takes them along.
constexpr std::array kControls{
    ControlPlacement{"Label1", 0, 120, 120, 8400, 255},
    ControlPlacement{"Label1", 1, 120, 420, 8400, 480},
    ControlPlacement{"Label1", 2, 120, 960, 8400, 480},
    ControlPlacement{"Label1", 4, 240, 1800, 8160, 480},
    ControlPlacement{"SSFrame1", -1, 240, 2340, 8160, 660},
    ControlPlacement{"optE1", 0, 240, 280, 3600, 255},
    ControlPlacement{"optE1", 1, 4200, 280, 3600, 255},
    ControlPlacement{"Label4", 2, 240, 3150, 5160, 255},
    ControlPlacement{"txtNumber", 0, 5520, 3120, 1200, 315},
    ControlPlacement{"Label5", 2, 6780, 3150, 300, 255},
    ControlPlacement{"imgHelpTTe", -1, 7200, 3120, 375, 315},
    ControlPlacement{"Label4", 5, 240, 3570, 5160, 255},
    ControlPlacement{"txtNumber", 1, 5520, 3540, 1200, 315},
    ControlPlacement{"Label5", 5, 6780, 3570, 300, 255},
    ControlPlacement{"Label4", 6, 240, 3960, 8160, 720},
    ControlPlacement{"Frame3", -1, 240, 4800, 8160, 660},
    ControlPlacement{"Label9", -1, 120, 300, 3240, 255},
    ControlPlacement{"Text1", -1, 3420, 270, 3240, 315},
    ControlPlacement{"cmdCesta", -1, 6780, 270, 1260, 315},
    ControlPlacement{"cmdOK", -1, 5940, 5760, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 7305, 5760, 1215, 375},
};

}  // namespace

// Width and height of the window. The widest rows end at 120 + 8400 = 8520, which leaves 240 free
// at the right edge.
const vbf::FormLayout kLabelDialogLayout{"frmSelReg2PDF", 8760, 6780, kControls};

}  // namespace certificate
