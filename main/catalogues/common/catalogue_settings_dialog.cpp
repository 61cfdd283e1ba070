/*
 * Shows the catalogue settings and stores them for many catalogues at once. Loading the form fills
 * its controls from the settings store, with one section standing for the rest, and nothing is
 * written until OK copies the controls back into the lists of sections and keys below. A folder
 * changes by way of a second modal form, which hands its choice back in a hidden text box; an
 * empty box means that nothing was chosen. Both forms are local objects that are loaded, placed,
 * shown modally and then unloaded if they are still loaded.
 */
#include "main/catalogues/common/catalogue_settings_dialog.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/string_table.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/common/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace catalogues {
namespace {

constexpr std::string_view kEnabledSections[] = {
    "Catalogue Directory", "Windows Catalogue Directory", "Boundary Directory",        "Sun Directory",
    "User Behaviour Catalogue Directory", "PVCat Directory", "Hourly Data Directory", "Thermal Bridges Directory"};
// Sections missing here but listed above, such as "Hourly Data Directory", get no Sorting key on
// OK.
constexpr std::string_view kSortingSections[] = {"Catalogue Directory", "Windows Catalogue Directory",
                                                 "Boundary Directory", "Sun Directory", "PVCat Directory"};
struct FolderKey {
  std::string_view section, key;
};
// One text field feeds all of these keys, so on OK separate standard folders are replaced by the
// single one shown.
constexpr FolderKey kStandardFolders[] = {{"Catalogue Directory", "CatDirectory"},
                                          {"Windows Catalogue Directory", "WinCatDirectory"},
                                          {"Boundary Directory", "BDirectory"},
                                          {"Sun Directory", "Directory"},
                                          {"PVCat Directory", "Directory"}};
constexpr FolderKey kUserFolders[] = {{"Catalogue Directory", "UserCatDirectory"},
                                      {"Windows Catalogue Directory", "UserWinCatDirectory"}};

// An existing folder or file, the text looked up as it stands (a failed look-up counts as missing).
bool PathExists(const std::string& path) {
  // The error code overload keeps a bad path or an unreadable drive from throwing out of a click
  // handler.
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) && !ec;
}

}  // namespace

frmSetKat::frmSetKat(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmSetKat"),
      Frame1(*this, "Frame1"), Frame3(*this, "Frame3"), Frame2(*this, "Frame2"),
      optSort(*this, "optSort", {0, 1}, &Frame1), chkOpen(*this, "chkOpen", &Frame3),
      lblJmeno(*this, "lblJmeno", &Frame2), Label3(*this, "Label3", &Frame2), txtJmeno(*this, "txtJmeno", &Frame2),
      txtPath(*this, "txtPath", &Frame2), cmdProhledat(*this, "cmdProhledat", &Frame2),
      cmdProhledat2(*this, "cmdProhledat2", &Frame2), Label2(*this, "Label2", {0, 1}), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), state_(state) {
  vbf::applyLayout(*this, kFrmSetKatLayout);
  txtJmeno.setEnabled(false);  // the folders change through the buttons only
  txtPath.setEnabled(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    vbf::SetFlatBorder(cmdProhledat);
    vbf::SetFlatBorder(cmdProhledat2);
    // Only the material section is read. If another section holds a different value, the dialog
    // does not show it, and OK overwrites it with the one shown here.
    const CatalogueOptions options = ReadCatalogueOptions(state_.store, kMaterialSection);
    chkOpen.setValue(options.enabled ? 1 : 0);
    // Element 0 stands for sorted and element 1 for the table's own order; writeSettings relies on
    // the same meaning when it stores element 0 as Sorting.
    optSort[options.sorting ? 0 : 1].setValue(true);
    txtJmeno.setText(state_.store.get(shell::kAppKey, kMaterialSection, "CatDirectory", state_.programFolder));
    txtPath.setText(state_.store.get(shell::kAppKey, kMaterialSection, "UserCatDirectory", state_.programFolder));
    setCaption(common::str(6479));
    Frame1.setCaption("Způsob řazení položek v katalozích:");
    optSort[0].setCaption(common::str(6482));
    optSort[1].setCaption(common::str(6483));
    Frame3.setCaption("Způsob otevření katalogů:");
    chkOpen.setCaption(common::str(6485));
    Frame2.setCaption("Adresář s katalogy:");
    lblJmeno.setCaption("Adresář pro standardní katalogy:");
    Label3.setCaption("Adresář pro uživatelské katalogy:");
    cmdProhledat.setCaption("Změnit");
    cmdProhledat2.setCaption("Změnit");
    Label2[0].setCaption("Upozornění:");
    Label2[1].setCaption("Změna nastavení katalogů se projeví až při dalším spuštění programu.");
    cmdOK.setCaption("OK");
    cmdZrusit.setCaption("Storno");
  };
  cmdProhledat.Click += [this] { browse(txtJmeno); };
  cmdProhledat2.Click += [this] { browse(txtPath); };
  cmdOK.Click += [this] {
    // The settings are taken from the controls, so they are written before the form is unloaded.
    writeSettings();
    unload();
  };
  cmdZrusit.Click += [this] { unload(); };
}

