// reference_protocol_dialog_layout.cpp: the reference-building dialog's table: the introduction, the two
// temperatures with what the interior one means, the building type and the buttons. The dialog is as wide
// as its long title needs, so that the title bar shows it whole.
#include <array>

#include "main/taskwindow/form_layouts.h"

namespace taskwindow {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"lblIntro", -1, 120, 120, 7440, 720},
    ControlPlacement{"lblTe", -1, 120, 990, 4200, 255},
    ControlPlacement{"txtNumber", 0, 4440, 960, 1200, 315},
    ControlPlacement{"imgHelpTTe", -1, 5760, 960, 375, 315},
    ControlPlacement{"lblTim", -1, 120, 1410, 4200, 480},
    ControlPlacement{"txtNumber", 1, 4440, 1410, 1200, 315},
    ControlPlacement{"lblTimNote", -1, 120, 1980, 7440, 960},
    ControlPlacement{"fraTyp", -1, 120, 3030, 7440, 990},
    ControlPlacement{"optE1", 0, 240, 300, 4000, 255},
    ControlPlacement{"optE1", 1, 240, 630, 4000, 255},
    ControlPlacement{"cmdOK", -1, 4980, 4200, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 6345, 4200, 1215, 375},
};

}  // namespace

const vbf::FormLayout kReferenceDialogLayout{"frmSelRef", 7800, 5160, kControls};

}  // namespace taskwindow
