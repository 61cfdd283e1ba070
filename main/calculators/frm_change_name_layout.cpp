// frm_change_name_layout.cpp: the designed geometry of frmChangeName (twips).
#include <array>

#include "main/calculators/form_layouts.h"

namespace calculators {
namespace {

using vbf::ControlPlacement;

// Index -1 marks single controls. The buttons end at 5400 + 1320 = 6720, flush with the right edge
// of the label and the field at 120 + 6600, with 120 between them.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 6600, 495},
    ControlPlacement{"Text1", -1, 120, 690, 6600, 315},
    ControlPlacement{"cmdOK", -1, 3960, 1170, 1320, 375},
    ControlPlacement{"cmdNavrat", -1, 5400, 1170, 1320, 375},
};

}  // namespace

const vbf::FormLayout kChangeNameLayout{"frmChangeName", 7000, 2160, kPlaces};

}  // namespace calculators
