// frm_pn.h: frmPn, the modal estimate of the installed lighting power of a space from its floor area,
// the required illuminance, the specific power of the lighting system at the room index of a typical
// room and three correction factors. Each value comes from a table item of its list or, through the
// list's last item, from the user. Every change sets the result back to "0", so "OK (použít)" takes
// only a result that fits the fields. The caller presets fields, shows it, reads result() and unloads
// it; "Storno", Esc and the close box leave "-100" (nothing taken).
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmPn : public vbf::Form {
 public:
  frmPn(vbf::Runtime& rt, char separator);

  // 0 area, 1 length, 2 width, 3 height of the luminaires, 4 illuminance, 5 F,CA, 6 F,L, 7 specific
  // power, 8 F,C, 9 room index (shown only).
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::Label> Label3;  // 0 introduction, the captions of the fields and lists
  vbf::ControlArray<vbf::Label> Label2;  // units: 0 m2, 1 lx, 2..4 m, 5 W/(m2.lx), 6 W
  vbf::ControlArray<vbf::Label> Label1;  // 0 the caption of the result
  vbf::ControlArray<vbf::Shape> Shape5;  // the frames around the four lists
  vbf::Frame Frame1;                     // the result row
  vbf::Label lblMa;                      // the result [W]; "0" until computed, "-100" when cancelled
  vbf::ComboBox Combo1, Combo2, Combo3, Combo4;  // space type, light source, distribution, F,C system
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The power in the caller's notation; nullopt when cancelled.
  [[nodiscard]] std::optional<std::string> result() const;

 private:
  void loadTexts();
  void wireFields();
  void setResult(const std::string& text);
  void spaceTypeChosen();
  void lightSourceChosen();
  void distributionChosen();
  void constantIlluminanceChosen();
  void roomChanged();
  void writeSpecificPower(float roomIndex);
  [[nodiscard]] float number(int i) const;
  [[nodiscard]] float roomIndex() const;
  void calculate();

  char separator_;
};

}  // namespace calculators