void frmSetKat::browse(vbf::TextBox& field) {
  // The chooser starts in the current folder, then goes to the field's folder under the file-error
  // rule: a folder that no longer exists or a drive that cannot be read ends the browse after the
  // message (Retry tries again), without the chooser and with the field unchanged.
  frmDirDat3 chooser(runtime());
  chooser.load();
  // The preset comes before placing and showing, so a user who gives up at the message never sees
  // the chooser.
  if (!chooser.presetTo(field.text())) return;
  shell::PlaceForm(chooser, state_.placement());
  chooser.show(true);
  // The chooser's buttons only hide it, which keeps its path box readable here. It may also have
  // been unloaded in another way, and then the field keeps its text, as it does after Storno.
  if (chooser.loaded() && !chooser.txtAdresar.text().empty()) field.setText(chooser.txtAdresar.text());
  if (chooser.loaded()) chooser.unload();
}

void frmSetKat::writeSettings() {
  auto save = [this](std::string_view section, std::string_view key, std::string_view value) {
    (void)state_.store.save(shell::kAppKey, section, key, value);  // a failed write is not reported
  };
  for (const std::string_view section : kEnabledSections) save(section, "Enabled", BoolWord(chkOpen.value() == 1));
  for (const std::string_view section : kSortingSections) save(section, "Sorting", BoolWord(optSort[0].value()));
  const auto folders = [&](const vbf::TextBox& field, std::span<const FolderKey> keys) {
    // A missing or empty folder skips all keys of its list, and the stored values stay as they
    // were. The options above are written all the same.
    if (!PathExists(field.text())) return;
    const std::string trimmed(platform::text::trim_blanks(field.text()));
    for (const FolderKey& k : keys) save(k.section, k.key, trimmed);
  };
  // With an existing folder in each field this saves five keys from txtJmeno and two from txtPath.
  folders(txtJmeno, kStandardFolders);
  folders(txtPath, kUserFolders);
}

frmDirDat3::frmDirDat3(vbf::Runtime& rt)
    : dialogs::DirectoryChooserForm(rt, "frmDirDat3", "Volba adresáře katalogů", "Adresář s katalogy:") {
  // Only the drive list and the folder list show; the hidden path box carries the choice.
  vbf::applyLayout(*this, kFrmDirDat3Layout);
  cmdNovyAdr.setVisible(false);
  lblVyberAdresar.setVisible(false);
  txtAdresar.setVisible(false);
  cmdOK.Click += [this] {
    if (!PathExists(txtAdresar.text())) {
      // Returning without hiding keeps the chooser open, so the user can pick another folder after
      // the message.
      dialogs::ShowInvalidDirectory(runtime().host());
      return;
    }
    hide();
  };
  cmdZrusit.Click += [this] {
    // The text has to be cleared, because the preset has already put the field's folder there and
    // browse would take it for a choice.
    txtAdresar.setText("");
    hide();
  };
}

bool frmDirDat3::presetTo(const std::string& folder) { return picker_.pointToReporting(folder); }

void ShowCatalogueSettings(vbf::Runtime& rt, shell::ShellState& state) {
  frmSetKat dialog(rt, state);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  // OK and Storno have already unloaded the form by now; this covers a modal show that ended with
  // the form still loaded.
  if (dialog.loaded()) dialog.unload();
}

}  // namespace catalogues
