// frm_go_to.h: frmGoTo, the dialog that asks for the number of the form to go to. OK leaves the
// number in GoToNumber (a text that is empty or beyond a 16-bit number keeps the preset value),
// Storno leaves -5; both unload the dialog. The close box leaves the preset 0.
#pragma once

#include <cstdint>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmGoTo : public vbf::Form {
 public:
  frmGoTo(vbf::Runtime& rt, int32_t& go_to_number);

  vbf::Label Label1;
  vbf::TextBox txtFormular;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  int32_t& goToNumber_;
};

}  // namespace pages
