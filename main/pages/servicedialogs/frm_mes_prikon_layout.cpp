// frm_mes_prikon_layout.cpp: the designed geometry of frmMesPrikon (twips).
#include <vector>

#include "main/pages/servicedialogs/form_layouts.h"

namespace servicedialogs {
namespace {

using vbf::ControlPlacement;

// Rows hold name, array index (-1 for a single control), left, top, width and height.
std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 7800, 435});
  p.push_back({"Frame3", -1, 120, 660, 7800, 2520});
  for (int m = 0; m < 12; ++m) {
    // Two columns of six months, filled downwards: m = 8 comes to x = 4020, y = 300 + 2 * 360 =
    // 1020, inside the frame.
    const vbf::Twips x = m < 6 ? 120 : 4020, y = 300 + (m % 6) * 360;
    p.push_back({"Label3", m, x, y + 30, 1500, 255});
    p.push_back({"txtTe", m, x + 1560, y, 876, 315});
    // The marker lies over the last 135 twips of the 876 wide box, so the form narrows the box to
    // 741 when it shows the marker.
    p.push_back({"cmdTe", m, x + 1560 + 741, y, 135, 315});
  }
  p.push_back({"Label1", 3, 6240, 3240, 900, 255});
  p.push_back({"Label1", 2, 120, 3240, 6000, 255});
  p.push_back({"chkPouzit", -1, 120, 3600, 7800, 255});
  p.push_back({"Label1", 1, 120, 3900, 7800, 435});
  p.push_back({"cmdPrenest", -1, 120, 4440, 4560, 375});
  p.push_back({"cmdZrusit", -1, 6600, 4440, 1320, 375});
  return p;
}

}  // namespace

// The vector is static because the span handed to the layout just points at its rows.
const vbf::FormLayout kMonthlyFanPowerLayout{"frmMesPrikon", 8220, 5340, [] {
                                               static const std::vector<ControlPlacement> places = Places();
                                               return std::span<const ControlPlacement>(places);
                                             }()};

}  // namespace servicedialogs
