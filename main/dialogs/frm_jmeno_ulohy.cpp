#include "main/dialogs/frm_jmeno_ulohy.h"

#include <initializer_list>

#include "common/string_table.h"
#include "main/dialogs/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

using common::str;

constexpr int kNameTab = 0;
constexpr int kFolderTab = 1;

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

frmJmenoUlohy::frmJmenoUlohy(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                             taskstore::TaskSession& session)
    : vbf::Form(rt, "frmJmenoUlohy"),
      SSTab1(*this, "SSTab1"),
      Label3(*this, "Label3"), Label1(*this, "Label1"), Label2(*this, "Label2"),
      lblDirDat(*this, "lblDirDat"),
      txtJmeno(*this, "txtJmeno"),
      chkZalozitAdresar(*this, "chkZalozitAdresar"),
      cmdZorodor(*this, "cmdZorodor"), cmdKalorin(*this, "cmdKalorin"), cmdChange(*this, "cmdChange"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      state_(state), windows_(windows), session_(session) {
  SSTab1.setTabs(2);
  vbf::applyLayout(*this, kNewTaskLayout);  // the tab pages come with it
  // The name box first, so that a user can type the name as soon as the dialog opens; the tab
  // control itself comes last.
  int tab = 0;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtJmeno, &chkZalozitAdresar, &cmdKalorin, &cmdZorodor,
                                                             &cmdChange, &cmdOK, &cmdZrusit, &SSTab1})
    c->setTabIndex(tab++);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  wire();
}

void frmJmenoUlohy::wire() {
  Load += [this] {
    setTexts();
    LoadCreateFolderChoice(target());
  };
  // Every ending but an accepted OK hands over an empty name and folder.
  Unload += [this] {
    if (handedOver_) return;
    session_.TaskName.clear();
    session_.TaskDirectory.clear();
    session_.ZoneCount = leavingCode_;
  };
  txtJmeno.KeyPress += [this](int& key) { FilterTaskNameKey(runtime(), key); };
  cmdOK.Click += [this] { accept(); };
  cmdZrusit.Click += [this] { leaveWith(0); };
  cmdZorodor.Click += [this] { leaveWith(kImportZorodorZoneCount); };
  cmdKalorin.Click += [this] { leaveWith(kImportPreviousVersionZoneCount); };
  cmdChange.Click += [this] { ChangeTaskDirectory(target()); };
}

void frmJmenoUlohy::setTexts() {
  setCaption(str(32));
  SSTab1.setTabCaption(kNameTab, "Jméno nové úlohy");
  SSTab1.setTabCaption(kFolderTab, "Adresář pro úlohu");
  Label3.setCaption(str(59));
  Label1.setCaption(str(60));
  chkZalozitAdresar.setCaption(str(19589));
  cmdZorodor.setCaption(str(15476));
  cmdKalorin.setCaption(str(17518));
  Label2.setCaption(str(61));
  cmdChange.setCaption(str(20167));
  for (vbf::CommandButton* b : {&cmdChange, &cmdZorodor, &cmdKalorin}) vbf::SetFlatBorder(*b);
  cmdOK.setCaption(str(24));
  cmdZrusit.setCaption(str(25));
}

void frmJmenoUlohy::leaveWith(int16_t zone_count) {
  leavingCode_ = zone_count;
  unload();
}

NewTaskTarget frmJmenoUlohy::target() {
  return {runtime(), state_, windows_, session_, lblDirDat, chkZalozitAdresar};
}

void frmJmenoUlohy::accept() {
  const std::string name = trimmed(txtJmeno.text());
  if (name.empty() && chkZalozitAdresar.value() != 1) {
    // No name and no folder of its own: nothing to check or create; the dialog closes and the new-task
    // command creates nothing. (With the folder option an empty name is refused below, so that the
    // folder step never works on the data folder itself.)
    session_.TaskName.clear();
    session_.TaskDirectory = trimmed(lblDirDat.caption());
  } else if (!AcceptNewTaskTarget(target(), name)) {
    return;
  }
  session_.ZoneCount = 1;
  StoreCreateFolderChoice(target());
  handedOver_ = true;
  unload();
}

void ShowNewTaskDialog(vbf::Runtime& rt, shell::ShellState& state, taskstore::TaskWindowHost& windows,
                       taskstore::TaskSession& session, const std::string& data_directory) {
  frmJmenoUlohy dialog(rt, state, windows, session);
  dialog.load();
  dialog.lblDirDat.setCaption(trimmed(data_directory));
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
}

decltype(taskstore::NewTaskServices::show_new_task_dialog) NewTaskDialog(vbf::Runtime& rt, shell::ShellState& state,
                                                                         taskstore::TaskWindowHost& windows) {
  return [&rt, &state, &windows](taskstore::TaskSession& session, const std::string& data_directory) {
    ShowNewTaskDialog(rt, state, windows, session, data_directory);
  };
}

}  // namespace dialogs
