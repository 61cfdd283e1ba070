/*
 * Collects the name and folder of a new task, a transfer file and a folder for XML data, and
 * leaves the result in the shared TaskSession. ShowImportZorodorDialog sets ZoneCount to 0, loads
 * the form, fills in both folders and the check box, and shows it modally. Choosing a file may
 * also fill the XML folder, and a non-blank XML folder in turn enables the check box that makes it
 * permanent. Only accept() sets ZoneCount to 1 and writes settings, after the target step has
 * succeeded.
 */
#include "main/dialogs/frm_import_zorodor.h"

#include <array>
#include <initializer_list>
#include <filesystem>
#include <system_error>

#include "common/string_table.h"
#include "main/dialogs/frm_dir_dat5.h"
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
constexpr int kFoldersTab = 1;
constexpr long kHideReadOnly = 0x4, kNoChangeDir = 0x8;
constexpr std::string_view kXmlDirectoryKey = "XMLDirectory";
constexpr std::string_view kUseXmlDirectoryKey = "UseXMLDirectory";

// The labels, buttons and check box inside Frame1 and Frame2 carry no page number, and their
// positions count from their frame: cmdChange ends at 6975 + 1800 = 8775, which is 120 short of
// the 8895 wide Frame1.
constexpr std::array kLayout{
    ControlPlacement{"SSTab1", -1, 120, 120, 9255, 3855},
    ControlPlacement{"Label3", -1, 240, 480, 8895, 255, kNameTab},
    ControlPlacement{"Label1", -1, 240, 900, 3000, 255, kNameTab},
    ControlPlacement{"txtJmeno", -1, 240, 1170, 8895, 315, kNameTab},
    ControlPlacement{"chkZalozitAdresar", -1, 240, 1605, 8895, 315, kNameTab},
    ControlPlacement{"Label6", -1, 240, 2160, 4000, 255, kNameTab},
    ControlPlacement{"txtCesta", -1, 240, 2430, 7665, 315, kNameTab},
    ControlPlacement{"cmdProchazet", -1, 8025, 2415, 1110, 345, kNameTab},
    ControlPlacement{"Frame1", -1, 240, 480, 8895, 1335, kFoldersTab},
    ControlPlacement{"lblDirDat", -1, 120, 300, 6735, 855},
    ControlPlacement{"cmdChange", -1, 6975, 300, 1800, 345},
    ControlPlacement{"Frame2", -1, 240, 1935, 8895, 1695, kFoldersTab},
    ControlPlacement{"lblXML", -1, 120, 300, 6735, 855},
    ControlPlacement{"cmdZorodor", -1, 6975, 300, 1800, 345},
    ControlPlacement{"chkXML", -1, 120, 1260, 8655, 315},
    ControlPlacement{"cmdOK", -1, 6840, 4140, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 8160, 4140, 1215, 375},
    ControlPlacement{"CMDialog1", -1, 120, 4140, 0, 0},
};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// False for an empty path and, through the error_code overload, also for one that cannot be
// examined; nothing is thrown.
bool isDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

extern const vbf::FormLayout kFrmImportZorodorLayout;
const vbf::FormLayout kFrmImportZorodorLayout{"frmImportZorodor", 9615, 5055, kLayout};

