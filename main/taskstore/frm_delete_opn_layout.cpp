// frm_delete_opn_layout.cpp: the lock dialog's table: seven lines of explanation, the choice and OK.
#include <array>

#include "main/taskstore/form_layouts.h"

namespace taskstore {
namespace {

using vbf::ControlPlacement;

// Each label starts 15 units below the end of the one above: 120 + 255 + 15 = 390, and after the
// taller lblText4 1200 + 480 + 15 = 1695. Moving one row means moving those below. Shape5 is
// slightly larger than cmbVolba so that its line surrounds the list.
constexpr std::array kControls{
    ControlPlacement{"lblText0", -1, 120, 120, 7440, 255},
    ControlPlacement{"lblText1", -1, 120, 390, 7440, 255},
    ControlPlacement{"lblText2", -1, 120, 660, 7440, 255},
    ControlPlacement{"lblText3", -1, 120, 930, 7440, 255},
    ControlPlacement{"lblText4", -1, 120, 1200, 7440, 480},
    ControlPlacement{"lblText5", -1, 120, 1695, 7440, 255},
    ControlPlacement{"lblText6", -1, 120, 1965, 7440, 255},
    ControlPlacement{"Shape5", -1, 105, 2313, 7470, 339},
    ControlPlacement{"cmbVolba", -1, 120, 2325, 7440, 315},
    ControlPlacement{"cmdOK", -1, 6345, 2805, 1215, 375},
};

}  // namespace

const vbf::FormLayout kDeleteLockLayout{"frmDeleteOPN", 7800, 3765, kControls};

}  // namespace taskstore
