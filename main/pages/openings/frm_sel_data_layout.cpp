// frm_sel_data_layout.cpp: the designed geometry of the data version question (twips): the panel with
// the icon, the question and the list, and the button below.
#include <array>

#include "main/pages/openings/form_layouts.h"

namespace pages::openings {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Panel3D1", -1, 120, 120, 5760, 1560, -1},
    ControlPlacement{"Shape1", -1, 210, 150, 540, 540, -1},
    ControlPlacement{"Image1", -1, 240, 180, 480, 480, -1},
    ControlPlacement{"Label1", 0, 840, 120, 4800, 660, -1},
    ControlPlacement{"Shape5", -1, 210, 810, 5460, 339, -1},
    ControlPlacement{"Combo1", -1, 240, 840, 5400, 315, -1},
    ControlPlacement{"cmdOK", -1, 3840, 1800, 2040, 375, -1},
};

}  // namespace

const vbf::FormLayout kSelDataLayout{"frmSelData", 6120, 2670, kPlaces};

}  // namespace pages::openings
