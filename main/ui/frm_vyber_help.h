// frm_vyber_help.h: frmVyberHelp, the list of a page's help topics. The opening page fills lstHelp with
// the titles; OK and a double click leave the selected title in HelpChoice ("" when none is
// selected), Storno leaves ""; each unloads the dialog. The close box leaves the preset "".
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace pages {

class frmVyberHelp : public vbf::Form {
 public:
  frmVyberHelp(vbf::Runtime& rt, std::string& help_choice);

  vbf::Panel3D SSPanel1;
  vbf::ImageBox Image1, Image2;
  vbf::Label Label1, Label2;
  vbf::ListBox lstHelp;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void choose();
  std::string& helpChoice_;
};

}  // namespace pages
