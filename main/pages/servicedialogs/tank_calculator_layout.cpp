// tank_calculator_layout.cpp: the designed geometry of frmKapacitaNadrze and frmZasobnik (twips): the
// explanation, the three fields on a panel with their hints, the result and the commands.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label1", 0, 120, 120, 6600, 435},
    {"Label1", 1, 120, 720, 4200, 255},
    {"txtNumber", 0, 4440, 690, 1200, 315},
    {"lblUnit", 0, 5760, 720, 960, 255},
    {"Label1", 2, 120, 1140, 4200, 255},
    {"txtNumber", 1, 4440, 1110, 1200, 315},
    {"lblUnit", 1, 5760, 1140, 960, 255},
    {"Label1", 5, 360, 1470, 6360, 435},
    {"Label1", 3, 120, 2010, 4200, 255},
    {"txtNumber", 2, 4440, 1980, 1200, 315},
    {"lblUnit", 2, 5760, 2010, 960, 255},
    {"Label1", 6, 360, 2340, 6360, 435},
    {"Label1", 4, 120, 2940, 4200, 255},
    {"lblObjem", -1, 4440, 2940, 1200, 255},
    {"lblUnit", 3, 5760, 2940, 960, 255},
    {"cmdVypocitat", -1, 120, 3420, 2760, 375},
    {"cmdOK", -1, 3960, 3420, 1320, 375},
    {"cmdZrusit", -1, 5400, 3420, 1320, 375},
};

}  // namespace

const vbf::FormLayout kTankCalculatorLayout{"", 6960, 4260, kPlaces};  // both calculators

}  // namespace servicedialogs
