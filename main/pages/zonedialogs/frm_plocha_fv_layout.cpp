// frm_plocha_fv_layout.cpp: the designed geometry of frmPlochaFV (twips): four fields, the two results
// below them, the commands.
#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

// Each entry is name, array index (-1 for a single control), left, top, width and height. Field
// rows are 420 twips apart, with labels 30 lower than their boxes; the two result labels take the
// column of the boxes.
constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label1", 0, 120, 150, 3600, 255},  {"txtNumber", 0, 3840, 120, 1100, 315}, {"lblUnit", 0, 5040, 150, 840, 255},
    {"Label1", 1, 120, 570, 3600, 255},  {"txtNumber", 1, 3840, 540, 1100, 315}, {"lblUnit", 1, 5040, 570, 840, 255},
    {"Label1", 2, 120, 990, 3600, 255},  {"txtNumber", 2, 3840, 960, 1100, 315}, {"lblUnit", 2, 5040, 990, 840, 255},
    {"Label1", 3, 120, 1410, 3600, 255}, {"txtNumber", 3, 3840, 1380, 1100, 315}, {"lblUnit", 3, 5040, 1410, 840, 255},
    {"Label1", 4, 120, 1950, 3600, 255}, {"lblPlocha", -1, 3840, 1950, 1100, 255}, {"lblUnit", 4, 5040, 1950, 840, 255},
    {"Label1", 5, 120, 2310, 3600, 255}, {"lblkWp", -1, 3840, 2310, 1100, 255},   {"lblUnit", 5, 5040, 2310, 840, 255},
    {"cmdOK", -1, 2520, 2820, 1560, 375},  {"cmdZrusit", -1, 4200, 2820, 1320, 375},
};

}  // namespace

// The form name and control names must match those given in the constructor of frmPlochaFV.
const vbf::FormLayout kPvAreaLayout{"frmPlochaFV", 6060, 3795, kPlaces};

}  // namespace zonedialogs
