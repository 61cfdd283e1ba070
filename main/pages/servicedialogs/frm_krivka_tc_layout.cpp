// frm_krivka_tc_layout.cpp: the designed geometry of frmKrivkaTC (twips).
#include <vector>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;

// Rows hold name, array index (-1 for a single control), left, top, width and height. The indexes
// tie these places to the texts the form's constructor assigns.
std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 9600, 255});
  p.push_back({"chkPouzitkrivku", -1, 120, 450, 9600, 255});
  p.push_back({"Label1", 3, 2400, 840, 6000, 255});
  for (int t = 0; t < 6; ++t) p.push_back({"Label1", 4 + t, 2400 + t * 1200, 1110, 1100, 255});
  // Heating (points 0..5) and hot water (6..11): a COP row above an output row.
  for (int group = 0; group < 2; ++group) {
    // The groups start at 1440 and 2640. Their last row of boxes ends at top + 630 + 315 = top +
    // 945, which leaves 255 free before the next group.
    const vbf::Twips top = 1440 + group * 1200;
    p.push_back({"Label1", 1 + group, 120, top, 2200, 255});
    p.push_back({"Label1", 10 + 2 * group, 120, top + 300, 2200, 255});
    p.push_back({"Label1", 11 + 2 * group, 120, top + 660, 2200, 255});
    for (int t = 0; t < 6; ++t) {
      // Boxes of the second group follow on from 6: group 1, t = 2 is txtCOP(8) at left 4800, top
      // 2640 + 270 = 2910.
      p.push_back({"txtCOP", 6 * group + t, 2400 + t * 1200, top + 270, 1000, 315});
      p.push_back({"txtVykon", 6 * group + t, 2400 + t * 1200, top + 630, 1000, 315});
    }
  }
  p.push_back({"Label1", 14, 120, 3960, 4680, 255});
  p.push_back({"Label1", 15, 5040, 3960, 4680, 255});
  // The left column holds the COP charts 0 and 1, the right one the output charts 2 and 3, hence
  // the order 0, 2, 1, 3 by rows.
  p.push_back({"Picture1", 0, 120, 4260, 4680, 1560});
  p.push_back({"Picture1", 2, 5040, 4260, 4680, 1560});
  p.push_back({"Picture1", 1, 120, 5940, 4680, 1560});
  p.push_back({"Picture1", 3, 5040, 5940, 4680, 1560});
  p.push_back({"Label1", 16, 120, 7620, 9600, 660});
  p.push_back({"Label1", 17, 120, 8340, 9600, 435});
  p.push_back({"cmdOK", -1, 8400, 8880, 1320, 375});
  return p;
}

}  // namespace

// The span refers to the static vector's storage, so that vector has to outlive the lambda.
const vbf::FormLayout kPerformanceCurvesLayout{"frmKrivkaTC", 10020, 9780, [] {
                                                 static const std::vector<ControlPlacement> places = Places();
                                                 return std::span<const ControlPlacement>(places);
                                               }()};

}  // namespace servicedialogs
