/*
 * Runs the modal dialog that creates one folder. ShowNewFolderDialog loads the form, writes the
 * directory into the hidden lblDD and shows it; the Activate handler copies that caption to
 * directory_, and OK makes create() combine it with the typed text through NewFolderPath. lblDD
 * must therefore be filled before the form is shown. Success unloads the form, while a failure
 * leaves it open for another try.
 */
#include "main/dialogs/frm_novy_adresar.h"

#include <array>
#include <system_error>

#include "common/file_name_check.h"
#include "common/string_table.h"
#include "main/dialogs/directory_chooser.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace fs = std::filesystem;
namespace {

using vbf::ControlPlacement;

constexpr std::array kLayout{
    ControlPlacement{"lblAktAdr", -1, 120, 180, 1455, 255},
    ControlPlacement{"lblAktAdresar", -1, 1620, 180, 3855, 495},
    ControlPlacement{"lblNazev", -1, 120, 795, 1455, 255},
    ControlPlacement{"txtNazev", -1, 1620, 750, 3855, 315},
    ControlPlacement{"cmdOK", -1, 2940, 1260, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4260, 1260, 1215, 375},
    ControlPlacement{"lblDD", -1, 120, 1320, 1455, 255},  // hidden: the hand-over
};

// "D:\a\b" read on this system: the absolute path "/a/b".
std::string fromDriveForm(const std::string& typed) {
  // Needs at least two characters, which the caller's drive_form test guarantees; a shorter string
  // would make substr throw.
  std::string rest = typed.substr(2);
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  // The result is absolute in each case: "D:" becomes "/" and "D:x" becomes "/x".
  return rest.empty() || rest.front() != '/' ? "/" + rest : rest;
}

}  // namespace

// A const at namespace scope has internal linkage by default; this declaration makes the layout
// visible to other translation units.
extern const vbf::FormLayout kFrmNovyAdresarLayout;
const vbf::FormLayout kFrmNovyAdresarLayout{"frmNovyAdresar", 5685, 2175, kLayout};

std::optional<fs::path> NewFolderPath(const std::string& directory, const std::string& typed) {
  const bool drive_form = typed.size() >= 2 && typed[1] == ':';
  // Empty input also goes this way; testing empty() first keeps front() from being called on an
  // empty string.
  if (!drive_form && (typed.empty() || typed.front() != '/')) return common::JoinCheckedName(directory, typed);
  // A full path: its last part is checked like a typed name and it may not climb with "..".
  fs::path full = drive_form ? fs::path(fromDriveForm(typed)) : fs::path(typed);
  while (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
  // Whole components are compared, so "/a/../b" is refused here while a name such as "a..b" passes
  // this loop.
  for (const auto& part : full.relative_path()) {
    if (part == "..") return std::nullopt;
  }
  // "/" and "D:" leave just the root, which has no last part to create.
  if (!full.has_relative_path()) return std::nullopt;
  // "D:\Projekty\" has become "/Projekty" by now and is joined from "/" and "Projekty".
  return common::JoinCheckedName(full.parent_path(), full.filename().string());
}

frmNovyAdresar::frmNovyAdresar(vbf::Runtime& rt)
    : vbf::Form(rt, "frmNovyAdresar"),
      lblAktAdr(*this, "lblAktAdr"), lblAktAdresar(*this, "lblAktAdresar"), lblNazev(*this, "lblNazev"),
      lblDD(*this, "lblDD"), txtNazev(*this, "txtNazev"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kFrmNovyAdresarLayout);
  lblDD.setVisible(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption("Vytvoření nového adresáře");
    lblAktAdr.setCaption("Aktuální adresář:");
    lblNazev.setCaption(common::str(16695));
    cmdOK.setCaption(common::str(24));
    cmdZrusit.setCaption(common::str(25));
    vbf::SetFlatBorder(cmdOK);
    vbf::SetFlatBorder(cmdZrusit);
  };
  Activate += [this] {
    directory_ = lblDD.caption();
    lblAktAdresar.setCaption(directory_);
  };
  cmdOK.Click += [this] { create(); };
  cmdZrusit.Click += [this] { unload(); };
}

void frmNovyAdresar::create() {
  const auto folder = NewFolderPath(directory_, txtNazev.text());
  std::error_code ec;
  // create_directory makes one level and returns false without an error for an existing folder, so
  // a duplicate counts as a failure too.
  if (!folder || !fs::create_directory(*folder, ec) || ec) {
    ShowInvalidDirectory(runtime().host());
    return;
  }
  unload();
}

void ShowNewFolderDialog(vbf::Runtime& rt, const std::string& directory,
                         const std::function<void(vbf::Form&)>& place) {
  frmNovyAdresar dialog(rt);
  dialog.load();
  dialog.lblDD.setCaption(platform::text::trim_blanks(directory));
  if (place) place(dialog);
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

}  // namespace dialogs
