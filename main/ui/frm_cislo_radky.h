// frm_cislo_radky.h: the row dialogs. frmCisloRadky offers ten rows (or the caller's named items) for a
// detail from the thermal-bridge catalogue, frmCisloRadky2 the fifteen layer rows of a construction
// type. OK hides the dialog with the chosen option; Storno clears every option and hides it; the close
// box leaves no option chosen. ChosenRow() is the last option that is set, + 1 (0 for none).
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace pages {

class RowDialog : public vbf::Form {
 public:
  vbf::Label Label1, Label2;
  vbf::Frame Frame1;
  vbf::ControlArray<vbf::OptionButton> optRadka;
  vbf::CommandButton cmdOK, cmdZrusit;

  [[nodiscard]] int ChosenRow() const;

 protected:
  RowDialog(vbf::Runtime& rt, std::string name, int rows);
  void clearOptions();

 private:
  bool answered_ = false;
};

class frmCisloRadky : public RowDialog {
 public:
  explicit frmCisloRadky(vbf::Runtime& rt);
};

class frmCisloRadky2 : public RowDialog {
 public:
  explicit frmCisloRadky2(vbf::Runtime& rt);
};

}  // namespace pages
