// path_to_tbc.cpp: the path dialog of the outside thermal-bridge catalogue program.
#include "main/shell/path_to_tbc.h"

#include <filesystem>

#include "common/string_table.h"
#include "main/shell/form_layouts.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace shell {

// The text left in txtJmeno is the dialog's answer: OK stores the trimmed path and hides the form,
// while Storno and the close box empty the field.
frmPathToTBC::frmPathToTBC(vbf::Runtime& rt, SettingsStore& store)
    : Form(rt, "frmPathToTBC"),
      Label1(*this, "Label1"),
      lblJmeno(*this, "lblJmeno"),
      txtJmeno(*this, "txtJmeno"),
      cmdProhledat(*this, "cmdProhledat"),
      Label2(*this, "Label2"),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"),
      store_(store) {
  vbf::applyLayout(*this, kPathToTbcLayout);
  setCaption("Cesta k externímu katalogu tepelných mostů");
  Label1.setCaption("Externí katalog tepelných mostů je na programu Kalorin nezávislá aplikace DIZOVEROD.EXE, "
                    "vytvořená společností Energy Consulting, o.s.");
  cmdProhledat.setCaption("Procházet");
  cmdProhledat.setFlatBorder(true);
  lblJmeno.setCaption("Potvrďte nebo změňte cestu k externímu katalogu tepelných mostů:");
  Label2.setCaption("Parametry vybrané tepelné vazby se přenesou z katalogu do programu Kalorin automaticky po "
                    "uzavření katalogu.");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption(common::str(25));
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] { txtJmeno.setText(std::string(platform::text::trim_blanks(ReadText(store_, kPathToTBCKey)))); };
  // Selects the whole path on entry, so that typing replaces it.
  txtJmeno.GotFocus += [this] {
    txtJmeno.setSelStart(0);
    txtJmeno.setSelLength(static_cast<int>(txtJmeno.text().size()));
  };
  // Setting the key to 0 drops the comma. Pasted text does not pass through here and is dealt with
  // when the focus leaves.
  txtJmeno.KeyPress += [this](int& key) {
    if (key != ',') return;
    runtime().host().beep();
    key = 0;
  };
  txtJmeno.LostFocus += [this] {
    const std::string text = txtJmeno.text();
    const auto comma = text.find(',');
    if (comma == std::string::npos) return;
    runtime().host().beep();
    runtime().host().msgBox("Jméno nesmí obsahovat čárku!", vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                            common::str(167));
    // Keeps what stands before the first comma: "a,b,c" becomes "a".
    txtJmeno.setText(text.substr(0, comma));
  };
  cmdProhledat.Click += [this] { browse(); };
  cmdOK.Click += [this] {
    (void)WriteText(store_, kPathToTBCKey, std::string(platform::text::trim_blanks(txtJmeno.text())));
    hide();
  };
  cmdZrusit.Click += [this] {
    // Emptied before hide(), which ends a modal show and gives control back to the caller.
    txtJmeno.setText("");
    hide();
  };
  // Closed by its box it confirms nothing, as after "Storno": the caller must not start the program.
  QueryUnload += [this](bool&) {
    // OK and Storno hide the form first, so a form still visible here is being closed by its box.
    // Without the test, unloading after OK would wipe the confirmed path.
    if (visible()) txtJmeno.setText("");
  };
}

void frmPathToTBC::browse() {
  vbf::FileDialogSpec spec;
  spec.title = "Cesta k externímu katalogu tepelných mostů";
  spec.filter = "katalog TM (DizoverOD.exe)|DizoverOD.exe";
  spec.flags = 12;  // read-only box hidden, current directory unchanged
  // With an error code, an unreadable current directory gives an empty start folder instead of an
  // exception.
  std::error_code ec;
  spec.initDir = std::filesystem::current_path(ec).string();
  // A cancelled chooser gives no value and leaves the field as it was; a chosen path is stored
  // only by OK.
  if (const auto chosen = runtime().host().fileDialog(spec)) txtJmeno.setText(*chosen);
}

}  // namespace shell
