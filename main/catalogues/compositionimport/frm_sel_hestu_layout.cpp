// frm_sel_hestu_layout.cpp: the chooser: the explanation, the list of constructions, the preview grid
// of 15 layer rows (number, name, thickness, conductivity), OK and Storno.
#include <vector>

#include "main/catalogues/compositionimport/form_layouts.h"
#include "main/catalogues/compositionimport/layer_preview.h"

namespace compositionimport {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Controls() {
  std::vector<ControlPlacement> c{
      {"Label1", -1, 120, 120, 8160, 480},   {"Label2", 0, 120, 690, 2400, 255},
      {"Combo1", -1, 120, 990, 8160, 315},   {"Shape5", -1, 90, 960, 8220, 339},
      {"Label2", 5, 120, 1440, 4000, 255},
  };
  AppendPreviewPlaces(c, 1740);
  c.push_back({"cmdOK", -1, 5760, 6180, 1215, 375});
  c.push_back({"cmdNavrat", -1, 7065, 6180, 1215, 375});
  return c;
}

const std::vector<ControlPlacement> kControls = Controls();

}  // namespace

const vbf::FormLayout kFrmSelHestuLayout{"frmSelHestu", 8520, 7080, kControls};

}  // namespace compositionimport
