// frm_vymenik_layout.cpp: the designed geometry of frmVymenik (twips): the introduction and the
// explanation across, on the left the twelve months in two columns with the sign rule, the switch, its
// note and the orientation values; on the right the chart with its legend; the commands at the foot.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 10560, 435});
  p.push_back({"Label1", 1, 120, 600, 10560, 660});
  p.push_back({"Label1", 2, 120, 1320, 5040, 435});
  for (int m = 0; m < 12; ++m) {
    const vbf::Twips left = m < 6 ? 120 : 2640, top = 1860 + (m % 6) * 330;
    p.push_back({"lblMesic", m, left, top + 30, 1080, 255});
    p.push_back({"txtTe", m, left + 1140, top, 900, 285});
    p.push_back({"lblC", m, left + 2100, top + 30, 240, 255});
  }
  p.push_back({"Label1", 3, 120, 3900, 5040, 255});
  p.push_back({"chkVymenik", -1, 120, 4260, 5040, 480});
  p.push_back({"Label1", 4, 360, 4800, 4800, 660});
  p.push_back({"Label1", 5, 120, 5520, 5040, 840});
  p.push_back({"pctTeplota", -1, 5400, 1320, 5280, 3600});
  p.push_back({"Line1", 0, 5520, 5100, 480, 60});
  p.push_back({"Label1", 6, 6120, 5010, 4560, 255});
  p.push_back({"Line1", 1, 5520, 5430, 480, 60});
  p.push_back({"Label1", 7, 6120, 5340, 4560, 255});
  p.push_back({"cmdPrenest", -1, 5400, 6540, 2400, 375});
  p.push_back({"cmdOK", -1, 9360, 6540, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kSupplyAirLayout{"frmVymenik", 10920, 7515, [] {
                                         static const std::vector<ControlPlacement> places = Places();
                                         return std::span<const ControlPlacement>(places);
                                       }()};

}  // namespace zonedialogs
