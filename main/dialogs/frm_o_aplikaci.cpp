/*
 * Shows the modal about box. ShowAbout keeps the form on the stack, loads it to fill in the
 * captions, places it from the shell state and then shows it; the button's handler unloads it.
 */
#include "main/dialogs/frm_o_aplikaci.h"

#include "common/string_table.h"
#include "main/dialogs/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "common/program_version.h"

namespace dialogs {

frmO_aplikaci::frmO_aplikaci(vbf::Runtime& rt)
    : vbf::Form(rt, "frmO_aplikaci"),
      Label1(*this, "Label1"), Label4(*this, "Label4"), Label5(*this, "Label5"), Label3(*this, "Label3"),
      btnKonec(*this, "btnKonec") {
  vbf::applyLayout(*this, kAboutLayout);
  // Each font is a copy that is changed and set back, so attributes other than size and weight
  // stay as they were after applyLayout.
  vbf::Font title = Label1.font();  // the program's name large and bold, its version bold
  title.size = 14;
  title.bold = true;
  Label1.setFont(title);
  vbf::Font version = Label4.font();
  version.bold = true;
  Label4.setFont(version);
  btnKonec.setDefault(true);
  btnKonec.setCancel(true);
  Load += [this] {
    setCaption(common::str(44));
    Label1.setCaption("Kalorin pro Windows");
    Label4.setCaption(common::VersionCaption());
    Label5.setCaption("Varování:");
    Label3.setCaption(
        "Tento program je chráněn autorskými právy. Neoprávněné kopírování a šíření programu nebo jeho částí je "
        "zakázáno.");
    btnKonec.setCaption(common::str(24));
    vbf::SetFlatBorder(btnKonec);
  };
  btnKonec.Click += [this] { unload(); };
}

void ShowAbout(vbf::Runtime& rt, const shell::ShellState& state) {
  frmO_aplikaci about(rt);
  about.load();
  shell::PlaceForm(about, state.placement());
  about.show(true);
  // After the button the form is already unloaded; the test avoids unloading it twice.
  if (about.loaded()) about.unload();
}

}  // namespace dialogs
