/*
 * Lets the user choose the permanent data and work directories and writes them to the shared
 * settings and the per-user store. On load the two pickers are pointed at the current directories,
 * and from then on the path boxes hold the candidate paths. Nothing is written until OK, when
 * accept takes the switch, the data directory and the work directory in that order. A refused path
 * leaves the dialog open, while what was stored before it stays stored.
 */
#include "main/dialogs/frm_dir_dat.h"

#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/dialogs/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

constexpr int kDataTab = 0;
constexpr int kWorkTab = 1;
constexpr std::string_view kDataSection = "Data Directory";
constexpr std::string_view kWorkSection = "Work Directory";

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

// The pickers are declared after the control arrays in the class, so the lists and path boxes
// handed to them are already constructed. Members are initialised in declaration order, whatever
// the order written here; moving the pickers up in the header would break this.
frmDirDat::frmDirDat(vbf::Runtime& rt, shell::SettingsStore& store, shell::Directories& directories)
    : vbf::Form(rt, "frmDirDat"),
      SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1"), Label2(*this, "Label2"), Label6(*this, "Label6"), Label7(*this, "Label7"),
      lblAdresar(*this, "lblAdresar", {0, 1}), lblDisky(*this, "lblDisky", {0, 1}),
      lblVyberAdresar(*this, "lblVyberAdresar", {0, 1}), txtAdresar(*this, "txtAdresar", {0, 1}),
      DrvAdresar(*this, "DrvAdresar", {0, 1}), DirAdresar(*this, "DirAdresar", {0, 1}),
      Shape5(*this, "Shape5", {0, 1}),
      chkPracAdr(*this, "chkPracAdr"),
      cmdNovyAdr(*this, "cmdNovyAdr", {0, 1}),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      store_(store), directories_(directories),
      dataPicker_(*this, DrvAdresar[kDataTab], DirAdresar[kDataTab], txtAdresar[kDataTab]),
      workPicker_(*this, DrvAdresar[kWorkTab], DirAdresar[kWorkTab], txtAdresar[kWorkTab]) {
  SSTab1.setTabs(2);
  vbf::applyLayout(*this, kDirDatLayout);  // the tab pages come with it
  // Locked boxes cannot be typed into, so the user changes a path through the lists or the
  // new-folder dialog.
  for (int tab : {kDataTab, kWorkTab}) txtAdresar[tab].setLocked(true);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  enableWorkDirectory();  // the design state: the work directory's lists disabled

  Load += [this] {
    // The frame height in the layout table is only a starting value; the final one depends on the
    // screen's dpi, which is asked for at load.
    for (int tab : {kDataTab, kWorkTab}) Shape5[tab].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    setTexts();
    // The lists are set explicitly afterwards, so their state does not depend on whether setting
    // the value raises Click.
    chkPracAdr.setValue(directories_.UseWorkDirectory ? 1 : 0);
    enableWorkDirectory();
    // A drive or folder that cannot be read is reported; giving up ends the load, and the lists not
    // reached yet stay at the current folder.
    if (dataPicker_.pointToReporting(directories_.DataDirectory))
      (void)workPicker_.pointToReporting(directories_.WorkDirectory);
  };
  chkPracAdr.Click += [this] { enableWorkDirectory(); };
  // One handler serves both buttons: the index of the button is also the tab number, so button 1
  // passes the work tab's path box, drive list and folder list. placeDialog is read at the click,
  // which lets the opener set it after construction.
  cmdNovyAdr.wire([this](vbf::CommandButton& button) {
    button.Click += [this, &button] {
      const int tab = button.index();
      OpenNewFolderDialog(runtime(), txtAdresar[tab], DrvAdresar[tab], DirAdresar[tab], placeDialog);
    };
  });
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] { unload(); };
}

