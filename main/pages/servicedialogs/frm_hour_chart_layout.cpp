// frm_hour_chart_layout.cpp: the designed geometry of frmHourChart (twips). The chart keeps the 5 : 3
// proportion of its user scale.
#include <vector>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;

// Each row gives name, index in the control array (-1 for a control that stands alone), left, top,
// width and height. A new width for Picture1 needs a new height to match: 8160 / 5 * 3 = 4896.
std::vector<ControlPlacement> Places() {
  return {
      {"Label1", 17, 120, 120, 8160, 255},
      {"Shape5", 0, 120, 480, 4440, 339},
      {"Label1", 0, 240, 540, 660, 255},
      {"cmbMesic", -1, 960, 492, 1620, 315},
      {"Label1", 1, 2760, 540, 480, 255},
      {"cmbDen", -1, 3300, 492, 1140, 315},
      {"Shape5", 1, 4680, 480, 3600, 339},
      {"lblDen", -1, 4800, 540, 3360, 255},
      {"Label1", 2, 120, 960, 8160, 255},
      {"Picture1", -1, 120, 1260, 8160, 4896},
      {"lblFile", -1, 120, 6300, 1200, 255},
      {"lblCol", -1, 1440, 6300, 600, 255},
      {"lblColor", -1, 2160, 6300, 1200, 255},
      {"cmdOK", -1, 6960, 6300, 1320, 375},
  };
}

}  // namespace

// The layout takes a span, which owns no rows. The vector inside the lambda is therefore static:
// as a plain local it would be gone when the lambda returns, and the span would point at freed
// memory.
const vbf::FormLayout kHourChartLayout{"frmHourChart", 8520, 7380, [] {
                                         static const std::vector<ControlPlacement> places = Places();
                                         return std::span<const ControlPlacement>(places);
                                       }()};

}  // namespace servicedialogs
