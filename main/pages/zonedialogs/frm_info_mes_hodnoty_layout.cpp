// frm_info_mes_hodnoty_layout.cpp: the designed geometry of frmInfoMesHodnoty (twips): on each tab
// January to June on the left, July to December on the right, the note below the frame.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"lblNadpis", -1, 120, 120, 6360, 255});
  p.push_back({"SSTab1", -1, 120, 480, 6360, 4080});
  for (int t = 0; t < 3; ++t) {
    p.push_back({"Frame3", t, 120, 420, 6120, 2340, t});
    p.push_back({"lblPoznamka", t, 120, 2880, 6120, 1020, t});
    for (int m = 0; m < 12; ++m) {
      const int i = 12 * t + m;
      const vbf::Twips left = m < 6 ? 120 : 3120, top = 300 + (m % 6) * 330;
      p.push_back({"lblMesic", i, left, top + 30, 1140, 255});
      p.push_back({"txtTe", i, left + 1200, top, 1080, 285});
      p.push_back({"lblJednotka", i, left + 2340, top + 30, 240, 255});
    }
  }
  p.push_back({"cmdZrusit", -1, 5160, 4680, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kMonthlyAveragesLayout{"frmInfoMesHodnoty", 6720, 5655, [] {
                                              static const std::vector<ControlPlacement> places = Places();
                                              return std::span<const ControlPlacement>(places);
                                            }()};

}  // namespace zonedialogs
