// frm_filebox13_layout.cpp: the geometry of the energy-use page (twips): the header with the toolbar,
// the introduction, the name and the inclusion; the lighting, ventilation and other-use frames with
// one caption, field and unit per line; the overview list.
#include <vector>

#include "main/ui/skeleton_layout.h"
#include "main/pages/unheateduse/form_layouts.h"

namespace pages::unheateduse {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kWidth = 12600, kLine = 345, kLabel = 7000, kField = 876, kFieldX = 7260, kUnitX = 8256;

// A number line of a frame: caption, field, marker and unit.
void NumberLine(std::vector<ControlPlacement>& p, int i, Twips y) {
  p.push_back({"lblPopis", i, 120, y + 30, kLabel, 255});
  p.push_back({"txtNumber", i, kFieldX, y, kField, 315});
  p.push_back({"cmdNumber", i, kFieldX + kField - 135, y + 15, 135, 285});
  p.push_back({"lblJednotka", i, kUnitX, y + 30, 1500, 255});
}

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p;
  PlaceSkeletonHeader(p, 11880);
  p.push_back({"lblUvod", -1, 120, 540, 12360, 435});
  p.push_back({"lblNazev", -1, 120, 1050, 1800, 255});
  p.push_back({"txtString", -1, 1980, 1020, 6000, 315});
  p.push_back({"chkZahrnout", -1, 8160, 1050, 4320, 255});
  // Lighting.
  Twips top = 1440;
  p.push_back({"Frame4", 2, 120, top, 12360, 4215});
  Twips y = 300;
  for (int i : {0, 1, 2, 3, 4, 15, 13, 6}) {
    NumberLine(p, i, y);
    y += kLine;
  }
  p.push_back({"lblDistr", -1, 120, y + 30, 3000, 255});
  p.push_back({"cmbDistrOsv", -1, kFieldX, y, 3000, 315});
  y += kLine;
  p.push_back({"chkCountWp", -1, 120, y, 9000, 255});
  y += kLine;
  NumberLine(p, 5, y);
  p.push_back({"chkLight", -1, 9720, 300, 2400, 255});
  p.push_back({"SSPanel4", -1, 9720, 660, 2500, 1100});
  p.push_back({"lblPopis", 10, 60, 60, 1400, 255});
  p.push_back({"txtNumber", 10, 1500, 60, 876, 315});
  p.push_back({"cmdNumber", 10, 2241, 75, 135, 285});
  p.push_back({"lblJednotka", 10, 60, 420, 1400, 255});
  p.push_back({"lblPopis", 11, 60, 780, 1400, 255});
  p.push_back({"txtNumber", 11, 1500, 720, 876, 315});
  p.push_back({"cmdNumber", 11, 2241, 735, 135, 285});
  p.push_back({"lblJednotka", 11, 1500, 420, 900, 255});
  // Forced ventilation; the notice covers its inputs while the space is not ventilated.
  top += 4215 + 60;
  p.push_back({"Frame3", -1, 120, top, 12360, 2835});
  NumberLine(p, 7, 300);
  p.push_back({"lblVZT", -1, 120, 675, 3000, 255});
  p.push_back({"cmbTypVZT", -1, 3180, 645, 8400, 315});
  p.push_back({"Shape5", 0, 3180 - 15, 645 - 15, 8400 + 30, 315 + 30});
  p.push_back({"tlbTypVZT", -1, 11700, 615, 540, 375});
  p.push_back({"lblTypVZT", -1, 3180, 1020, 9000, 255});
  y = 1335;
  for (int i : {14, 16, 17, 18}) {
    NumberLine(p, i, y);
    y += kLine;
  }
  p.push_back({"SSPanel1", -1, 60, 630, 12240, 2100});
  // Other uses.
  top += 2835 + 60;
  p.push_back({"Frame5", -1, 120, top, 12360, 720});
  NumberLine(p, 9, 300);
  p.push_back({"Label23", -1, 120, 9375, 2000, 255});
  p.push_back({"lstSeznam", -1, 120, 9630, 12360, 600});
  p.push_back({"cmdEnlarge", -1, 120, 10290, 1000, 315});
  p.push_back({"Label7", -1, 1320, 10320, 1500, 255});
  p.push_back({"pnlTip", -1, 2880, 10320, 7200, 255});
  p.push_back({"cmdReduce", -1, 11480, 10290, 1000, 315});
  return p;
}

}  // namespace

const vbf::FormLayout& UnheatedUsePageLayout() {
  static const std::vector<ControlPlacement> places = Places();
  static const vbf::FormLayout layout{"frmFilebox13", kWidth, 11170, places};
  return layout;
}

}  // namespace pages::unheateduse
