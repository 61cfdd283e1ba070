// frm_volba_c_layout.cpp: the designed geometry of frmVolbaC (twips): the two options in their frame,
// the two commands below.
#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

constexpr vbf::ControlPlacement kPlaces[] = {
    {"Frame3D1", -1, 120, 120, 3600, 1080},
    {"optRadka", 0, 240, 330, 3120, 285},
    {"optRadka", 1, 240, 660, 3120, 285},
    {"cmdOK", -1, 360, 1380, 1440, 375},
    {"cmdZrusit", -1, 2040, 1380, 1440, 375},
};

}  // namespace

const vbf::FormLayout kHeatCapacityMethodLayout{"frmVolbaC", 3960, 2280, kPlaces};

}  // namespace servicedialogs
