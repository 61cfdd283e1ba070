/*
 * Defines two folder choosers that differ only in form name, caption and path label; the shared
 * ChooseThroughHandOver runs either form and returns its folder, so a change of behaviour there
 * affects both.
 */
#include "main/dialogs/frm_dir_dat5.h"

namespace dialogs {

frmDirDat5::frmDirDat5(vbf::Runtime& rt)
    : HandOverChooserForm(rt, "frmDirDat5", "Volba adresáře pro obrázky budov", "Adresář s obrázky budov:") {}

frmDirDat4::frmDirDat4(vbf::Runtime& rt)
    : HandOverChooserForm(rt, "frmDirDat4", "Volba adresáře pro XML data", "Adresář s XML daty:") {}

std::string ChoosePictureDirectory(vbf::Runtime& rt, const shell::ShellState& state, const std::string& start) {
  frmDirDat5 dialog(rt);
  return ChooseThroughHandOver(dialog, state, start);
}

std::string ChooseXmlDirectory(vbf::Runtime& rt, const shell::ShellState& state, const std::string& start) {
  frmDirDat4 dialog(rt);
  return ChooseThroughHandOver(dialog, state, start);
}

}  // namespace dialogs
