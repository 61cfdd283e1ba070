// frm_skladba_layout.cpp: the layer composition of a section: the heading, the 15 rows on the single tab
// (check box, name, thickness, conductivity, catalogue button), the footer band with the buttons.
#include <array>

#include "main/calculators/detaillayers/form_layouts.h"

namespace detaillayers {
namespace {

using vbf::ControlPlacement;

// Each entry gives the control name, its array index (-1 for a single control), then left, top,
// width and height in twips; the headings and rows on the tab add a trailing 0. Row i has its top
// at 708 + 336 * i, so row 14 sits at 708 + 4704 = 5412, and a change of pitch must reach all five
// controls of each row. From row 9 on the check box is 504 wide instead of 390 and ends at 696,
// just before the name field at 708. lblK at top 7800 lies below the 7110 of the inside, so it
// stays out of sight while carrying the dialog's result.
constexpr std::array kControls{
    ControlPlacement{"Label1", 0, 120, 120, 6972, 345},
    ControlPlacement{"SSTab1", -1, 90, 480, 6975, 5895},
    ControlPlacement{"Label16", 1, 240, 450, 615, 255, 0},
    ControlPlacement{"Label17", 0, 876, 456, 1368, 252, 0},
    ControlPlacement{"Label18", 2, 2220, 456, 744, 252, 0},
    ControlPlacement{"Label19", 1, 2976, 456, 876, 252, 0},
    ControlPlacement{"chkVrstva", 0, 192, 708, 390, 240, 0},
    ControlPlacement{"txtJmeno", 0, 708, 708, 1440, 288, 0},
    ControlPlacement{"txtD", 0, 2220, 708, 768, 288, 0},
    ControlPlacement{"txtLa", 0, 3060, 708, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 0, 3984, 708, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 1, 192, 1044, 390, 240, 0},
    ControlPlacement{"txtJmeno", 1, 708, 1044, 1440, 288, 0},
    ControlPlacement{"txtD", 1, 2220, 1044, 768, 288, 0},
    ControlPlacement{"txtLa", 1, 3060, 1044, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 1, 3984, 1044, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 2, 192, 1380, 390, 240, 0},
    ControlPlacement{"txtJmeno", 2, 708, 1380, 1440, 288, 0},
    ControlPlacement{"txtD", 2, 2220, 1380, 768, 288, 0},
    ControlPlacement{"txtLa", 2, 3060, 1380, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 2, 3984, 1380, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 3, 192, 1716, 390, 240, 0},
    ControlPlacement{"txtJmeno", 3, 708, 1716, 1440, 288, 0},
    ControlPlacement{"txtD", 3, 2220, 1716, 768, 288, 0},
    ControlPlacement{"txtLa", 3, 3060, 1716, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 3, 3984, 1716, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 4, 192, 2052, 390, 240, 0},
    ControlPlacement{"txtJmeno", 4, 708, 2052, 1440, 288, 0},
    ControlPlacement{"txtD", 4, 2220, 2052, 768, 288, 0},
    ControlPlacement{"txtLa", 4, 3060, 2052, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 4, 3984, 2052, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 5, 192, 2388, 390, 240, 0},
    ControlPlacement{"txtJmeno", 5, 708, 2388, 1440, 288, 0},
    ControlPlacement{"txtD", 5, 2220, 2388, 768, 288, 0},
    ControlPlacement{"txtLa", 5, 3060, 2388, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 5, 3984, 2388, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 6, 192, 2724, 390, 240, 0},
    ControlPlacement{"txtJmeno", 6, 708, 2724, 1440, 288, 0},
    ControlPlacement{"txtD", 6, 2220, 2724, 768, 288, 0},
    ControlPlacement{"txtLa", 6, 3060, 2724, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 6, 3984, 2724, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 7, 192, 3060, 390, 240, 0},
    ControlPlacement{"txtJmeno", 7, 708, 3060, 1440, 288, 0},
    ControlPlacement{"txtD", 7, 2220, 3060, 768, 288, 0},
    ControlPlacement{"txtLa", 7, 3060, 3060, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 7, 3984, 3060, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 8, 192, 3396, 390, 240, 0},
    ControlPlacement{"txtJmeno", 8, 708, 3396, 1440, 288, 0},
    ControlPlacement{"txtD", 8, 2220, 3396, 768, 288, 0},
    ControlPlacement{"txtLa", 8, 3060, 3396, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 8, 3984, 3396, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 9, 192, 3732, 504, 240, 0},
    ControlPlacement{"txtJmeno", 9, 708, 3732, 1440, 288, 0},
    ControlPlacement{"txtD", 9, 2220, 3732, 768, 288, 0},
    ControlPlacement{"txtLa", 9, 3060, 3732, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 9, 3984, 3732, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 10, 192, 4068, 504, 240, 0},
    ControlPlacement{"txtJmeno", 10, 708, 4068, 1440, 288, 0},
    ControlPlacement{"txtD", 10, 2220, 4068, 768, 288, 0},
    ControlPlacement{"txtLa", 10, 3060, 4068, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 10, 3984, 4068, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 11, 192, 4404, 504, 240, 0},
    ControlPlacement{"txtJmeno", 11, 708, 4404, 1440, 288, 0},
    ControlPlacement{"txtD", 11, 2220, 4404, 768, 288, 0},
    ControlPlacement{"txtLa", 11, 3060, 4404, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 11, 3984, 4404, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 12, 192, 4740, 504, 240, 0},
    ControlPlacement{"txtJmeno", 12, 708, 4740, 1440, 288, 0},
    ControlPlacement{"txtD", 12, 2220, 4740, 768, 288, 0},
    ControlPlacement{"txtLa", 12, 3060, 4740, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 12, 3984, 4740, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 13, 192, 5076, 504, 240, 0},
    ControlPlacement{"txtJmeno", 13, 708, 5076, 1440, 288, 0},
    ControlPlacement{"txtD", 13, 2220, 5076, 768, 288, 0},
    ControlPlacement{"txtLa", 13, 3060, 5076, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 13, 3984, 5076, 2784, 288, 0},
    ControlPlacement{"chkVrstva", 14, 192, 5412, 504, 240, 0},
    ControlPlacement{"txtJmeno", 14, 708, 5412, 1440, 288, 0},
    ControlPlacement{"txtD", 14, 2220, 5412, 768, 288, 0},
    ControlPlacement{"txtLa", 14, 3060, 5412, 768, 288, 0},
    ControlPlacement{"cmdKatalog", 14, 3984, 5412, 2784, 288, 0},
    ControlPlacement{"Shape1", -1, 0, 6480, 7185, 630},
    ControlPlacement{"cmdImport", -1, 120, 6600, 1980, 432},
    ControlPlacement{"cmdOK", -1, 3600, 6600, 1740, 432},
    ControlPlacement{"cmdZrusit", -1, 5541, 6600, 1524, 432},
    ControlPlacement{"lblK", -1, 2160, 7800, 1335, 375},
};

}  // namespace

// The inside of the window measures 7185 x 7110 twips; the footer band and the headings end where the
// window and their neighbours begin.
const vbf::FormLayout kFrmSkladbaLayout{"frmSkladba", 7305, 7575, kControls, "MS Sans Serif", 8.25,
                                         vbf::FormBorder::FixedDialog};

}  // namespace detaillayers
