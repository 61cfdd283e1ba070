// help_text.h: frmHELP2, a small modal window that shows a help text given by its caller, read-only,
// with one button to close it. The caller places it, sets txtHelp and shows it modally.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {

class frmHELP2 : public vbf::Form {
 public:
  explicit frmHELP2(vbf::Runtime& rt);

  // Caption 353 and the button's caption 24.
  void LoadResources();

  vbf::Panel3D Panel3D1;
  vbf::Label lblHelpTitle;
  vbf::ImageBox Image1, Image2;
  vbf::TextBox txtHelp;
  vbf::CommandButton cmdOK;
};

}  // namespace shell
