// frm_taper_layout.cpp: the tapered-layer dialogs: frmTaper1 with its explanations, the three lists of
// partial areas and their commands; frmTaper2 with the four shapes and their sketches, the dimensions
// in two columns and the catalogue button beside the conductivity.
#include <array>

#include "main/pages/constructiontypes/form_layouts.h"

namespace constructiontypes {
namespace {

using vbf::ControlPlacement;

// Each row gives a control's name, its index in a control array or -1 outside one, then left, top,
// width and height. Name and index must match those in the form's constructor. The lists at 120,
// 1980 and 3840 stand under headings with the same left and width, 60 apart (120 + 1800 + 60 =
// 1980), so a column has to be moved or widened in both places.
constexpr std::array kTaper1{
    ControlPlacement{"picSketch", -1, 120, 120, 1620, 1020},
    ControlPlacement{"Label1", 9, 1860, 120, 6420, 660},
    ControlPlacement{"Label1", 0, 1860, 840, 6420, 660},
    ControlPlacement{"cmdAdd", -1, 120, 1620, 5400, 375},
    ControlPlacement{"Label1", 13, 120, 2100, 1800, 435},
    ControlPlacement{"Label1", 14, 1980, 2100, 1800, 435},
    ControlPlacement{"Label1", 15, 3840, 2100, 1680, 435},
    ControlPlacement{"lstCP", -1, 120, 2580, 1800, 2400},
    ControlPlacement{"lstCM", -1, 1980, 2580, 1800, 2400},
    ControlPlacement{"lstNM", -1, 3840, 2580, 1680, 2400},
    ControlPlacement{"cmdRemove", -1, 5760, 2580, 2520, 375},
    ControlPlacement{"cmdCopy", -1, 5760, 3060, 2520, 375},
    ControlPlacement{"cmdClear", 0, 5760, 3540, 2520, 375},
    ControlPlacement{"Label2", -1, 120, 5100, 8160, 435},
    ControlPlacement{"cmdOK", -1, 4440, 5640, 1920, 375},
    ControlPlacement{"cmdZrusit", -1, 6480, 5640, 1800, 375},
    ControlPlacement{"txtLa", -1, 120, 6900, 900, 315},
    ControlPlacement{"txtD", -1, 1140, 6900, 900, 315},
    ControlPlacement{"txtLaP", -1, 2160, 6900, 900, 315},
    ControlPlacement{"txtDP", -1, 3180, 6900, 900, 315},
};

// The options and sketches are placed relative to Frame3D2, their container: the last sketch at
// top 2280 stands at 840 + 2280 = 3120 on the form, and its lower edge at 3180 fits the frame's
// 3300. The field rows below are 420 apart. Labels are 255 high beside boxes of 315, so they start
// 30 lower to sit centred. The field at index 5 stands below index 3, because the catalogue button
// takes the right half of the λ row.
constexpr std::array kTaper2{
    ControlPlacement{"Label1", -1, 120, 120, 8040, 660},
    ControlPlacement{"Frame3D2", 1, 120, 840, 8040, 3300},
    ControlPlacement{"optTyp", 0, 120, 300, 3840, 435},
    ControlPlacement{"picTyp", 0, 600, 780, 1500, 900},
    ControlPlacement{"optTyp", 1, 4080, 300, 3840, 435},
    ControlPlacement{"picTyp", 1, 4560, 780, 1500, 900},
    ControlPlacement{"optTyp", 2, 120, 1800, 3840, 435},
    ControlPlacement{"picTyp", 2, 600, 2280, 1500, 900},
    ControlPlacement{"optTyp", 3, 4080, 1800, 3840, 435},
    ControlPlacement{"picTyp", 3, 4560, 2280, 1500, 900},
    ControlPlacement{"Label2", 2, 120, 4290, 2400, 255},
    ControlPlacement{"txtNumber", 0, 2640, 4260, 1080, 315},
    ControlPlacement{"Label2", 3, 3780, 4290, 300, 255},
    ControlPlacement{"Label2", 1, 4200, 4290, 2400, 255},
    ControlPlacement{"txtNumber", 1, 6720, 4260, 1080, 315},
    ControlPlacement{"Label2", 0, 7860, 4290, 300, 255},
    ControlPlacement{"Label2", 5, 120, 4710, 2400, 255},
    ControlPlacement{"txtNumber", 2, 2640, 4680, 1080, 315},
    ControlPlacement{"Label2", 4, 3780, 4710, 300, 255},
    ControlPlacement{"Label2", 7, 4200, 4710, 2400, 255},
    ControlPlacement{"txtNumber", 3, 6720, 4680, 1080, 315},
    ControlPlacement{"Label2", 6, 7860, 4710, 300, 255},
    ControlPlacement{"Label2", 9, 120, 5130, 2400, 255},
    ControlPlacement{"txtNumber", 4, 2640, 5100, 1080, 315},
    ControlPlacement{"Label2", 8, 3780, 5130, 600, 255},
    ControlPlacement{"cmdKatal", -1, 4560, 5100, 2400, 315},
    ControlPlacement{"Label2", 10, 4200, 5550, 2400, 255},
    ControlPlacement{"txtNumber", 5, 6720, 5520, 1080, 315},
    ControlPlacement{"Label2", 11, 7860, 5550, 300, 255},
    ControlPlacement{"cmdOK", -1, 4320, 6120, 1920, 375},
    ControlPlacement{"cmdZrusit", -1, 6360, 6120, 1800, 375},
    ControlPlacement{"txtA", -1, 120, 7440, 900, 315},
    ControlPlacement{"txtD", -1, 1140, 7440, 900, 315},
    ControlPlacement{"txtRs", -1, 2160, 7440, 900, 315},
};

}  // namespace

// The widest rows end at 8280, which leaves 240 of the form's width. The four carrier boxes at top
// 6900 lie below its height of 6600.
const vbf::FormLayout kFrmTaper1Layout{"frmTaper1", 8520, 6600, kTaper1};
// The height of 6960 leaves the result boxes at top 7440 outside the form, besides their being
// hidden.
const vbf::FormLayout kFrmTaper2Layout{"frmTaper2", 8400, 6960, kTaper2};

}  // namespace constructiontypes
