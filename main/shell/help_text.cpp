#include "main/shell/help_text.h"

#include "main/shell/form_layouts.h"

#include "common/string_table.h"

namespace shell {

frmHELP2::frmHELP2(vbf::Runtime& rt)
    : vbf::Form(rt, "frmHELP2"),
      Panel3D1(*this, "Panel3D1"),
      lblHelpTitle(*this, "lblHelpTitle", &Panel3D1),
      Image1(*this, "Image1", &Panel3D1),
      Image2(*this, "Image2", &Panel3D1),
      txtHelp(*this, "txtHelp"),
      cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kHelpTextLayout);
  txtHelp.setMultiLine(true);
  txtHelp.setLocked(true);  // Delete, cutting and pasting do not change it either
  Load += [this] { LoadResources(); };
  // The text can be scrolled and selected but never changed: every typed character is discarded.
  txtHelp.KeyPress += [](int& key_ascii) { key_ascii = 0; };
  cmdOK.Click += [this] { unload(); };
}

void frmHELP2::LoadResources() {
  setCaption(common::str(353));
  cmdOK.setCaption(common::str(24));
}

}  // namespace shell
