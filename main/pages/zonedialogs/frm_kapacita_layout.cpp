// frm_kapacita_layout.cpp: the designed geometry of frmKapacita (twips): the two areas with the note,
// the mass classes in their frame beside the hint, the result and the commands.
#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label1", 0, 120, 150, 4800, 255},
    {"txtNumber", 0, 5040, 120, 1200, 315},
    {"lblUnit", 0, 6360, 150, 480, 255},
    {"Label1", 1, 120, 570, 4800, 255},
    {"txtNumber", 1, 5040, 540, 1200, 315},
    {"lblUnit", 1, 6360, 570, 480, 255},
    {"Label1", 2, 120, 960, 6720, 435},
    {"Frame1", -1, 120, 1500, 3240, 1560},
    {"optKce", 0, 120, 270, 3000, 285},
    {"optKce", 1, 120, 570, 3000, 285},
    {"optKce", 2, 120, 870, 3000, 285},
    {"optKce", 3, 120, 1170, 3000, 285},
    {"Label1", 4, 3480, 1500, 3360, 1860},
    {"Label1", 3, 120, 3540, 4800, 255},
    {"lblObjem", -1, 5040, 3540, 1200, 255},
    {"lblUnit", 2, 6360, 3540, 480, 255},
    {"cmdVypocitat", -1, 120, 3960, 2400, 375},
    {"cmdOK", -1, 4080, 3960, 1320, 375},
    {"cmdZrusit", -1, 5520, 3960, 1320, 375},
};

}  // namespace

const vbf::FormLayout kApproximateCapacityLayout{"frmKapacita", 7080, 4935, kPlaces};

}  // namespace zonedialogs
