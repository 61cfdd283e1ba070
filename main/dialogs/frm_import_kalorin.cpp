/*
 * Runs a modal dialog that gathers a task name, a folder and an old task file and passes them to
 * the caller through the shared TaskSession. ShowImportPreviousVersionDialog resets the session,
 * loads the form, fills in the folder and shows it; from there the handlers hooked up in wire()
 * take over. OK goes through accept(), which checks the name and the source file before the target
 * step and then marks the values as handed over. An unload without that mark empties them again.
 */
#include "main/dialogs/frm_import_kalorin.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "common/file_name_check.h"
#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr int kNameTab = 0;
constexpr int kFolderTab = 1;
constexpr long kHideReadOnly = 0x4, kNoChangeDir = 0x8, kShowHelp = 0x10;
constexpr std::string_view kSourceCaption = "Data z programu Kalorin 2020/21:";
constexpr std::string_view kSourceFilter = "úloha Kalorin 2020/21(*.wvx)|*.wvx";
constexpr std::string_view kChooseSource =
    "Vyberte prosím tlačítkem „Procházet“ úlohu z programu Kalorin 2020/21, jejíž data se mají importovat.";
constexpr std::string_view kSourceMissing = "Zvolená úloha z programu Kalorin 2020/21 neexistuje:";

// After name and index come left, top, width and height, then the page for controls that sit
// directly on a tab. Right edges meet: cmdProchazet ends at 8025 + 1110 = 9135, as do the 8895
// wide controls that start at 240.
constexpr std::array kLayout{
    ControlPlacement{"SSTab1", -1, 120, 120, 9255, 3375},
    ControlPlacement{"Label3", -1, 240, 480, 8895, 255, kNameTab},
    ControlPlacement{"Label1", -1, 240, 900, 3000, 255, kNameTab},
    ControlPlacement{"txtJmeno", -1, 240, 1170, 8895, 315, kNameTab},
    ControlPlacement{"chkZalozitAdresar", -1, 240, 1605, 8895, 315, kNameTab},
    ControlPlacement{"Label6", -1, 240, 2160, 4000, 255, kNameTab},
    ControlPlacement{"txtCesta", -1, 240, 2430, 7665, 315, kNameTab},
    ControlPlacement{"cmdProchazet", -1, 8025, 2415, 1110, 345, kNameTab},
    ControlPlacement{"Label2", -1, 240, 600, 8895, 255, kFolderTab},
    ControlPlacement{"lblDirDat", -1, 240, 900, 8895, 735, kFolderTab},
    ControlPlacement{"cmdChange", -1, 240, 1755, 1815, 345, kFolderTab},
    ControlPlacement{"cmdOK", -1, 6840, 3660, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 8160, 3660, 1215, 375},
    ControlPlacement{"CMDialog1", -1, 120, 3660, 0, 0},
};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

// A const at namespace scope has internal linkage by default; this declaration gives the layout
// external linkage, so other translation units can refer to it.
extern const vbf::FormLayout kFrmImportKalorinLayout;
const vbf::FormLayout kFrmImportKalorinLayout{"frmImportKalorin", 9615, 4575, kLayout};

frmImportKalorin::frmImportKalorin(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                                   taskstore::TaskSession& session)
    : vbf::Form(rt, "frmImportKalorin"),
      SSTab1(*this, "SSTab1"),
      Label3(*this, "Label3", &SSTab1), Label1(*this, "Label1", &SSTab1), Label6(*this, "Label6", &SSTab1),
      Label2(*this, "Label2", &SSTab1), lblDirDat(*this, "lblDirDat", &SSTab1),
      txtJmeno(*this, "txtJmeno", &SSTab1), txtCesta(*this, "txtCesta", &SSTab1),
      chkZalozitAdresar(*this, "chkZalozitAdresar", &SSTab1),
      cmdProchazet(*this, "cmdProchazet", &SSTab1), cmdChange(*this, "cmdChange", &SSTab1),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      CMDialog1(*this, "CMDialog1"),
      state_(state), windows_(windows), session_(session) {
  // The layout places controls on pages 0 and 1, so both tabs are made before it is applied.
  SSTab1.setTabs(2);
  vbf::applyLayout(*this, kFrmImportKalorinLayout);
  int tab = 0;  // the name box first, the tab control itself last
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtJmeno, &chkZalozitAdresar, &txtCesta, &cmdProchazet,
                                                             &cmdChange, &cmdOK, &cmdZrusit, &SSTab1})
    c->setTabIndex(tab++);
  txtCesta.setEnabled(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

NewTaskTarget frmImportKalorin::target() {
  // The import asks before it replaces an existing task, and replaces it only when it has succeeded.
  return {runtime(), state_, windows_, session_, lblDirDat, chkZalozitAdresar, true};
}

void frmImportKalorin::wire() {
  Load += [this] {
    setTexts();
    LoadCreateFolderChoice(target());
  };
  // The one place that withdraws the hand-over: Storno and the close box need no clearing of their
  // own. ZoneCount is not reset here, as it becomes 1 only on the accepted path.
  Unload += [this] {
    if (handedOver_) return;
    session_.TaskName.clear();
    session_.TaskDirectory.clear();
    session_.ImportSourcePath.clear();
  };
  txtJmeno.KeyPress += [this](int& key) { FilterTaskNameKey(runtime(), key); };
  cmdProchazet.Click += [this] { chooseFile(); };
  cmdChange.Click += [this] { ChangeTaskDirectory(target()); };
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] { unload(); };
}

