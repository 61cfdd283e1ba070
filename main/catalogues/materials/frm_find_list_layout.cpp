// frm_find_list_layout.cpp: the search result list: the count and the prompt above the names, the
// conductivities and the diffusion factors side by side, OK and Storno below.
#include <array>

#include "main/catalogues/materials/form_layouts.h"

namespace materials {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label1", 0, 120, 120, 7560, 255},
    ControlPlacement{"Label1", 1, 120, 435, 7560, 255},
    ControlPlacement{"Combo1", -1, 120, 780, 7560, 315},
    ControlPlacement{"Shape5", 0, 90, 750, 7620, 339},
    ControlPlacement{"Label1", 2, 120, 1260, 2880, 255},
    ControlPlacement{"cmbLambda", -1, 3120, 1230, 1560, 315},
    ControlPlacement{"Shape5", 1, 3090, 1200, 1620, 339},
    ControlPlacement{"Label1", 3, 4800, 1260, 960, 255},
    ControlPlacement{"Label1", 4, 120, 1680, 2880, 255},
    ControlPlacement{"cmbMi", -1, 3120, 1650, 1560, 315},
    ControlPlacement{"Shape5", 2, 3090, 1620, 1620, 339},
    ControlPlacement{"cmdOK", -1, 5160, 2160, 1215, 375},
    ControlPlacement{"cmdNavrat", -1, 6465, 2160, 1215, 375},
};

}  // namespace

const vbf::FormLayout kFrmFindListLayout{"frmFindList", 7920, 3060, kControls};

}  // namespace materials
