// frm_block.h: frmBlock, the dialog for the first and last form of a block. The opening page writes
// "1" and its form count into the answer fields txtFirst and txtLast (outside the visible area) and
// the block into txtNumber(0) and (1). OK checks 1 <= first <= last <= count (else warning 815 and the
// dialog stays) and leaves the block in txtFirst and txtLast; Storno and the close box leave "-1" in
// both. OK and Storno only hide the dialog; the opening page unloads it after reading.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages {

class frmBlock : public vbf::Form {
 public:
  frmBlock(vbf::Runtime& rt, char decimal_separator);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::TextBox txtFirst, txtLast;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  [[nodiscard]] long numberOf(const vbf::TextBox& box) const;
  void accept();
  void cancel();
  char decimalSeparator_;
  bool answered_ = false;
};

}  // namespace pages
