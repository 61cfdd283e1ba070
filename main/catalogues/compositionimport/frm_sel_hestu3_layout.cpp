// frm_sel_hestu3_layout.cpp: the multiple chooser: the explanation, the list of constructions, the
// preview grid of 15 layer rows, the two check boxes, OK and Storno.
#include <vector>

#include "main/catalogues/compositionimport/form_layouts.h"

namespace compositionimport {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Controls() {
  std::vector<ControlPlacement> c{
      {"Label1", -1, 120, 120, 8160, 480},  {"Label2", 0, 120, 690, 2400, 255},
      {"Combo1", -1, 120, 960, 8160, 1530}, {"Label2", 5, 120, 2610, 4000, 255},
      {"Label2", 1, 120, 2910, 480, 255},   {"Label2", 2, 630, 2910, 4500, 255},
      {"Label2", 3, 5160, 2910, 1320, 255}, {"Label2", 4, 6510, 2910, 1770, 255},
  };
  for (int r = 0; r < 15; ++r) {
    const vbf::Twips y = 3210 + r * 270;
    c.push_back({"CV", r, 120, y, 480, 255});
    c.push_back({"NV", r, 630, y, 4500, 255});
    c.push_back({"TV", r, 5160, y, 1320, 255});
    c.push_back({"LV", r, 6510, y, 1770, 255});
  }
  c.push_back({"chkAll", -1, 120, 7350, 8160, 255});
  c.push_back({"chkNaKonec", -1, 120, 7650, 8160, 255});
  c.push_back({"cmdOK", -1, 5760, 8040, 1215, 375});
  c.push_back({"cmdNavrat", -1, 7065, 8040, 1215, 375});
  return c;
}

const std::vector<ControlPlacement> kControls = Controls();

}  // namespace

const vbf::FormLayout kFrmSelHestu3Layout{"frmSelHestu3", 8520, 8940, kControls};

}  // namespace compositionimport
