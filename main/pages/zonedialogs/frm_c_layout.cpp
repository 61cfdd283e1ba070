// frm_c_layout.cpp: the designed geometry of frmC (twips): the three hints above the tabs; on each tab
// the group's area, the column headings and five layer rows (check box, catalogue button, name and
// four numbers); the result and the commands below.
#include <vector>

#include "main/pages/zonedialogs/form_layouts.h"

namespace zonedialogs {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  p.push_back({"Label1", 0, 120, 120, 9960, 435});
  p.push_back({"Label1", 1, 120, 600, 9960, 660});
  p.push_back({"Label1", 2, 120, 1320, 9960, 435});
  p.push_back({"SSTab1", -1, 120, 1860, 9960, 3180});
  for (int g = 0; g < 4; ++g) {
    p.push_back({"lblA", g, 120, 450, 3000, 255, g});
    p.push_back({"txtA", g, 3240, 420, 1080, 285, g});
    p.push_back({"lblAUnit", g, 4440, 450, 480, 255, g});
    p.push_back({"lblSkladby", g, 120, 870, 4200, 255, g});
    constexpr vbf::Twips kColumns[] = {900, 4200, 5520, 6840, 8400};
    constexpr vbf::Twips kWidths[] = {3240, 1260, 1260, 1500, 1440};
    for (int col = 0; col < 5; ++col)
      p.push_back({"lblHlavicka", 5 * g + col, kColumns[col], 1140, kWidths[col], 390, g});
    for (int n = 0; n < 5; ++n) {
      const int k = 5 * g + n;
      const vbf::Twips top = 1560 + n * 300;
      p.push_back({"chkVrstva", k, 120, top, 480, 285, g});
      p.push_back({"cmdKatalog", k, 600, top, 240, 285, g});
      for (int col = 0; col < 5; ++col) {
        const std::string_view names[] = {"txtJmeno", "txtD", "txtLa", "txtC", "txtRo"};
        p.push_back({names[col], k, kColumns[col], top, kWidths[col] - 60, 285, g});
      }
    }
  }
  p.push_back({"Label1", 3, 120, 5220, 2400, 255});
  p.push_back({"lblG", -1, 2520, 5220, 1200, 255});
  p.push_back({"Label1", 4, 3840, 5220, 600, 255});
  p.push_back({"cmdVypocitat", -1, 5640, 5160, 1320, 375});
  p.push_back({"cmdOK", -1, 7200, 5160, 1320, 375});
  p.push_back({"cmdZrusit", -1, 8760, 5160, 1320, 375});
  return p;
}

}  // namespace

const vbf::FormLayout kDetailedCapacityLayout{"frmC", 10320, 6135, [] {
                                                static const std::vector<ControlPlacement> places = Places();
                                                return std::span<const ControlPlacement>(places);
                                              }()};

}  // namespace zonedialogs
