// frm_color_layout.cpp: the layer colour and note dialog: the explanation, two rows of eight swatches,
// the note, OK and Storno. The dialog is as wide as its title needs, so that the title bar shows it
// whole; the swatches stand centred in their frame.
#include <array>

#include "main/pages/constructiontypes/form_layouts.h"

namespace constructiontypes {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label1", -1, 120, 120, 5640, 435},
    ControlPlacement{"Frame1", -1, 120, 660, 5640, 1080},
    ControlPlacement{"optBarva", 0, 660, 300, 450, 300},
    ControlPlacement{"optBarva", 1, 1230, 300, 450, 300},
    ControlPlacement{"optBarva", 2, 1800, 300, 450, 300},
    ControlPlacement{"optBarva", 3, 2370, 300, 450, 300},
    ControlPlacement{"optBarva", 4, 2940, 300, 450, 300},
    ControlPlacement{"optBarva", 5, 3510, 300, 450, 300},
    ControlPlacement{"optBarva", 6, 4080, 300, 450, 300},
    ControlPlacement{"optBarva", 7, 4650, 300, 450, 300},
    ControlPlacement{"optBarva", 8, 660, 660, 450, 300},
    ControlPlacement{"optBarva", 9, 1230, 660, 450, 300},
    ControlPlacement{"optBarva", 10, 1800, 660, 450, 300},
    ControlPlacement{"optBarva", 11, 2370, 660, 450, 300},
    ControlPlacement{"optBarva", 12, 2940, 660, 450, 300},
    ControlPlacement{"optBarva", 13, 3510, 660, 450, 300},
    ControlPlacement{"optBarva", 14, 4080, 660, 450, 300},
    ControlPlacement{"optBarva", 15, 4650, 660, 450, 300},
    ControlPlacement{"Label2", -1, 120, 1860, 5640, 255},
    ControlPlacement{"Text1", -1, 120, 2160, 5640, 315},
    ControlPlacement{"cmdOK", -1, 2520, 2640, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 4200, 2640, 1560, 375},
};

}  // namespace

const vbf::FormLayout kFrmColorLayout{"frmColor", 6000, 3480, kControls};

}  // namespace constructiontypes
