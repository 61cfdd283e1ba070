// frm_sol_kol_layout.cpp: the designed geometry of frmSolKol (twips): the collector's frame with its
// fields and lists on the left, the illustration on the right, the commands below.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Frame1", -1, 120, 120, 7800, 3960},
    {"Label1", 0, 120, 330, 4200, 255},  {"txtNumber", 0, 4440, 300, 876, 315},
    {"cmdNumber", 0, 5181, 300, 135, 315}, {"lblUnit", 0, 5400, 330, 600, 255},
    {"chkTypVypKol", -1, 120, 720, 7500, 255},
    {"Shape6", -1, 60, 660, 7680, 339},
    {"Shape5", -1, 60, 1020, 7680, 339},
    {"Label1", 5, 120, 1080, 1000, 255},  {"cmbTypKolektoru", -1, 1200, 1035, 6360, 315},
    {"Label1", 1, 120, 1560, 4200, 255}, {"txtNumber", 1, 4440, 1530, 876, 315},
    {"cmdNumber", 1, 5181, 1530, 135, 315}, {"lblUnit", 1, 5400, 1560, 600, 255},
    {"Label1", 4, 120, 2010, 4200, 255}, {"cmbOrientace", -1, 4440, 1965, 2400, 315},
    {"Label1", 2, 120, 2460, 4200, 255}, {"txtNumber", 2, 4440, 2430, 876, 315},
    {"cmdNumber", 2, 5181, 2430, 135, 315}, {"lblUnit", 2, 5400, 2460, 600, 255},
    {"Label1", 3, 120, 2910, 4200, 255}, {"txtNumber", 3, 4440, 2880, 876, 315},
    {"cmdNumber", 3, 5181, 2880, 135, 315},
    {"Picture1", -1, 8040, 180, 3000, 3900},
    {"chkPouzit", -1, 120, 4320, 300, 255},
    {"cmdOK", -1, 7320, 4320, 2160, 375},
    {"cmdStorno", -1, 9600, 4320, 1440, 375},
};

}  // namespace

const vbf::FormLayout kCollectorDialogLayout{"frmSolKol", 11280, 5295, kPlaces};

}  // namespace servicedialogs
