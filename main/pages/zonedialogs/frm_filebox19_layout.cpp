// frm_filebox19_layout.cpp: the designed geometry of frmFilebox19 (twips): the explanation, the frame
// with the twelve months in rows and the three systems in columns, the switch with its note, the
// double-click hint and the two commands.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 6360, 435});
  p.push_back({"Frame1", -1, 120, 660, 6360, 4560});
  constexpr std::string_view kBoxes[] = {"txtZdroj1", "txtZdroj2", "txtZdroj3"};
  for (int s = 0; s < 3; ++s) p.push_back({"Label3", 12 + s, 1560 + s * 1560, 270, 1320, 255});
  for (int m = 0; m < 12; ++m) {
    const vbf::Twips top = 570 + m * 330;
    p.push_back({"Label3", m, 120, top + 30, 1320, 255});
    for (int s = 0; s < 3; ++s) {
      p.push_back({kBoxes[s], m, 1560 + s * 1560, top, 1080, 285});
      p.push_back({"lblPct", 12 * s + m, 2700 + s * 1560, top + 30, 240, 255});
    }
  }
  p.push_back({"Label1", 1, 120, 5280, 6360, 255});
  p.push_back({"chkVymenik", -1, 120, 5640, 6360, 285});
  p.push_back({"Label1", 2, 360, 5940, 6120, 435});
  p.push_back({"txtPodil1", -1, 4260, 6480, 240, 285});
  p.push_back({"txtPodil2", -1, 4560, 6480, 240, 285});
  p.push_back({"txtPodil3", -1, 4860, 6480, 240, 285});
  p.push_back({"cmdPrenest", -1, 120, 6480, 4080, 375});
  p.push_back({"cmdZpet", -1, 5160, 6480, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kMonthlySharesLayout{"frmFilebox19", 6720, 7455, [] {
                                             static const std::vector<ControlPlacement> places = Places();
                                             return std::span<const ControlPlacement>(places);
                                           }()};

}  // namespace zonedialogs
