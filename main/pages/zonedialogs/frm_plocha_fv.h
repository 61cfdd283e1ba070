// frm_plocha_fv.h: frmPlochaFV, the total area [m2] and nominal output [kWp] of a photovoltaic system
// from the width, length and nominal output of one panel and the number of panels, recomputed at every
// change. A self-contained calculator: OK writes the four field texts to the settings PVWidth, PVLength,
// PVOutput and PVNumber; "Storno" (and the close box) leaves "-100" in lblPlocha.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace zonedialogs {

class frmPlochaFV : public vbf::Form {
 public:
  // `shell`: where OK writes the fields (none in tests).
  frmPlochaFV(vbf::Runtime& rt, char separator, shell::ShellState* shell = nullptr);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // width [m], length [m], output [Wp], count
  vbf::ControlArray<vbf::Label> Label1;       // 0..3 the fields, 4..5 the results
  vbf::ControlArray<vbf::Label> lblUnit;      // 0..5
  vbf::Label lblPlocha, lblkWp;
  vbf::CommandButton cmdOK, cmdZrusit;

  void ComputePvArea();

 private:
  char separator_;
  shell::ShellState* shell_;
};

}  // namespace zonedialogs
