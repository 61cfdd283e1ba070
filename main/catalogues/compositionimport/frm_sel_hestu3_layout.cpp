// frm_sel_hestu3_layout.cpp: the multiple chooser: the explanation, the list of constructions, the
// preview grid of 15 layer rows, the two check boxes, OK and Storno.
#include <vector>

#include "main/catalogues/compositionimport/form_layouts.h"
#include "main/catalogues/compositionimport/layer_preview.h"

namespace compositionimport {
namespace {

using vbf::ControlPlacement;

std::vector<ControlPlacement> Controls() {
  std::vector<ControlPlacement> c{
      {"Label1", -1, 120, 120, 8160, 480},  {"Label2", 0, 120, 690, 2400, 255},
      {"Combo1", -1, 120, 960, 8160, 1530}, {"Label2", 5, 120, 2610, 4000, 255},
  };
  AppendPreviewPlaces(c, 2910);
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
