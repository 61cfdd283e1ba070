// frm_vyska_mistnosti_layout.cpp: the designed geometry of frmVyskaMIstnosti (twips).
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

// Label2 is listed in reading order, 0, 2, 1: both hints come first, then the field's caption. OK
// ends at 6360, flush with the hints.
constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label2", 0, 120, 120, 6240, 435},
    {"Label2", 2, 120, 600, 6240, 435},
    {"Label2", 1, 120, 1200, 3480, 255},
    {"txtNumber", -1, 3720, 1155, 1000, 315},
    {"lblJednotka", -1, 4800, 1200, 360, 255},
    {"cmdOK", -1, 5040, 1680, 1320, 375},
};

}  // namespace

// Leaves 240 twips right of the hints.
const vbf::FormLayout kRoomHeightLayout{"frmVyskaMIstnosti", 6600, 2655, kPlaces};

}  // namespace servicedialogs
