// frm_prestup.h: frmPrestup, the modal calculator of the surface heat transfer resistance of a
// construction (internal or external side). The caller presets the side and the temperature, shows it
// and reads result(): the resistance after "OK (použít)", nothing after "Storno" or the close box.
#pragma once

#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmPrestup : public vbf::Form {
 public:
  frmPrestup(vbf::Runtime& rt, char separator);

  vbf::Frame Frame1;
  vbf::ControlArray<vbf::Frame> Frame3D2;
  vbf::ControlArray<vbf::OptionButton> optTyp, optPoloha;
  vbf::ControlArray<vbf::TextBox> txtNumber;  // 0 temperature, 1 emissivity, 2 wind speed
  vbf::ControlArray<vbf::Label> Label2;
  vbf::Label Label1, Label3;
  vbf::CommandButton cmdOK, cmdZrusit;

  // Marks the side (0 internal, 1 external) and sets the temperature, as the construction-type page does.
  void Preset(int side, float temperature);
  [[nodiscard]] std::optional<float> result() const { return result_; }

 private:
  void showSide();
  void compute();

  char separator_;
  std::optional<float> result_;
};

}  // namespace calculators
