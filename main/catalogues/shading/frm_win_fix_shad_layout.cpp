// frm_win_fix_shad_layout.cpp: the designed geometry of frmWinFixShad (twips): the list of sets on the
// left with its count below; on the right the name, the set's frame (the two switches, then either
// the three factors or the four obstacle frames two by two, each with its sketch and two dimensions),
// the comment; the buttons at the bottom.
#include <vector>

#include "main/catalogues/shading/form_layouts.h"

namespace shading {
namespace {

using vbf::ControlPlacement;

// A number box with its limit marker at its right end and, for a dimension, the unit after it.
void NumberRow(std::vector<ControlPlacement>& p, int index, vbf::Twips left, vbf::Twips top, bool unit) {
  p.push_back({"txtNumber", index, left, top, 780, 315});
  p.push_back({"cmdNumber", index, left + 645, top, 135, 315});
  if (unit) p.push_back({"lblUnit", index, left + 840, top + 30, 300, 255});
}

std::vector<ControlPlacement> Places() {
  std::vector<ControlPlacement> p{
      {"Label23", 2, 120, 120, 13560, 465},
      {"Outline1", -1, 120, 660, 3960, 6240},
      {"SSPanel3", -1, 120, 6960, 3960, 255},
      {"Label23", 0, 4260, 690, 1500, 255},
      {"txtNazev", -1, 5820, 660, 7860, 315},
      {"Frame15", -1, 4260, 1080, 9420, 6060},
      {"chkPevnePrekazky", -1, 120, 270, 9180, 255},
      {"chkStineni", -1, 120, 570, 9180, 450},
      {"Frame5", -1, 120, 1080, 9180, 1560},
      {"Frame1", -1, 120, 1080, 4530, 2400},
      {"Frame2", -1, 4650, 1080, 4530, 2400},
      {"Frame3", -1, 120, 3540, 4530, 2400},
      {"Frame4", -1, 4650, 3540, 4530, 2400},
      {"Label23", 1, 4260, 7290, 1500, 255},
      {"tNotes", -1, 5820, 7260, 7860, 480},
      {"cmdVymazat", -1, 120, 7860, 3960, 375},
      {"cmdPouzit", -1, 8280, 7860, 2640, 375},
      {"cmdNavrat", -1, 11040, 7860, 2640, 375},
      {"chkHorizont", -1, 4260, 7860, 1200, 255},
      // The factors.
      {"Label2", 15, 120, 330, 7500, 255},
      {"Label2", 16, 120, 720, 7500, 255},
      {"Label2", 17, 120, 1110, 7500, 255},
      // The overhang in section.
      {"lblSketch", 0, 120, 270, 2820, 255},
      {"Shape4", 0, 600, 600, 120, 1560},
      {"Shape4", 1, 600, 1200, 120, 600},
      {"Shape5", 0, 720, 720, 1320, 120},
      {"lblExterior", 0, 1680, 1500, 240, 255},
      // The left side wall in plan.
      {"lblSketch", 1, 120, 270, 2820, 255},
      {"Shape4", 2, 240, 900, 2640, 120},
      {"Shape4", 3, 600, 1020, 120, 840},
      {"Shape4", 4, 540, 1860, 240, 120},
      {"lblExterior", 1, 1500, 1500, 240, 255},
      // The right side wall in plan.
      {"lblSketch", 2, 120, 270, 2820, 255},
      {"Shape4", 6, 240, 900, 2640, 120},
      {"Shape4", 7, 2400, 1020, 120, 840},
      {"Shape4", 8, 2340, 1860, 240, 120},
      {"lblExterior", 2, 1260, 1500, 240, 255},
      // The surrounding buildings in section and in plan, with the sectors around the opening.
      {"lblSketch", 3, 120, 270, 2820, 255},
      {"Shape4", 11, 240, 560, 90, 460},
      {"Shape4", 12, 1500, 600, 600, 420},
      // The lines of sight from the opening to the buildings' top.
      {"Shape4", 15, 330, 640, 1170, 45},
      {"Shape4", 17, 330, 780, 1170, 45},
      {"lblExterior", 3, 780, 840, 240, 255},
      {"lblSketch", 4, 120, 1080, 2820, 255},
      {"Shape4", 13, 1200, 1380, 600, 90},
  };
  NumberRow(p, 0, 7800, 300, false);
  NumberRow(p, 1, 7800, 690, false);
  NumberRow(p, 2, 7800, 1080, false);
  for (int frame = 0; frame < 4; ++frame) {
    NumberRow(p, 3 + 2 * frame, 3060, 600, true);
    NumberRow(p, 4 + 2 * frame, 3060, 1080, true);
  }
  struct Sector {
    vbf::Twips shapeLeft, shapeTop, boxLeft, boxTop;
  };
  constexpr Sector kSectors[8] = {{1920, 1380, 2130, 1350}, {1920, 1620, 2130, 1590}, {1860, 1860, 1845, 2070},
                                  {1620, 1860, 1605, 2070}, {1380, 1860, 1365, 2070}, {1140, 1860, 1125, 2070},
                                  {900, 1620, 660, 1590},   {900, 1380, 660, 1350}};
  for (int i = 0; i < 8; ++i) {
    p.push_back({"Shape7", i, kSectors[i].shapeLeft, kSectors[i].shapeTop, 180, 150});
    p.push_back({"chkSeg", i, kSectors[i].boxLeft, kSectors[i].boxTop, 210, 210});
  }
  return p;
}

const std::vector<ControlPlacement> kPlaces = Places();

}  // namespace

const vbf::FormLayout kWinFixShadLayout{"frmWinFixShad", 13920, 8820, kPlaces};

}  // namespace shading
