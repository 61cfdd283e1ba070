// frm_vloz_blok.h: frmVlozBlok, the question where a copied block goes: before or after the current
// form. OK leaves "ANO" in the hidden Pouzit, Storno "NE"; both hide the dialog. Any other ending
// leaves no "ANO" and counts as cancelled.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmVlozBlok : public vbf::Form {
 public:
  explicit frmVlozBlok(vbf::Runtime& rt);

  vbf::Frame Frame3D1;
  vbf::OptionButton optPred, optZa;
  vbf::TextBox Pouzit;
  vbf::CommandButton cmdOK, cmdZrus;

  [[nodiscard]] bool confirmed() const { return Pouzit.text() == "ANO"; }
};

}  // namespace pages
