// frm_def_fav_mat_layout.cpp: the explanation, the name, the six numbers with their units, the two
// fill buttons, OK and Storno; the hand-over labels below the visible part.
#include <array>

#include "main/pages/favourites/form_layouts.h"

namespace favourites {
namespace {

using vbf::ControlPlacement;

// Top of a row's text box in twips: Row(0) is 1500 and Row(5), the last number, 3450. Row(6) at
// 3840 and Row(7) at 4230 hold no number; the button rows and the hand-over labels are measured
// from them, so a change of start or pitch moves everything below along.
constexpr vbf::Twips Row(int i) { return 1500 + i * 390; }

// Label17 holds the captions of the numbers, Label1 3 to 6 the units of the first four rows; the
// last two rows have none. Captions and units sit 30 lower than their box. The hand-over labels
// stand side by side in steps of 600 and end at 4320, left of cmdOK at 4560.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 0, 120, 120, 7560, 255},
    ControlPlacement{"Label1", 1, 120, 390, 7560, 450},
    ControlPlacement{"Label1", 2, 120, 1050, 2000, 255},
    ControlPlacement{"txtName", -1, 2160, 1020, 5520, 315},
    ControlPlacement{"Label17", 0, 120, Row(0) + 30, 4500, 255}, ControlPlacement{"txtNumber", 0, 4680, Row(0), 1200, 315},
    ControlPlacement{"Label1", 3, 5970, Row(0) + 30, 900, 255},
    ControlPlacement{"Label17", 1, 120, Row(1) + 30, 4500, 255}, ControlPlacement{"txtNumber", 1, 4680, Row(1), 1200, 315},
    ControlPlacement{"Label1", 4, 5970, Row(1) + 30, 900, 255},
    ControlPlacement{"Label17", 2, 120, Row(2) + 30, 4500, 255}, ControlPlacement{"txtNumber", 2, 4680, Row(2), 1200, 315},
    ControlPlacement{"Label1", 5, 5970, Row(2) + 30, 900, 255},
    ControlPlacement{"Label17", 3, 120, Row(3) + 30, 4500, 255}, ControlPlacement{"txtNumber", 3, 4680, Row(3), 1200, 315},
    ControlPlacement{"Label1", 6, 5970, Row(3) + 30, 900, 255},
    ControlPlacement{"Label17", 4, 120, Row(4) + 30, 4500, 255}, ControlPlacement{"txtNumber", 4, 4680, Row(4), 1200, 315},
    ControlPlacement{"Label17", 5, 120, Row(5) + 30, 4500, 255}, ControlPlacement{"txtNumber", 5, 4680, Row(5), 1200, 315},
    ControlPlacement{"cmdAdd", -1, 120, Row(6) + 120, 3720, 375},
    ControlPlacement{"cmdHestu", -1, 3960, Row(6) + 120, 3720, 375},
    ControlPlacement{"cmdOK", -1, 4560, Row(7) + 240, 1560, 375},
    ControlPlacement{"cmdZrusit", -1, 6240, Row(7) + 240, 1440, 375},
    ControlPlacement{"lblName", -1, 120, Row(7) + 300, 600, 255},
    ControlPlacement{"lblD", -1, 720, Row(7) + 300, 600, 255},
    ControlPlacement{"lblLa", -1, 1320, Row(7) + 300, 600, 255},
    ControlPlacement{"lblC", -1, 1920, Row(7) + 300, 600, 255},
    ControlPlacement{"lblRo", -1, 2520, Row(7) + 300, 600, 255},
    ControlPlacement{"lblMiZ", -1, 3120, Row(7) + 300, 600, 255},
    ControlPlacement{"lblMiL", -1, 3720, Row(7) + 300, 600, 255},
};

}  // namespace

// The height does not follow Row: OK and Storno end at 4230 + 240 + 375 = 4845 of 5640, so further
// rows need a larger height here.
const vbf::FormLayout kFrmDefFavMatLayout{"frmDefFavMat", 7920, 5640, kPlaces};

}  // namespace favourites
