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
    ControlPlacement{"lblCol", 0, 240, 1500, 480, 240},
    ControlPlacement{"lblCol", 1, 780, 1500, 4200, 240},
    ControlPlacement{"lblCol", 2, 5040, 1500, 1080, 240},
    ControlPlacement{"lblCol", 3, 6180, 1500, 1080, 240},
    ControlPlacement{"lblNum", 0, 240, 1740, 480, 255},
    ControlPlacement{"lblName", 0, 780, 1740, 4200, 255},
    ControlPlacement{"lblD", 0, 5040, 1740, 1080, 255},
    ControlPlacement{"lblLa", 0, 6180, 1740, 1080, 255},
    ControlPlacement{"lblNum", 1, 240, 1995, 480, 255},
    ControlPlacement{"lblName", 1, 780, 1995, 4200, 255},
    ControlPlacement{"lblD", 1, 5040, 1995, 1080, 255},
    ControlPlacement{"lblLa", 1, 6180, 1995, 1080, 255},
    ControlPlacement{"lblNum", 2, 240, 2250, 480, 255},
    ControlPlacement{"lblName", 2, 780, 2250, 4200, 255},
    ControlPlacement{"lblD", 2, 5040, 2250, 1080, 255},
    ControlPlacement{"lblLa", 2, 6180, 2250, 1080, 255},
    ControlPlacement{"lblNum", 3, 240, 2505, 480, 255},
    ControlPlacement{"lblName", 3, 780, 2505, 4200, 255},
    ControlPlacement{"lblD", 3, 5040, 2505, 1080, 255},
    ControlPlacement{"lblLa", 3, 6180, 2505, 1080, 255},
    ControlPlacement{"lblNum", 4, 240, 2760, 480, 255},
    ControlPlacement{"lblName", 4, 780, 2760, 4200, 255},
    ControlPlacement{"lblD", 4, 5040, 2760, 1080, 255},
    ControlPlacement{"lblLa", 4, 6180, 2760, 1080, 255},
    ControlPlacement{"lblNum", 5, 240, 3015, 480, 255},
    ControlPlacement{"lblName", 5, 780, 3015, 4200, 255},
    ControlPlacement{"lblD", 5, 5040, 3015, 1080, 255},
    ControlPlacement{"lblLa", 5, 6180, 3015, 1080, 255},
    ControlPlacement{"lblNum", 6, 240, 3270, 480, 255},
    ControlPlacement{"lblName", 6, 780, 3270, 4200, 255},
    ControlPlacement{"lblD", 6, 5040, 3270, 1080, 255},
    ControlPlacement{"lblLa", 6, 6180, 3270, 1080, 255},
    ControlPlacement{"lblNum", 7, 240, 3525, 480, 255},
    ControlPlacement{"lblName", 7, 780, 3525, 4200, 255},
    ControlPlacement{"lblD", 7, 5040, 3525, 1080, 255},
    ControlPlacement{"lblLa", 7, 6180, 3525, 1080, 255},
    ControlPlacement{"lblNum", 8, 240, 3780, 480, 255},
    ControlPlacement{"lblName", 8, 780, 3780, 4200, 255},
    ControlPlacement{"lblD", 8, 5040, 3780, 1080, 255},
    ControlPlacement{"lblLa", 8, 6180, 3780, 1080, 255},
    ControlPlacement{"lblNum", 9, 240, 4035, 480, 255},
    ControlPlacement{"lblName", 9, 780, 4035, 4200, 255},
    ControlPlacement{"lblD", 9, 5040, 4035, 1080, 255},
    ControlPlacement{"lblLa", 9, 6180, 4035, 1080, 255},
    ControlPlacement{"lblNum", 10, 240, 4290, 480, 255},
    ControlPlacement{"lblName", 10, 780, 4290, 4200, 255},
    ControlPlacement{"lblD", 10, 5040, 4290, 1080, 255},
    ControlPlacement{"lblLa", 10, 6180, 4290, 1080, 255},
    ControlPlacement{"lblNum", 11, 240, 4545, 480, 255},
    ControlPlacement{"lblName", 11, 780, 4545, 4200, 255},
    ControlPlacement{"lblD", 11, 5040, 4545, 1080, 255},
    ControlPlacement{"lblLa", 11, 6180, 4545, 1080, 255},
    ControlPlacement{"lblNum", 12, 240, 4800, 480, 255},
    ControlPlacement{"lblName", 12, 780, 4800, 4200, 255},
    ControlPlacement{"lblD", 12, 5040, 4800, 1080, 255},
    ControlPlacement{"lblLa", 12, 6180, 4800, 1080, 255},
    ControlPlacement{"lblNum", 13, 240, 5055, 480, 255},
    ControlPlacement{"lblName", 13, 780, 5055, 4200, 255},
    ControlPlacement{"lblD", 13, 5040, 5055, 1080, 255},
    ControlPlacement{"lblLa", 13, 6180, 5055, 1080, 255},
    ControlPlacement{"lblNum", 14, 240, 5310, 480, 255},
    ControlPlacement{"lblName", 14, 780, 5310, 4200, 255},
    ControlPlacement{"lblD", 14, 5040, 5310, 1080, 255},
    ControlPlacement{"lblLa", 14, 6180, 5310, 1080, 255},
    ControlPlacement{"cmdOK", -1, 4020, 5700, 1560, 375},
    ControlPlacement{"cmdNavrat", -1, 5760, 5700, 1560, 375},
};

}  // namespace

const vbf::FormLayout kChooserLayout{"frmSelHestu", 7560, 6600, kPlaces};

}  // namespace compositionimport
