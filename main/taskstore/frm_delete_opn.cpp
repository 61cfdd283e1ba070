#include "main/taskstore/frm_delete_opn.h"

#include "common/string_table.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace taskstore {

frmDeleteOPN::frmDeleteOPN(vbf::Runtime& rt)
    : vbf::Form(rt, "frmDeleteOPN"),
      lblText0(*this, "lblText0"),
      lblText1(*this, "lblText1"),
      lblText2(*this, "lblText2"),
      lblText3(*this, "lblText3"),
      lblText4(*this, "lblText4"),
      lblText5(*this, "lblText5"),
      lblText6(*this, "lblText6"),
      cmbVolba(*this, "cmbVolba"),
      cmdOK(*this, "cmdOK") {
  setCaption(common::str(19036));
  vbf::Label* labels[] = {&lblText0, &lblText1, &lblText2, &lblText3, &lblText4, &lblText5, &lblText6};
  // The explanatory texts are shown where the string table has them.
  for (int i = 0; i < 7; ++i) {
    if (common::strings(common::Program::Main).contains(19037 + i)) labels[i]->setCaption(common::str(19037 + i));
  }
  cmbVolba.setStyle(vbf::ComboStyle::DropDownList);
  cmbVolba.addItem(common::str(19044));
  cmbVolba.addItem(common::str(19045));
  cmbVolba.setListIndex(0);
  cmdOK.setCaption(common::str(24));
  cmdOK.setDefault(true);
  cmdOK.Click += [this] { hide(); };
}

bool AskToOpenDespiteLock(vbf::Runtime& rt) {
  rt.host().beep();
  frmDeleteOPN dialog(rt);
  dialog.show(true);
  const int choice = dialog.loaded() ? dialog.cmbVolba.listIndex() : 0;
  dialog.unload();
  return choice > 0;
}

}  // namespace taskstore
