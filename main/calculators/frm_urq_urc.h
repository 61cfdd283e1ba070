// frm_urq_urc.h: frmUrq_Urc, the modal window of the required and recommended U of one construction
// (2011 edition). The caller selects the construction row and the temperatures, shows it and reads
// the result labels; lblUdop reads "-100" after "Storno" or the close box.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmUrq_Urc : public vbf::Form {
 public:
  // czech: the national variant "CZ" (the addition dialog opens on the Czech table).
  frmUrq_Urc(vbf::Runtime& rt, char separator, bool czech = true);

  vbf::Label lblTyp;
  vbf::ComboBox cmbTyp;
  vbf::Frame Frame3D4, Frame2, Frame3, Frame4;
  vbf::ControlArray<vbf::OptionButton> optE3;
  vbf::Label lblFw, lblFwUnit, lblTiM, lblTiMNote;
  vbf::ControlArray<vbf::Label> Label2, lblUnit, lblResult;
  vbf::TextBox txtFw, txtTi, txtFii, txtDeltaTai, txtTe, txtT_ext, txtTiM;
  vbf::Label lblUN20, lblUpoz, lblUdop;
  vbf::CommandButton cmdDeltaTai, cmdVypocitat, cmdOK, cmdZrusit;

  void CalculateRequiredU();

 private:
  void showRow();
  void showHumidity();
  void clearResults();
  void wireNumber(vbf::TextBox& box, bool swallowEnter);

  char separator_;
  bool czech_;
};

}  // namespace calculators
