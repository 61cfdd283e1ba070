// choice_dialogs_layout.cpp: the four dialogs' tables: the list with its labels (and panels or
// frames) above the grey band with OK and Storno; the result boxes are never shown. Each has a fixed
// dialog border.
#include <array>

#include "graphics/dialogs/form_layouts.h"

namespace graphics {
namespace {

using vbf::ControlPlacement;

// Each row gives name, array index, left, top, width and height, with index -1 for a control that
// is not in an array. The name is the control's form name, not its C++ member: the cancel button
// is cmdCancel in the class but cmdZrusit here and cmdNavrat in kVyberBod. The result box starts
// at 7000, past the form's width of 6450, so it lies outside the window.
constexpr std::array kVyber{
    ControlPlacement{"Label1", -1, 120, 120, 6090, 255},    ControlPlacement{"cmbVyber", -1, 120, 420, 6090, 315},
    ControlPlacement{"shpBand", -1, 0, 840, 6330, 465},     ControlPlacement{"cmdOK", -1, 3600, 885, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4920, 885, 1215, 375}, ControlPlacement{"txtRec", -1, 7000, 0, 600, 285},
};

// The numbers fit together only with two origins: Label1, Image1 and Label3 count from SSPanel3,
// cmbZona from the form. The list ends at 1860 + 315 = 2175, beyond the panel's own height of 1920
// but above its bottom edge on the form, 480 + 1920 = 2400.
constexpr std::array kZona{
    ControlPlacement{"SSPanel2", -1, 60, 60, 2400, 375},    ControlPlacement{"SSPanel1", -1, 2520, 60, 2355, 375},
    ControlPlacement{"SSPanel3", -1, 60, 480, 4815, 1920},  ControlPlacement{"Label1", -1, 120, 120, 3975, 660},
    ControlPlacement{"Image1", -1, 4215, 120, 480, 480},    ControlPlacement{"Label3", -1, 120, 1020, 3000, 255},
    ControlPlacement{"cmbZona", -1, 180, 1860, 4575, 315},
    ControlPlacement{"shpBand", -1, 0, 2460, 4935, 570},    ControlPlacement{"cmdOK", -1, 2280, 2550, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 3600, 2550, 1215, 375}, ControlPlacement{"txtZona", -1, 6000, 0, 600, 285},
};

constexpr std::array kVyberBod{
    ControlPlacement{"Label1", -1, 120, 120, 5550, 255},     ControlPlacement{"Combo1", -1, 120, 450, 5550, 315},
    ControlPlacement{"shpBand", -1, 0, 960, 5790, 630},      ControlPlacement{"cmdOK", -1, 3120, 1080, 1215, 375},
    ControlPlacement{"cmdNavrat", -1, 4440, 1080, 1215, 375}, ControlPlacement{"txtCombo1", -1, 7000, 0, 600, 285},
};

// The index column matters here: optTyp and optJedn each have elements 0 and 1, while Label2
// starts at 1 and has no element 0.
constexpr std::array kTeplota{
    ControlPlacement{"SSPanel2", -1, 60, 60, 2400, 375},      ControlPlacement{"SSPanel1", -1, 2520, 60, 2370, 375},
    ControlPlacement{"SSPanel3", -1, 60, 480, 4830, 3480},    ControlPlacement{"Label1", -1, 120, 120, 3990, 480},
    ControlPlacement{"Image1", -1, 4230, 120, 480, 480},
    ControlPlacement{"Frame1", -1, 180, 1140, 4590, 1380},    ControlPlacement{"optTyp", 0, 120, 270, 3600, 255},
    ControlPlacement{"optTyp", 1, 120, 570, 3600, 255},       ControlPlacement{"Label2", 1, 120, 960, 1500, 255},
    ControlPlacement{"cmbMesic", -1, 1680, 900, 2760, 315},   ControlPlacement{"Frame2", -1, 120, 2700, 4590, 660},
    ControlPlacement{"optJedn", 0, 240, 300, 1200, 255},      ControlPlacement{"optJedn", 1, 1560, 300, 1200, 255},
    ControlPlacement{"shpBand", -1, 0, 4020, 4950, 600},      ControlPlacement{"cmdOK", -1, 2280, 4110, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 3600, 4110, 1215, 375}, ControlPlacement{"txtZona", -1, 6000, 0, 600, 285},
};

}  // namespace

// In all four layouts the form is 120 wider than shpBand and 465 taller than the band's bottom
// edge, here 6330 + 120 = 6450 and 840 + 465 + 465 = 1770. Resize band and form together. The
// extern declarations in form_layouts.h give these constants external linkage; without that
// include each const would stay private to its source file.
const vbf::FormLayout kVyberLayout{"frmVyber", 6450, 1770, kVyber, "MS Sans Serif", 8.25, vbf::FormBorder::FixedDialog};
const vbf::FormLayout kZonaLayout{"frmZona", 5055, 3495, kZona, "MS Sans Serif", 8.25, vbf::FormBorder::FixedDialog};
const vbf::FormLayout kVyberBodLayout{"frmVyberBod", 5910, 2055, kVyberBod, "MS Sans Serif", 8.25,
                                      vbf::FormBorder::FixedDialog};
const vbf::FormLayout kTeplotaLayout{"frmTeplota", 5070, 5085, kTeplota, "MS Sans Serif", 8.25, vbf::FormBorder::FixedDialog};

}  // namespace graphics
