// frm_def_fav_layout.cpp: the explanation, the name, U, R, Rsi and Rse with their units and help
// buttons, the two fill buttons, OK and Storno; the hand-over labels below the visible part.
#include <array>

#include "main/pages/favourites/form_layouts.h"

namespace favourites {
namespace {

using vbf::ControlPlacement;

// Each entry gives a control's name, its array index, then left, top, width and height in twips;
// index -1 marks a control that stands alone. The number rows are 390 apart, and a caption or unit
// sits 30 below the top of its text box (1500 beside 1470). In Label1 the indices 3 to 6 are the
// row captions and 7 to 10 the units, so adding a row means keeping both runs in step with the
// boxes.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 120, 7560, 255},
    ControlPlacement{"Label1", 1, 120, 390, 7560, 450},
    ControlPlacement{"Label1", 2, 120, 1050, 2000, 255},
    ControlPlacement{"txtName", -1, 2160, 1020, 5520, 315},
    ControlPlacement{"Label1", 3, 120, 1500, 4500, 255},
    ControlPlacement{"txtNumber", 0, 4680, 1470, 1200, 315},
    ControlPlacement{"Label1", 7, 5970, 1500, 900, 255},
    ControlPlacement{"Label1", 4, 120, 1890, 4500, 255},
    ControlPlacement{"txtNumber", 1, 4680, 1860, 1200, 315},
    ControlPlacement{"Label1", 8, 5970, 1890, 900, 255},
    ControlPlacement{"Label1", 5, 120, 2280, 4500, 255},
    ControlPlacement{"txtAlfaI", -1, 4680, 2250, 1200, 315},
    ControlPlacement{"Label1", 9, 5970, 2280, 900, 255},
    ControlPlacement{"hlpAlfaI", -1, 6960, 2250, 315, 315},
    ControlPlacement{"Label1", 6, 120, 2670, 4500, 255},
    ControlPlacement{"txtAlfaE", -1, 4680, 2640, 1200, 315},
    ControlPlacement{"Label1", 10, 5970, 2670, 900, 255},
    ControlPlacement{"hlpAlfaE", -1, 6960, 2640, 315, 315},
    ControlPlacement{"cmdHestu", -1, 120, 3180, 3120, 375},
    ControlPlacement{"cmdAkt", -1, 3360, 3180, 3120, 375},
    ControlPlacement{"cmdOK", -1, 4560, 3780, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 6240, 3780, 1440, 375},
    ControlPlacement{"lblName", -1, 120, 3840, 1200, 255},
    ControlPlacement{"lblR", -1, 1440, 3840, 600, 255},
    ControlPlacement{"lblU", -1, 2160, 3840, 600, 255},
    ControlPlacement{"lblRsi", -1, 2880, 3840, 600, 255},
    ControlPlacement{"lblRse", -1, 3600, 3840, 600, 255},
};

}  // namespace

// The rightmost controls end at 7680 of the 7920 width, and OK and Storno end at 4155 of the 4740
// height. The hand-over labels share the band of these buttons but end at 4200, left of cmdOK at
// 4560.
const vbf::FormLayout kFrmDefFavLayout{"frmDefFav", 7920, 4740, kPlaces};

}  // namespace favourites
