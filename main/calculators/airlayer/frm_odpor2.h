// frm_odpor2.h: frmOdpor2, the calculator of the thermal resistance of a closed air layer by one of
// three methods (the tab shown when OK is pressed). OK leaves R in the hidden txtLambda ("###0.00"), or
// "-100" when the method's inputs cannot be used; Storno leaves "-100". The system has no opener for it.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace airlayer {

class frmOdpor2 : public vbf::Form {
 public:
  frmOdpor2(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::Frame> Frame3D1, Frame3D2;
  vbf::Frame Frame1;
  vbf::Label lblD, lblDUnit;
  vbf::ControlArray<vbf::OptionButton> optPoloha, optTyp;
  vbf::CommandButton cmdHelp;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> lblInfo, lblField, lblSymbol, lblUnit;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::TextBox txtLambda;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void SetDialogTexts();
  void wireNumbers();
  void computeByTab();
  void showHelp();
  [[nodiscard]] float number(int index) const;

  char separator_;
};

}  // namespace airlayer
