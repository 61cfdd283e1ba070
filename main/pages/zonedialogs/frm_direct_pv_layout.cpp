// frm_direct_pv_layout.cpp: the designed geometry of frmDirectPV (twips): the explanations across the
// top, the grid on the left, the chart on the right, the commands below the chart.
#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Label3", 0, 120, 120, 11760, 435},
    {"Label3", 1, 120, 600, 11760, 435},
    {"Label3", 2, 120, 1080, 11760, 255},
    {"Label3", 5, 120, 1470, 2900, 255},
    {"cmbJedn", -1, 3060, 1425, 1500, 315},
    {"Label3", 3, 120, 1900, 3600, 255},
    {"Grid1", -1, 120, 2200, 3600, 5400},
    {"Label3", 4, 3960, 1900, 7920, 255},
    {"Picture1", -1, 3960, 2200, 7920, 4750},
    {"cmdClipboard", -1, 3960, 7140, 2400, 375},
    {"cmdFile", -1, 6480, 7140, 2400, 375},
    {"cmdDelete", -1, 9000, 7140, 1500, 375},
    {"cmdOK", -1, 9000, 7680, 1320, 375},
    {"cmdZrusit", -1, 10440, 7680, 1320, 375},
    {"chkPouzit", -1, 3960, 7680, 300, 255},
};

}  // namespace

const vbf::FormLayout kDirectProductionLayout{"frmDirectPV", 12000, 8655, kPlaces};

}  // namespace zonedialogs
