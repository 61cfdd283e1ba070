// import_catalogues_dialog.cpp: the offer of the older catalogues. The browse buttons choose a
// database file through the host's file dialog.
#include "main/shell/import_catalogues_dialog.h"

#include "common/string_table.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace shell {

frmImportCat::frmImportCat(vbf::Runtime& runtime)
    : Form(runtime, "frmImportCat"),
      txtKatMat(*this, "txtKatMat"),
      chkKatMat(*this, "chkKatMat"),
      txtKatKci(*this, "txtKatKci"),
      chkKatKci(*this, "chkKatKci"),
      txtKatUziv(*this, "txtKatUziv"),
      chkKatUziv(*this, "chkKatUziv"),
      cmdProchazet(*this, "cmdProchazet", {0, 1, 2}),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit") {
  move(0, 0, 7800, 2900);
  vbf::TextBox* paths[] = {&txtKatMat, &txtKatKci, &txtKatUziv};
  vbf::CheckBox* checks[] = {&chkKatMat, &chkKatKci, &chkKatUziv};
  for (int row = 0; row < 3; ++row) {
    checks[row]->move(120, 240 + row * 480, 300, 315);
    checks[row]->setValue(1);
    paths[row]->move(480, 240 + row * 480, 5800, 315);
    cmdProchazet[row].move(6400, 240 + row * 480, 1215, 315);
    cmdProchazet[row].setCaption("...");
  }
  cmdOK.move(5000, 1900, 1215, 375);
  cmdZrusit.move(6400, 1900, 1215, 375);
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);

  cmdProchazet.wire([this, paths](vbf::CommandButton& b) {
    vbf::TextBox* path = paths[b.index()];
    b.Click += [this, path] {
      vbf::FileDialogSpec spec;
      spec.filter = "MDB|*.mdb";
      spec.fileName = path->text();
      if (auto chosen = this->runtime().host().fileDialog(spec)) path->setText(*chosen);
    };
  });
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    txtKatMat.setText("");
    txtKatKci.setText("");
    txtKatUziv.setText("");
    hide();
  };
}

}  // namespace shell
