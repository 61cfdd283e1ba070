// frm_move_to.h: frmMoveTo, the dialog for the new position of the current form. OK hides it with the
// number in txtFormular; Storno empties txtFormular and hides it; the close box leaves it empty.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmMoveTo : public vbf::Form {
 public:
  explicit frmMoveTo(vbf::Runtime& rt);

  vbf::Label Label1;
  vbf::TextBox txtFormular;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  bool answered_ = false;
};

}  // namespace pages
