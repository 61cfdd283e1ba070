// frm_zmena_t_layout.cpp: the geometry of frmZmenaT (twips): the introduction and the caution, the new
// temperature with its unit, what it applies to, the two buttons.
#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"lblUvod", -1, 120, 120, 5880, 450},
    {"lblPozor", -1, 120, 660, 5880, 450},
    {"lblNova", -1, 120, 1260, 3000, 255},
    {"txtNumber", -1, 3180, 1230, 876, 315},
    {"lblJednotka", -1, 4140, 1260, 300, 255},
    {"lblPouzit", -1, 120, 1740, 5880, 255},
    {"chkVyt", -1, 360, 2040, 5640, 285},
    {"chkUN", -1, 360, 2370, 5640, 285},
    {"cmdOK", -1, 1680, 2880, 1215, 375},
    {"cmdZrusit", -1, 3120, 2880, 1215, 375},
};

}  // namespace

const vbf::FormLayout kTemperatureChangeLayout{"frmZmenaT", 6240, 3810, kPlaces};

}  // namespace zonedialogs
