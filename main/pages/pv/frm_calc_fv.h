// frm_calc_fv.h: frmCalcFV, the auxiliary calculation of a photovoltaic panel's overall efficiency of
// electricity production from its peak power coefficient (by panel type, or entered) and the
// ventilation of the modules: Kpk × 100 × f / 1000 %, f 0.7, 0.75 or 0.8. A caller shows it modally and
// reads lblObjem: "-100" cancelled, "" no valid result, else the efficiency in % ("######0.0"). No window
// of the program opens it yet.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmCalcFV : public vbf::Form {
 public:
  frmCalcFV(vbf::Runtime& rt, char decimal_separator);

  vbf::ControlArray<vbf::Label> Label1, Label2;
  vbf::Frame Frame1, Frame2;
  vbf::Shape Shape5;  // the frame line around cmbTyp
  vbf::ComboBox cmbTyp;
  vbf::TextBox txtNumber;
  vbf::ControlArray<vbf::OptionButton> optVetrani;
  vbf::Label lblObjem;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The panel type's coefficient into txtNumber (type 12: entered by the user).
  void ChooseType(int index);
  void Compute();

 private:
  char separator_;
};

}  // namespace pages
