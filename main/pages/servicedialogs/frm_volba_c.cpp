/*
 * Offers two ways of computing heat capacity and reports the pick through the option buttons
 * themselves. Leaving without OK clears both options, which method() reads as None, so no separate
 * result flag is needed.
 */
#include "main/pages/servicedialogs/frm_volba_c.h"

#include "common/string_table.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"

namespace servicedialogs {

frmVolbaC::frmVolbaC(vbf::Runtime& rt)
    : vbf::Form(rt, "frmVolbaC"), Frame3D1(*this, "Frame3D1"), optRadka(*this, "optRadka", {0, 1}, &Frame3D1),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kHeatCapacityMethodLayout);
  setCaption(common::str(8967));
  Frame3D1.setCaption(common::str(8964));
  optRadka[0].setCaption(common::str(8965));
  optRadka[1].setCaption(common::str(8966));
  // Preselected, so OK straight after opening gives Approximate.
  optRadka[0].setValue(true);
  cmdOK.setCaption(common::str(24));
  cmdOK.setDefault(true);
  cmdZrusit.setCaption(common::str(25));
  cmdZrusit.setCancel(true);
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    clearOptions();
    hide();
  };
  // OK and Storno hide the form first, so an unload after them finds it invisible and leaves the
  // choice alone. Without the test, unloading after OK would erase the answer.
  QueryUnload += [this](bool&) {
    if (visible()) clearOptions();  // the close box is "Storno"
  };
}

void frmVolbaC::clearOptions() {
  optRadka[0].setValue(false);
  optRadka[1].setValue(false);
}

HeatCapacityMethod frmVolbaC::method() const {
  if (optRadka[0].value()) return HeatCapacityMethod::Approximate;
  if (optRadka[1].value()) return HeatCapacityMethod::Exact;
  return HeatCapacityMethod::None;
}

}  // namespace servicedialogs
