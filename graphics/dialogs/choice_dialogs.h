// choice_dialogs.h: four small modal choice dialogs of the graphics module: a construction
// (frmVyber), a zone (frmZona), a chart data point (frmVyberBod) and the view of a whole year or one
// month with the energy unit (frmTeplota). The caller fills the list, shows the dialog modally and
// reads the hidden result box afterwards ("-100" = Storno); the dialog hides itself and the caller
// unloads it. Nothing in the module opens them at present.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace graphics {

inline constexpr const char* kCancelledChoice = "-100";

// What the four share: the grey band behind the buttons, OK (Enter) and the cancel button (Esc).
class ChoiceDialog : public vbf::Form {
 public:
  ChoiceDialog(vbf::Runtime& rt, std::string name, const char* cancelName);
  vbf::Shape shpBand;
  vbf::CommandButton cmdOK, cmdCancel;

 protected:
  // Writes the result and hides; the cancel button writes "-100" and hides.
  void wireButtons(vbf::TextBox& result, std::function<std::string()> chosen);
};

class frmVyber : public ChoiceDialog {
 public:
  explicit frmVyber(vbf::Runtime& rt);
  vbf::Label Label1;
  vbf::ComboBox cmbVyber;
  vbf::TextBox txtRec;  // the 0-based index chosen
};

class frmZona : public ChoiceDialog {
 public:
  explicit frmZona(vbf::Runtime& rt);
  vbf::Panel3D SSPanel2, SSPanel1, SSPanel3;
  vbf::ImageBox Image1;  // the note's icon, at the right of its panel
  vbf::Label Label1, Label3;
  vbf::ComboBox cmbZona;
  vbf::TextBox txtZona;  // the 1-based zone number (0 when none is chosen)
};

class frmVyberBod : public ChoiceDialog {
 public:
  explicit frmVyberBod(vbf::Runtime& rt);
  vbf::Label Label1;
  vbf::ComboBox Combo1;
  vbf::TextBox txtCombo1;  // the 0-based index chosen (-1 when none)
};

class frmTeplota : public ChoiceDialog {
 public:
  explicit frmTeplota(vbf::Runtime& rt);
  vbf::Panel3D SSPanel2, SSPanel1, SSPanel3;
  vbf::ImageBox Image1;  // the note's icon, at the right of its panel
  vbf::Label Label1;
  vbf::Frame Frame1, Frame2;
  vbf::ControlArray<vbf::OptionButton> optTyp, optJedn;
  vbf::ControlArray<vbf::Label> Label2;  // only element 1
  vbf::ComboBox cmbMesic;
  vbf::TextBox txtZona;  // "0" the whole year, else the month 1..12

 private:
  void TypeChosen();
};

}  // namespace graphics
