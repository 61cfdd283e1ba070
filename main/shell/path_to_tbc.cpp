// path_to_tbc.cpp: the path dialog of the outside thermal-bridge catalogue program.
#include "main/shell/path_to_tbc.h"

#include "common/string_table.h"

namespace shell {

frmPathToTBC::frmPathToTBC(vbf::Runtime& runtime, SettingsStore& store)
    : Form(runtime, "frmPathToTBC"),
      txtJmeno(*this, "txtJmeno"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      store_(store) {
  move(0, 0, 6500, 1800);
  txtJmeno.move(120, 240, 6100, 315);
  cmdOK.move(3600, 840, 1215, 375);
  cmdZrusit.move(4950, 840, 1215, 375);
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
