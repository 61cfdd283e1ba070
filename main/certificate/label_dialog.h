// label_dialog.h: frmSelReg2PDF, the modal dialog of the envelope label: the building type, the two
// design temperatures and, optionally, the task of a recommended variant. The caller places it, fills
// the temperatures, shows it and reads it back; OK hides it, "Storno" clears both building types (the
// cancel mark) and hides it.
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace certificate {

class frmSelReg2PDF : public vbf::Form {
 public:
  frmSelReg2PDF(vbf::Runtime& rt, char decimal_separator);

  vbf::ControlArray<vbf::Label> Label1;  // 0, 1, 2: introduction; 4: instruction
  vbf::Frame SSFrame1;
  vbf::ControlArray<vbf::OptionButton> optE1;  // 0: new residential building, 1: other buildings
  vbf::ControlArray<vbf::Label> Label4;        // 2: outdoor, 5: interior temperature, 6: its explanation
  vbf::ControlArray<vbf::TextBox> txtNumber;   // 0: design outdoor temperature, 1: interior temperature
  vbf::ControlArray<vbf::Label> Label5;        // 2, 5: units
  vbf::CommandButton imgHelpTTe;
  vbf::Frame Frame3;
  vbf::Label Label9;
  vbf::TextBox Text1;  // task index file of the recommended variant
  vbf::CommandButton cmdCesta, cmdOK, cmdZrus;
  // Where the variant browser starts: the data folder when the implicit folder is in use, else none.
  std::string browse_folder;

  [[nodiscard]] bool cancelled() const { return !optE1[0].value() && !optE1[1].value(); }

 private:
  void wire();
  void SetDialogTexts();
  void BrowseVariant();

  char decimal_separator_;
};

// The variant task's base ("dum." of "dum.kux"): the trimmed path without its three-letter extension.
[[nodiscard]] std::string VariantBase(const std::string& task_path);

}  // namespace certificate
