// frm_csn_te.h: frmCSNTe, the modal dialog of the design outdoor temperature by district, town and
// altitude. The caller shows it and reads txtTe: the whole-degree temperature after "Použít", "-100"
// after "Storno" or any other way of closing it; then it unloads the dialog.
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}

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

// The table shown over its caller with the hourglass while it loads, placed by the user's placement
// setting when `state` is given; the text of txtTe as it closed ("-100": Storno or the close box).
[[nodiscard]] std::string PickDesignOutdoorTemperature(vbf::Runtime& rt, char separator, const shell::ShellState* state);

// As above, written into `target` (the decimal separator made the locale's) unless the table was
// cancelled; `target` then takes the focus.
void PickDesignOutdoorTemperatureInto(vbf::Runtime& rt, char separator, vbf::TextBox& target,
                                      const shell::ShellState* state);

}  // namespace calculators
