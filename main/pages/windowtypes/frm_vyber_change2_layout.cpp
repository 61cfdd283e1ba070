// frm_vyber_change2_layout.cpp: the designed geometry of the quick change's type choice (twips).
#include <array>

#include "main/pages/windowtypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// An index of -1 marks a control outside a control array. chkAll is a child of Frame1, so its 120,
// 210 count from the frame's corner: it ends at 465 of the frame's 555. txtCombo1 is placed but
// hidden by the form's constructor.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 6960, 615},
    ControlPlacement{"Shape5", -1, 90, 810, 7020, 375},
    ControlPlacement{"Combo1", -1, 120, 840, 6960, 315},
    ControlPlacement{"chkExact", -1, 120, 1290, 6960, 255},
    ControlPlacement{"Frame1", -1, 120, 1620, 6960, 555},
    ControlPlacement{"chkAll", -1, 120, 210, 6720, 255},
    ControlPlacement{"txtCombo1", -1, 120, 2340, 1200, 285},
    ControlPlacement{"cmdOK", -1, 3840, 2340, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 5520, 2340, 1560, 375},
};

}  // namespace

// The lowest controls, the two buttons, end at 2340 + 375 = 2715 of the 3240.
const vbf::FormLayout kQuickChangeChoiceLayout{"frmVyberChange2", 7320, 3240, kPlaces};

}  // namespace pages
