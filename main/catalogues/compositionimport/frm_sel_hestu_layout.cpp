// frm_sel_hestu_layout.cpp: the chooser: the explanation, the list of constructions, the preview grid
// of 15 layer rows (number, name, thickness, conductivity), OK and Storno.
#include <vector>

#include "main/catalogues/compositionimport/form_layouts.h"

namespace compositionimport {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Controls() {
  std::vector<ControlPlacement> c{
      {"Label1", -1, 120, 120, 8160, 480},   {"Label2", 0, 120, 690, 2400, 255},
      {"Combo1", -1, 120, 990, 8160, 315},   {"Shape5", -1, 90, 960, 8220, 339},
      {"Label2", 5, 120, 1440, 4000, 255},   {"Label2", 1, 120, 1740, 480, 255},
      {"Label2", 2, 630, 1740, 4500, 255},   {"Label2", 3, 5160, 1740, 1320, 255},
      {"Label2", 4, 6510, 1740, 1770, 255},
  };
  for (int r = 0; r < 15; ++r) {
    const vbf::Twips y = 2040 + r * 270;
    c.push_back({"CV", r, 120, y, 480, 255});
    c.push_back({"NV", r, 630, y, 4500, 255});
    c.push_back({"TV", r, 5160, y, 1320, 255});
    c.push_back({"LV", r, 6510, y, 1770, 255});
  }
  c.push_back({"cmdOK", -1, 5760, 6180, 1215, 375});
  c.push_back({"cmdNavrat", -1, 7065, 6180, 1215, 375});
  return c;
}

const std::vector<ControlPlacement> kControls = Controls();

}  // namespace

const vbf::FormLayout kFrmSelHestuLayout{"frmSelHestu", 8520, 7080, kControls};

}  // namespace compositionimport
