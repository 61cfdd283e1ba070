// frm_o_aplikaci.h: frmO_aplikaci, the about box: the program's name and version and a short legal
// notice; OK (Enter or Esc as well) closes it.
#pragma once

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace dialogs {

class frmO_aplikaci : public vbf::Form {
 public:
  explicit frmO_aplikaci(vbf::Runtime& rt);

  vbf::Label Label1, Label4, Label5, Label3;
  vbf::CommandButton btnKonec;
};

// The Help menus' about item (TaskCommandHooks::showAbout): placed and shown modally.
void ShowAbout(vbf::Runtime& rt, const shell::ShellState& state);

}  // namespace dialogs
