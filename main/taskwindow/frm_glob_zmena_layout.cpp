// frm_glob_zmena_layout.cpp: the designed geometry of frmGlobZmena (twips): the explanation on top, the
// device's inputs in the upper frame, where to apply them in the lower frame, the two buttons.
#include <array>

#include "main/taskwindow/form_layouts.h"

namespace taskwindow {
namespace {

using vbf::ControlPlacement;

// Each row gives a control's name, its index in a control array or -1, then left, top, width and
// height. Positions count from the container set in the dialog's constructor: txtNumber 4 at 3180,
// 1620 lies inside Frame1, which itself starts at 120, 6060. Each cmdNumber starts 648 to the
// right of its field's left edge, over the end of the 780 wide field, so moving a field means
// moving its marker too. Each Shape5 surrounds a list by 45 on the left and top and is 90 wider:
// the list at 3180, 1230 with width 3600 has its shape at 3135, 1185 with width 3690.
constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 10200, 690},
    ControlPlacement{"Frame15", -1, 120, 900, 10200, 5040},
    ControlPlacement{"chkPouzitaClona", -1, 120, 270, 9900, 255},
    ControlPlacement{"chkDetStineni", -1, 120, 570, 9900, 255},
    ControlPlacement{"Label16", 20, 120, 900, 8000, 255},
    ControlPlacement{"txtNumber", 0, 8280, 870, 780, 315},
    ControlPlacement{"cmdNumber", 0, 8928, 870, 135, 315},
    ControlPlacement{"Label16", 1, 120, 1260, 8000, 255},
    ControlPlacement{"txtNumber", 1, 8280, 1230, 780, 315},
    ControlPlacement{"cmdNumber", 1, 8928, 1230, 135, 315},
    ControlPlacement{"Frame16", -1, 120, 1620, 9900, 1080},
    ControlPlacement{"optPoloha", 0, 120, 240, 9600, 255},
    ControlPlacement{"optPoloha", 1, 120, 510, 9600, 255},
    ControlPlacement{"optPoloha", 2, 120, 780, 9600, 255},
    ControlPlacement{"Label16", 16, 120, 2820, 8000, 255},
    ControlPlacement{"txtNumber", 2, 8280, 2790, 780, 315},
    ControlPlacement{"cmdNumber", 2, 8928, 2790, 135, 315},
    ControlPlacement{"Label16", 19, 120, 3180, 8000, 255},
    ControlPlacement{"txtNumber", 3, 8280, 3150, 780, 315},
    ControlPlacement{"cmdNumber", 3, 8928, 3150, 135, 315},
    ControlPlacement{"chkZaluzie45", -1, 120, 3540, 9900, 255},
    ControlPlacement{"Label16", 21, 120, 3900, 9900, 255},
    ControlPlacement{"cmbOvladani", -1, 120, 4170, 9900, 315},
    ControlPlacement{"Shape5", 0, 75, 4125, 9990, 339},
    ControlPlacement{"cmdPouzitCloneni", -1, 120, 4590, 3600, 315},
    ControlPlacement{"cmdUlozitCloneni", -1, 3840, 4590, 3600, 315},
    ControlPlacement{"Frame1", -1, 120, 6060, 10200, 2700},
    ControlPlacement{"Frame2", -1, 120, 270, 9900, 840},
    ControlPlacement{"chkTyp", 0, 120, 240, 9600, 255},
    ControlPlacement{"chkTyp", 1, 120, 510, 9600, 255},
    ControlPlacement{"Label16", 2, 120, 1260, 3000, 255},
    ControlPlacement{"cmbOrientace", -1, 3180, 1230, 3600, 315},
    ControlPlacement{"Shape5", 2, 3135, 1185, 3690, 339},
    ControlPlacement{"Label16", 3, 120, 1650, 3000, 255},
    ControlPlacement{"txtNumber", 4, 3180, 1620, 780, 315},
    ControlPlacement{"cmdNumber", 4, 3828, 1620, 135, 315},
    ControlPlacement{"Label16", 6, 4020, 1650, 500, 255},
    ControlPlacement{"Label16", 4, 4680, 1650, 400, 255},
    ControlPlacement{"txtNumber", 5, 5160, 1620, 780, 315},
    ControlPlacement{"cmdNumber", 5, 5808, 1620, 135, 315},
    ControlPlacement{"Label16", 5, 6000, 1650, 500, 255},
    ControlPlacement{"Label16", 0, 120, 2040, 3000, 255},
    ControlPlacement{"cmbZona", -1, 3180, 2010, 6840, 315},
    ControlPlacement{"Shape5", 1, 3135, 1965, 6930, 339},
    ControlPlacement{"cmdOK", -1, 4560, 8880, 3000, 375},
    ControlPlacement{"cmdZrusit", -1, 7680, 8880, 2640, 375},
};

}  // namespace

// The width of 10560 leaves 120 on both sides of the 10200 wide frames, and the right button ends
// at the frames' edge: 7680 + 2640 = 10320. A namespace-level const is local to its source file by
// default; the extern declaration in form_layouts.h is what lets the dialog's constructor link to
// this one, so that include must stay.
const vbf::FormLayout kGlobZmenaLayout{"frmGlobZmena", 10560, 9840, kPlaces, "MS Sans Serif", 8.25,
                                       vbf::FormBorder::FixedDialog};

}  // namespace taskwindow
