// path_to_tbc.cpp: the path dialog of the outside thermal-bridge catalogue program.
#include "main/shell/path_to_tbc.h"

#include "main/shell/form_layouts.h"

#include "common/string_table.h"

namespace shell {

frmPathToTBC::frmPathToTBC(vbf::Runtime& runtime, SettingsStore& store)
    : Form(runtime, "frmPathToTBC"),
      txtJmeno(*this, "txtJmeno"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      store_(store) {
  vbf::applyLayout(*this, kPathToTbcLayout);
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] { txtJmeno.setText(ReadText(store_, kPathToTBCKey)); };
  cmdOK.Click += [this] {
    (void)WriteText(store_, kPathToTBCKey, txtJmeno.text());
    hide();
  };
  cmdZrusit.Click += [this] {
    txtJmeno.setText("");
    hide();
  };
}

}  // namespace shell
