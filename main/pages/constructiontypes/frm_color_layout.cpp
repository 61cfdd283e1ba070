// frm_color_layout.cpp: the layer colour and note dialog: the explanation, two rows of eight swatches,
// the note, OK and Storno.
#include <array>

#include "main/pages/constructiontypes/form_layouts.h"

namespace constructiontypes {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label1", -1, 120, 120, 4800, 435},
    ControlPlacement{"Frame1", -1, 120, 660, 4800, 1080},
    ControlPlacement{"optBarva", 0, 240, 300, 450, 300},
    ControlPlacement{"optBarva", 1, 810, 300, 450, 300},
    ControlPlacement{"optBarva", 2, 1380, 300, 450, 300},
    ControlPlacement{"optBarva", 3, 1950, 300, 450, 300},
    ControlPlacement{"optBarva", 4, 2520, 300, 450, 300},
    ControlPlacement{"optBarva", 5, 3090, 300, 450, 300},
    ControlPlacement{"optBarva", 6, 3660, 300, 450, 300},
    ControlPlacement{"optBarva", 7, 4230, 300, 450, 300},
    ControlPlacement{"optBarva", 8, 240, 660, 450, 300},
    ControlPlacement{"optBarva", 9, 810, 660, 450, 300},
    ControlPlacement{"optBarva", 10, 1380, 660, 450, 300},
    ControlPlacement{"optBarva", 11, 1950, 660, 450, 300},
    ControlPlacement{"optBarva", 12, 2520, 660, 450, 300},
    ControlPlacement{"optBarva", 13, 3090, 660, 450, 300},
    ControlPlacement{"optBarva", 14, 3660, 660, 450, 300},
    ControlPlacement{"optBarva", 15, 4230, 660, 450, 300},
    ControlPlacement{"Label2", -1, 120, 1860, 4800, 255},
    ControlPlacement{"Text1", -1, 120, 2160, 4800, 315},
    ControlPlacement{"cmdOK", -1, 1680, 2640, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 3360, 2640, 1560, 375},
};

}  // namespace

const vbf::FormLayout kFrmColorLayout{"frmColor", 5160, 3480, kControls};

}  // namespace constructiontypes
