// path_to_tbc_layout.cpp: the thermal-bridge catalogue path dialog's table: what the outside program
// is, the path with its browse button, the note on the hand-over, OK and Storno.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label1", -1, 120, 120, 6240, 450},
    ControlPlacement{"lblJmeno", -1, 120, 720, 6240, 255},
    ControlPlacement{"txtJmeno", -1, 120, 1020, 4800, 315},
    ControlPlacement{"cmdProhledat", -1, 5040, 990, 1320, 375},
    ControlPlacement{"Label2", -1, 120, 1500, 6240, 450},
    ControlPlacement{"cmdOK", -1, 3660, 2100, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 5040, 2100, 1320, 375},
};

}  // namespace

const vbf::FormLayout kPathToTbcLayout{"frmPathToTBC", 6600, 3000, kControls};

}  // namespace shell
