// frm_csn_te.h: frmCSNTe, the modal dialog of the design outdoor temperature by district, town and
// altitude. The caller shows it and reads txtTe: the whole-degree temperature after "Použít", "-100"
// after "Storno" or any other way of closing it; then it unloads the dialog.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmCSNTe : public vbf::Form {
 public:
  // separator: the locale's decimal separator.
  frmCSNTe(vbf::Runtime& rt, char separator);

  vbf::Frame Frame1, Frame2;
  vbf::ComboBox cmbOkres;
  vbf::ControlArray<vbf::OptionButton> optVyska;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::TextBox txtVNM;
  vbf::Panel3D SSPanel1;
  vbf::Shape Shape5;
  vbf::TextBox txtTe;
  vbf::CommandButton cmdOK, cmdZrusit;

  [[nodiscard]] float designTemperature() const { return te_; }

 private:
  void onLoad();
  void update(int mode);
  void wireAltitude();

  char separator_;
  float te_ = 0;
};

}  // namespace calculators