void frmDirDat::setTexts() {
  setCaption("Volba datového a pracovního adresáře");
  SSTab1.setTabCaption(kDataTab, "Datový adresář");
  SSTab1.setTabCaption(kWorkTab, "Pracovní adresář");
  Label1.setCaption("Na této záložce lze nastavit standardní adresář pro ukládání úloh.");
  Label2.setCaption(
      "Pokud uživatel datový adresář manuálně nezmění, ukládají se do něj automaticky všechny soubory se vstupními i "
      "výstupními daty.");
  Label6.setCaption("Na této záložce lze nastavit adresář, do kterého se při práci na úloze dočasně uloží všechny soubory.");
  Label7.setCaption(
      "Používání pracovního adresáře je vhodné především tehdy, když jsou data uložena na síťovém úložišti. Pracovní "
      "adresář by měl být v takovém případě volen vždy na lokálním disku.");
  lblAdresar[kDataTab].setCaption("Adresář pro ukládání úloh:");
  lblAdresar[kWorkTab].setCaption("Pracovní adresář:");
  for (int tab : {kDataTab, kWorkTab}) {
    lblVyberAdresar[tab].setCaption(kFoldersLabel);
    lblDisky[tab].setCaption(kDrivesLabel);
    cmdNovyAdr[tab].setCaption(kNewFolderCaption);
    vbf::SetFlatBorder(cmdNovyAdr[tab]);
  }
  chkPracAdr.setCaption("používat pracovní adresář");
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
}

// "Nový adresář" stays available either way: a work folder may be made before it is used.
void frmDirDat::enableWorkDirectory() {
  // Covers the controls of the work tab that pick a folder. The frame around the drive list is
  // hidden rather than disabled, as a shape has no greyed look of its own.
  const bool on = chkPracAdr.value() != 0;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lblAdresar[kWorkTab], &txtAdresar[kWorkTab],
                                                              &lblDisky[kWorkTab], &DrvAdresar[kWorkTab],
                                                              &lblVyberAdresar[kWorkTab], &DirAdresar[kWorkTab]}) {
    c->setEnabled(on);
  }
  Shape5[kWorkTab].setVisible(on);
}

// The reference is one of the shared directory settings, so an accepted path takes effect for the
// running program as well as for later starts. The path must name an existing folder before
// anything is assigned.
bool frmDirDat::takeDirectory(int tab, std::string& directory, std::string_view section) {
  const std::string path = trimmed(txtAdresar[tab].text());
  if (!IsExistingDirectory(path)) {
    ShowInvalidDirectory(runtime().host());
    return false;
  }
  // The save that follows runs for an unchanged path too, so the first OK writes the setting even
  // if the user moved nowhere.
  if (path != directory) directory = path;
  // A path that cannot be stored would be gone at the next start: refused as a path that is not there.
  if (!store_.save(shell::kAppKey, section, "Directory", directory)) {
    ShowInvalidDirectory(runtime().host());
    return false;
  }
  return true;
}

void frmDirDat::accept() {
  // The switch is stored first and stays stored when a path is refused afterwards.
  directories_.UseWorkDirectory = chkPracAdr.value() != 0;
  (void)store_.save(shell::kAppKey, kWorkSection, "Operation", directories_.UseWorkDirectory ? "True" : "False");
  // The data directory is complete before the work directory is looked at. If the work folder has
  // vanished, the new data directory is already in force and stored, and a later Storno does not
  // take it back. The work path is checked even when its use is switched off.
  if (!takeDirectory(kDataTab, directories_.DataDirectory, kDataSection)) return;
  if (!takeDirectory(kWorkTab, directories_.WorkDirectory, kWorkSection)) return;
  unload();
}

// The placement function is set before the dialog can be used, so new-folder dialogs opened from
// it are placed the same way. OK and Storno unload the form themselves, hence the test before the
// final unload.
void ShowDataDirectoryDialog(vbf::Runtime& rt, shell::ShellState& state) {
  frmDirDat dialog(rt, state.store, state.dirs);
  dialog.placeDialog = [&state](vbf::Form& f) { shell::PlaceForm(f, state.placement()); };
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

// There is no sign of whether OK or Storno ended the dialog: after Storno the caller simply gets
// the directory that was in force before.
std::string ChangeDataDirectory(vbf::Runtime& rt, shell::ShellState& state) {
  ShowDataDirectoryDialog(rt, state);
  return trimmed(state.dirs.DataDirectory);
}

}  // namespace dialogs
