// frm_vyber_change2.h: frmVyberChange2, the small modal choice of the window types that get a new U
// and solar transmittance in one go: one offered name, any part of a name, or every offered type. It
// reads and writes no file. The caller adds the names to Combo1, shows it and reads the result.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmVyberChange2 : public vbf::Form {
 public:
  frmVyberChange2(vbf::Runtime& rt, const std::vector<std::string>& names);

  vbf::Label Label1;
  vbf::ComboBox Combo1;
  vbf::Shape Shape5;
  vbf::CheckBox chkExact;
  vbf::Frame Frame1;
  vbf::CheckBox chkAll;
  vbf::TextBox txtCombo1;  // the result: the chosen text, empty when cancelled (off the visible part)
  vbf::CommandButton cmdOK, cmdNavrat;

  // What the caller reads after the dialog hid.
  [[nodiscard]] std::string chosenText() const { return txtCombo1.text(); }
  [[nodiscard]] bool allTypes() const { return chkAll.value() != 0; }
  [[nodiscard]] bool containing() const { return chkExact.value() != 0; }

 private:
  void followText();
  void allClicked();
};

}  // namespace pages
