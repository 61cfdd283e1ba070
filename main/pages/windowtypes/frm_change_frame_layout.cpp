// frm_change_frame_layout.cpp: the designed geometry of the quick change of frame and glazing values
// (twips); each row's controls in its group's frame.
#include <array>

#include "main/pages/windowtypes/form_layouts.h"

namespace pages {
namespace {

using vbf::ControlPlacement;

// Each entry gives a control's name, its array index (-1 for a control outside an array), then
// left, top, width and height. Tops restart inside a frame: Text1(0) and Text1(3) both stand at
// 6720, 630, yet don't overlap, since one counts from Frame2(0) and the other from Frame2(1). The
// indexes are identities, not positions, so Label1(4) heads the form and must keep its number
// because confirmed() reads it. Text1(6), the new g, lies beyond the six rows. Each marker covers
// the right end of its field: 7455 + 120 equals 6720 + 855, so both must move together.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", 4, 120, 120, 9960, 435},
    ControlPlacement{"Label1", 0, 120, 600, 9960, 435},
    ControlPlacement{"Label1", 2, 120, 1080, 9960, 435},
    ControlPlacement{"Frame2", 0, 120, 1620, 9960, 3420},
    ControlPlacement{"Shape5", 0, 90, 258, 9780, 339},
    ControlPlacement{"Label1", 1, 240, 300, 6180, 255},
    ControlPlacement{"cmbUg1", -1, 6720, 270, 1500, 315},
    ControlPlacement{"Label2", 6, 8340, 300, 1000, 255},
    ControlPlacement{"Label1", 6, 240, 660, 6180, 255},
    ControlPlacement{"Image1", 0, 6480, 660, 240, 255},
    ControlPlacement{"Text1", 0, 6720, 630, 855, 285},
    ControlPlacement{"cmdNumber", 0, 7455, 630, 120, 285},
    ControlPlacement{"Label2", 7, 8340, 660, 1000, 255},
    ControlPlacement{"Shape5", 1, 90, 1038, 9780, 339},
    ControlPlacement{"Label1", 7, 240, 1080, 6180, 255},
    ControlPlacement{"cmbUf1", -1, 6720, 1050, 1500, 315},
    ControlPlacement{"Label2", 1, 8340, 1080, 1000, 255},
    ControlPlacement{"Label1", 5, 240, 1440, 6180, 255},
    ControlPlacement{"Image1", 1, 6480, 1440, 240, 255},
    ControlPlacement{"Text1", 1, 6720, 1410, 855, 285},
    ControlPlacement{"cmdNumber", 1, 7455, 1410, 120, 285},
    ControlPlacement{"Label2", 0, 8340, 1440, 1000, 255},
    ControlPlacement{"Shape5", 2, 90, 1818, 9780, 339},
    ControlPlacement{"Label1", 9, 240, 1860, 6180, 255},
    ControlPlacement{"cmbPsi1", -1, 6720, 1830, 1500, 315},
    ControlPlacement{"Label2", 3, 8340, 1860, 1000, 255},
    ControlPlacement{"Label1", 8, 240, 2220, 6180, 255},
    ControlPlacement{"Image1", 2, 6480, 2220, 240, 255},
    ControlPlacement{"Text1", 2, 6720, 2190, 855, 285},
    ControlPlacement{"cmdNumber", 2, 7455, 2190, 120, 285},
    ControlPlacement{"Label2", 2, 8340, 2220, 1000, 255},
    ControlPlacement{"chkG", -1, 240, 2610, 6000, 255},
    ControlPlacement{"Label1", 16, 240, 3000, 6180, 255},
    ControlPlacement{"Text1", 6, 6720, 2970, 855, 285},
    ControlPlacement{"cmdNumber", 6, 7455, 2970, 120, 285},
    ControlPlacement{"cmdHelp", -1, 7680, 2955, 315, 315},
    ControlPlacement{"Frame2", 1, 120, 5160, 9960, 1920},
    ControlPlacement{"Shape5", 3, 90, 258, 9780, 339},
    ControlPlacement{"Label1", 14, 240, 300, 6180, 255},
    ControlPlacement{"cmbUg2", -1, 6720, 270, 1500, 315},
    ControlPlacement{"Label2", 10, 8340, 300, 1000, 255},
    ControlPlacement{"Label1", 15, 240, 660, 6180, 255},
    ControlPlacement{"Image1", 3, 6480, 660, 240, 255},
    ControlPlacement{"Text1", 3, 6720, 630, 855, 285},
    ControlPlacement{"cmdNumber", 3, 7455, 630, 120, 285},
    ControlPlacement{"Label2", 11, 8340, 660, 1000, 255},
    ControlPlacement{"Shape5", 4, 90, 1038, 9780, 339},
    ControlPlacement{"Label1", 10, 240, 1080, 6180, 255},
    ControlPlacement{"cmbPsi2", -1, 6720, 1050, 1500, 315},
    ControlPlacement{"Label2", 4, 8340, 1080, 1000, 255},
    ControlPlacement{"Label1", 11, 240, 1440, 6180, 255},
    ControlPlacement{"Image1", 4, 6480, 1440, 240, 255},
    ControlPlacement{"Text1", 4, 6720, 1410, 855, 285},
    ControlPlacement{"cmdNumber", 4, 7455, 1410, 120, 285},
    ControlPlacement{"Label2", 5, 8340, 1440, 1000, 255},
    ControlPlacement{"Frame2", 2, 120, 7200, 9960, 1140},
    ControlPlacement{"Shape5", 5, 90, 258, 9780, 339},
    ControlPlacement{"Label1", 13, 240, 300, 6180, 255},
    ControlPlacement{"cmbUw", -1, 6720, 270, 1500, 315},
    ControlPlacement{"Label2", 9, 8340, 300, 1000, 255},
    ControlPlacement{"Label1", 12, 240, 660, 6180, 255},
    ControlPlacement{"Image1", 5, 6480, 660, 240, 255},
    ControlPlacement{"Text1", 5, 6720, 630, 855, 285},
    ControlPlacement{"cmdNumber", 5, 7455, 630, 120, 285},
    ControlPlacement{"Label2", 8, 8340, 660, 1000, 255},
    ControlPlacement{"Label1", 3, 120, 8460, 9960, 255},
    ControlPlacement{"cmdChange", -1, 5400, 8820, 3000, 375},
    ControlPlacement{"cmdStorno", -1, 8520, 8820, 1560, 375},
};

}  // namespace

// The size has to hold the outermost controls: the frames end at 120 + 9960 = 10080 of 10320, the
// buttons at 8820 + 375 = 9195 of 9735. The three frames are stacked 120 apart, as in 1620 + 3420
// + 120 = 5160, so a taller frame means moving the frames below it, Label1(3), both buttons and
// this height. Controls inside a moved frame keep their numbers. The name matches the form class.
// A const at namespace scope is local to its file unless declared extern first, so the include of
// form_layouts.h must stay for other files to link to it.
const vbf::FormLayout kFrameGlazingChangeLayout{"frmChangeFrame", 10320, 9735, kPlaces};

}  // namespace pages
