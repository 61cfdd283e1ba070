// frm_o_aplikaci_layout.cpp: the about box's table.
#include <array>

#include "main/dialogs/form_layouts.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

// Labels and button share the right edge 5160 (240 + 4920 and 3945 + 1215); Label3 ends at 2010,
// above the button's top at 2160.
constexpr std::array kControls{
    ControlPlacement{"Label1", -1, 240, 240, 4920, 420},
    ControlPlacement{"Label4", -1, 240, 720, 4920, 255},
    ControlPlacement{"Label5", -1, 240, 1140, 4920, 255},
    ControlPlacement{"Label3", -1, 240, 1410, 4920, 600},
    ControlPlacement{"btnKonec", -1, 3945, 2160, 1215, 375},
};

}  // namespace

// The name equals the one frmO_aplikaci passes to its base.
const vbf::FormLayout kAboutLayout{"frmO_aplikaci", 5520, 3120, kControls};

}  // namespace dialogs