void frmImportKalorin::setTexts() {
  setCaption(str(17518));
  SSTab1.setTabCaption(kNameTab, "Jméno nové úlohy");
  SSTab1.setTabCaption(kFolderTab, "Adresář pro úlohu");
  Label3.setCaption(str(59));
  Label1.setCaption(str(60));
  chkZalozitAdresar.setCaption(str(19589));
  Label6.setCaption(kSourceCaption);
  cmdProchazet.setCaption(str(642));
  Label2.setCaption(str(61));
  cmdChange.setCaption(str(20167));
  vbf::SetFlatBorder(cmdProchazet);
  vbf::SetFlatBorder(cmdChange);
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
}

// The file dialog; a cancelled choice keeps the path chosen before.
void frmImportKalorin::chooseFile() {
  CMDialog1.cancelError = true;
  // Only the dialog's own file name is emptied; the earlier path lives in txtCesta, which changes
  // only when showOpen returns true. A false result and a vbf::Error both leave it alone.
  CMDialog1.fileName.clear();
  CMDialog1.filter = std::string(kSourceFilter);
  CMDialog1.dialogTitle = std::string(kSourceCaption);
  CMDialog1.initDir = state_.options.UseImplicitDirectory ? state_.dirs.DataDirectory : std::string();
  CMDialog1.flags = kHideReadOnly | kNoChangeDir | kShowHelp;
  try {
    if (CMDialog1.showOpen()) txtCesta.setText(CMDialog1.fileName);
  } catch (const vbf::Error&) {
  }
}

// Without an existing old task the import would end doing nothing: the dialog stays open instead.
bool frmImportKalorin::refuseMissingSource() {
  const std::string source = trimmed(txtCesta.text());
  std::error_code ec;
  // The error_code overload returns false instead of throwing, so a path that cannot be examined
  // counts as missing, and so does a folder of that name.
  if (!source.empty() && std::filesystem::is_regular_file(source, ec)) return false;
  std::string text(kChooseSource);
  if (!source.empty()) text = std::string(kSourceMissing) + "\r\n" + source + "\r\n\r\n" + text;
  runtime().host().beep();
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  return true;
}

void frmImportKalorin::accept() {
  // Stored before the checks, so a refused OK leaves it in the session while the dialog is open;
  // the next OK overwrites it and any other ending clears it.
  session_.ImportSourcePath = trimmed(txtCesta.text());
  // A bad name keeps its own refusal first.
  if (common::IsValidFileName(trimmed(txtJmeno.text())) && refuseMissingSource()) return;
  // A false result keeps the dialog open with ZoneCount and the stored create-folder choice
  // unchanged.
  if (!AcceptNewTaskTarget(target(), trimmed(txtJmeno.text()))) return;
  session_.ZoneCount = 1;
  StoreCreateFolderChoice(target());
  // Must precede unload(), whose handler would otherwise wipe the values just accepted.
  handedOver_ = true;
  unload();
}

void ShowImportPreviousVersionDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                                     taskstore::TaskSession& session, const std::string& data_directory) {
  session.TaskName.clear();
  session.TaskDirectory.clear();
  session.ImportSourcePath.clear();
  // Stays 0 unless accept() sets it to 1, which lets the caller tell an accepted dialog from an
  // abandoned one.
  session.ZoneCount = 0;
  frmImportKalorin dialog(rt, state, windows, session);
  dialog.load();
  dialog.lblDirDat.setCaption(trimmed(data_directory));
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  // Covers a modal show that ends with the form still loaded: unloading here runs the Unload
  // handler while the dialog object still exists.
  if (dialog.loaded()) dialog.unload();
}

}  // namespace dialogs
