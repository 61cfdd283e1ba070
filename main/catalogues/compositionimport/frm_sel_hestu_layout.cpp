// frm_sel_hestu_layout.cpp: the designed geometry of frmSelHestu (twips): the explanation, the list,
// the preview of 15 layers and the buttons.
#include <array>

#include "main/catalogues/compositionimport/form_layouts.h"

namespace compositionimport {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 7200, 450},
    ControlPlacement{"lblList", -1, 120, 660, 7200, 255},
    ControlPlacement{"Combo1", -1, 120, 930, 7200, 315},
    ControlPlacement{"lblPreview", -1, 120, 1320, 7200, 255},
    ControlPlacement{"lblCol", 0, 240, 1620, 480, 240},
    ControlPlacement{"lblCol", 1, 780, 1620, 4200, 240},
    ControlPlacement{"lblCol", 2, 5040, 1620, 1080, 240},
    ControlPlacement{"lblCol", 3, 6180, 1620, 1080, 240},
    ControlPlacement{"lblNum", 0, 240, 1860, 480, 255},
    ControlPlacement{"lblName", 0, 780, 1860, 4200, 255},
    ControlPlacement{"lblD", 0, 5040, 1860, 1080, 255},
    ControlPlacement{"lblLa", 0, 6180, 1860, 1080, 255},
    ControlPlacement{"lblNum", 1, 240, 2115, 480, 255},
    ControlPlacement{"lblName", 1, 780, 2115, 4200, 255},
    ControlPlacement{"lblD", 1, 5040, 2115, 1080, 255},
    ControlPlacement{"lblLa", 1, 6180, 2115, 1080, 255},
    ControlPlacement{"lblNum", 2, 240, 2370, 480, 255},
    ControlPlacement{"lblName", 2, 780, 2370, 4200, 255},
    ControlPlacement{"lblD", 2, 5040, 2370, 1080, 255},
    ControlPlacement{"lblLa", 2, 6180, 2370, 1080, 255},
    ControlPlacement{"lblNum", 3, 240, 2625, 480, 255},
    ControlPlacement{"lblName", 3, 780, 2625, 4200, 255},
    ControlPlacement{"lblD", 3, 5040, 2625, 1080, 255},
    ControlPlacement{"lblLa", 3, 6180, 2625, 1080, 255},
    ControlPlacement{"lblNum", 4, 240, 2880, 480, 255},
    ControlPlacement{"lblName", 4, 780, 2880, 4200, 255},
    ControlPlacement{"lblD", 4, 5040, 2880, 1080, 255},
    ControlPlacement{"lblLa", 4, 6180, 2880, 1080, 255},
    ControlPlacement{"lblNum", 5, 240, 3135, 480, 255},
    ControlPlacement{"lblName", 5, 780, 3135, 4200, 255},
    ControlPlacement{"lblD", 5, 5040, 3135, 1080, 255},
    ControlPlacement{"lblLa", 5, 6180, 3135, 1080, 255},
    ControlPlacement{"lblNum", 6, 240, 3390, 480, 255},
    ControlPlacement{"lblName", 6, 780, 3390, 4200, 255},
    ControlPlacement{"lblD", 6, 5040, 3390, 1080, 255},
    ControlPlacement{"lblLa", 6, 6180, 3390, 1080, 255},
    ControlPlacement{"lblNum", 7, 240, 3645, 480, 255},
    ControlPlacement{"lblName", 7, 780, 3645, 4200, 255},
    ControlPlacement{"lblD", 7, 5040, 3645, 1080, 255},
    ControlPlacement{"lblLa", 7, 6180, 3645, 1080, 255},
    ControlPlacement{"lblNum", 8, 240, 3900, 480, 255},
    ControlPlacement{"lblName", 8, 780, 3900, 4200, 255},
    ControlPlacement{"lblD", 8, 5040, 3900, 1080, 255},
    ControlPlacement{"lblLa", 8, 6180, 3900, 1080, 255},
    ControlPlacement{"lblNum", 9, 240, 4155, 480, 255},
    ControlPlacement{"lblName", 9, 780, 4155, 4200, 255},
    ControlPlacement{"lblD", 9, 5040, 4155, 1080, 255},
    ControlPlacement{"lblLa", 9, 6180, 4155, 1080, 255},
    ControlPlacement{"lblNum", 10, 240, 4410, 480, 255},
    ControlPlacement{"lblName", 10, 780, 4410, 4200, 255},
    ControlPlacement{"lblD", 10, 5040, 4410, 1080, 255},
    ControlPlacement{"lblLa", 10, 6180, 4410, 1080, 255},
    ControlPlacement{"lblNum", 11, 240, 4665, 480, 255},
    ControlPlacement{"lblName", 11, 780, 4665, 4200, 255},
    ControlPlacement{"lblD", 11, 5040, 4665, 1080, 255},
    ControlPlacement{"lblLa", 11, 6180, 4665, 1080, 255},
    ControlPlacement{"lblNum", 12, 240, 4920, 480, 255},
    ControlPlacement{"lblName", 12, 780, 4920, 4200, 255},
    ControlPlacement{"lblD", 12, 5040, 4920, 1080, 255},
    ControlPlacement{"lblLa", 12, 6180, 4920, 1080, 255},
    ControlPlacement{"lblNum", 13, 240, 5175, 480, 255},
    ControlPlacement{"lblName", 13, 780, 5175, 4200, 255},
    ControlPlacement{"lblD", 13, 5040, 5175, 1080, 255},
    ControlPlacement{"lblLa", 13, 6180, 5175, 1080, 255},
    ControlPlacement{"lblNum", 14, 240, 5430, 480, 255},
    ControlPlacement{"lblName", 14, 780, 5430, 4200, 255},
    ControlPlacement{"lblD", 14, 5040, 5430, 1080, 255},
    ControlPlacement{"lblLa", 14, 6180, 5430, 1080, 255},
    ControlPlacement{"cmdOK", -1, 4020, 5820, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 5760, 5820, 1560, 375},
};

}  // namespace

const vbf::FormLayout kChooserLayout{"frmSelHestu", 7560, 6720, kPlaces};

}  // namespace compositionimport