frmImportZorodor::frmImportZorodor(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                                   taskstore::TaskSession& session)
    : vbf::Form(rt, "frmImportZorodor"),
      SSTab1(*this, "SSTab1"),
      Label3(*this, "Label3", &SSTab1), Label1(*this, "Label1", &SSTab1), Label6(*this, "Label6", &SSTab1),
      txtJmeno(*this, "txtJmeno", &SSTab1), txtCesta(*this, "txtCesta", &SSTab1),
      chkZalozitAdresar(*this, "chkZalozitAdresar", &SSTab1),
      cmdProchazet(*this, "cmdProchazet", &SSTab1),
      Frame1(*this, "Frame1", &SSTab1), Frame2(*this, "Frame2", &SSTab1),
      lblDirDat(*this, "lblDirDat", &Frame1), lblXML(*this, "lblXML", &Frame2),
      cmdChange(*this, "cmdChange", &Frame1), cmdZorodor(*this, "cmdZorodor", &Frame2),
      chkXML(*this, "chkXML", &Frame2),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      CMDialog1(*this, "CMDialog1"),
      state_(state), windows_(windows), session_(session) {
  SSTab1.setTabs(2);
  vbf::applyLayout(*this, kFrmImportZorodorLayout);
  int tab = 0;  // the name box first, the tab control itself last
  // Indices follow the order of this list: txtJmeno gets 0, cmdOK 7, cmdZrusit 8 and SSTab1 9. A
  // new control shifts those listed after it.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtJmeno, &chkZalozitAdresar, &txtCesta, &cmdProchazet,
                                                             &cmdChange, &cmdZorodor, &chkXML, &cmdOK, &cmdZrusit,
                                                             &SSTab1})
    c->setTabIndex(tab++);
  txtCesta.setEnabled(false);
  // Stays disabled until the Change handler of lblXML finds a caption that is not blank.
  chkXML.setEnabled(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

// Leaves out the final argument that frmImportKalorin passes as true.
NewTaskTarget frmImportZorodor::target() {
  return {runtime(), state_, windows_, session_, lblDirDat, chkZalozitAdresar};
}

void frmImportZorodor::wire() {
  Load += [this] {
    setTexts();
    LoadCreateFolderChoice(target());
  };
  txtJmeno.KeyPress += [this](int& key) { FilterTaskNameKey(runtime(), key); };
  lblXML.Change += [this] { chkXML.setEnabled(!trimmed(lblXML.caption()).empty()); };
  cmdChange.Click += [this] { ChangeTaskDirectory(target()); };
  cmdZorodor.Click += [this] {
    const std::string chosen = ChooseXmlDirectory(runtime(), state_, trimmed(lblXML.caption()));
    // An empty result means no new folder, so the one shown before stays.
    if (!chosen.empty()) lblXML.setCaption(chosen);
  };
  cmdProchazet.Click += [this] { chooseFile(); };
  cmdOK.Click += [this] { accept(); };
  // The clearing belongs to this button alone, since the form has no Unload handler. ZoneCount
  // needs no reset: it is still 0 until accept() succeeds.
  cmdZrusit.Click += [this] {
    session_.TaskName.clear();
    session_.ZorodorSourcePath.clear();
    session_.TaskDirectory.clear();
    unload();
  };
}

void frmImportZorodor::setTexts() {
  setCaption(str(15476));
  SSTab1.setTabCaption(kNameTab, "Jméno nové úlohy");
  SSTab1.setTabCaption(kFoldersTab, "Adresáře pro úlohu a pro XML data");
  Label3.setCaption(str(59));
  Label1.setCaption(str(60));
  chkZalozitAdresar.setCaption(str(19589));
  Label6.setCaption(kZorodorFileTitle);
  cmdProchazet.setCaption(str(642));
  Frame1.setCaption(str(61));
  cmdChange.setCaption(str(20167));
  Frame2.setCaption("Adresář s XML daty z Zorodor TV:");
  cmdZorodor.setCaption(str(20167));
  for (vbf::CommandButton* b : {&cmdProchazet, &cmdChange, &cmdZorodor}) vbf::SetFlatBorder(*b);
  chkXML.setCaption("nastavený adresář používat pro XML data trvale");
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
}

// The transfer file; the first choice also proposes its folder as the folder of the XML data.
void frmImportZorodor::chooseFile() {
  CMDialog1.cancelError = true;
  CMDialog1.fileName.clear();
  CMDialog1.filter = std::string(kZorodorFileFilter);
  CMDialog1.dialogTitle = std::string(kZorodorFileTitle);
  CMDialog1.flags = kHideReadOnly | kNoChangeDir;
  const std::string xml = trimmed(lblXML.caption());
  // The XML folder is the starting point only while the box is ticked and the folder exists;
  // otherwise initDir is empty.
  CMDialog1.initDir = chkXML.value() == 1 && isDirectory(xml) ? xml : std::string();
  try {
    if (!CMDialog1.showOpen()) return;
  } catch (const vbf::Error&) {
    return;
  }
  txtCesta.setText(CMDialog1.fileName);
  // xml was read before the dialog opened, so a folder already shown is never replaced. For
  // "/a/b/data.xml" the last slash is at 4 and substr(0, 5) proposes "/a/b/"; keeping the slash
  // makes a file in the root give "/" and not an empty text. Without a slash the label stays
  // blank.
  if (xml.empty()) {
    const auto slash = CMDialog1.fileName.find_last_of('/');
    if (slash != std::string::npos) lblXML.setCaption(trimmed(CMDialog1.fileName.substr(0, slash + 1)));
  }
}

// Ticked with an existing folder, it saves the folder and "-1". In every other case it saves only
// "0", so a folder stored earlier remains in the settings but is switched off. The results of save
// are ignored, and a failed write does not hold up the acceptance.
void frmImportZorodor::storeXmlDirectory() {
  const std::string xml = trimmed(lblXML.caption());
  const bool keep = chkXML.value() == 1 && isDirectory(xml);
  if (keep) (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, kXmlDirectoryKey, xml);
  (void)state_.store.save(shell::kAppKey, shell::kSettingsSection, kUseXmlDirectoryKey, keep ? "-1" : "0");
}

void frmImportZorodor::accept() {
  session_.ZorodorSourcePath = trimmed(txtCesta.text());
  // A refusal returns before any setting is written and with ZoneCount still 0; the dialog stays
  // open for another try.
  if (!AcceptNewTaskTarget(target(), trimmed(txtJmeno.text()))) return;
  storeXmlDirectory();
  session_.ZoneCount = 1;
  StoreCreateFolderChoice(target());
  unload();
}

void ShowImportZorodorDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                             taskstore::TaskSession& session, const std::string& data_directory,
                             const std::string& xml_directory, bool use_xml_directory) {
  session.ZoneCount = 0;
  frmImportZorodor dialog(rt, state, windows, session);
  // Loading comes first so that the Load handler has set the texts and the create-folder choice
  // before the caller's folders and check box value are put in.
  dialog.load();
  dialog.lblDirDat.setCaption(trimmed(data_directory));
  dialog.lblXML.setCaption(trimmed(xml_directory));
  dialog.chkXML.setValue(use_xml_directory ? 1 : 0);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

}  // namespace dialogs
