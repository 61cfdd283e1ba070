// tank_calculator_layout.cpp: the designed geometry of frmKapacitaNadrze and frmZasobnik (twips): the
// explanation, the three fields on a panel with their hints, the result and the commands.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Panel3D1", -1, 60, 60, 6720, 3180},  // what follows up to the commands stands on it
    {"Label1", 0, 60, 60, 6600, 435},
    {"Label1", 1, 60, 660, 4200, 255},
    {"txtNumber", 0, 4380, 630, 1200, 315},
    {"lblUnit", 0, 5700, 660, 960, 255},
    {"Label1", 2, 60, 1080, 4200, 255},
    {"txtNumber", 1, 4380, 1050, 1200, 315},
    {"lblUnit", 1, 5700, 1080, 960, 255},
    {"Label1", 5, 300, 1410, 6360, 435},
    {"Label1", 3, 60, 1950, 4200, 255},
    {"txtNumber", 2, 4380, 1920, 1200, 315},
    {"lblUnit", 2, 5700, 1950, 960, 255},
    {"Label1", 6, 300, 2280, 6360, 435},
    {"Label1", 4, 60, 2880, 4200, 255},
    {"lblObjem", -1, 4380, 2880, 1200, 255},
    {"lblUnit", 3, 5700, 2880, 960, 255},
    {"cmdVypocitat", -1, 120, 3420, 2760, 375},
    {"cmdOK", -1, 3960, 3420, 1320, 375},
    {"cmdZrusit", -1, 5400, 3420, 1320, 375},
};

}  // namespace

const vbf::FormLayout kTankCalculatorLayout{"", 6960, 4260, kPlaces};  // both calculators

}  // namespace servicedialogs
