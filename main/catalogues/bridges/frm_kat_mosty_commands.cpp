// frm_kat_mosty_commands.cpp: hand-over, edit (the wizard), add (an own detail) and delete.
#include <filesystem>

#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/bridges/frm_jpg_detail.h"
#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/bridges/frm_radce.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/dialogs/frm_delete.h"
#include "main/shell/help_pages.h"
#include "main/shell/window_placement.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace bridges {
namespace {

using common::str;

// The tree the edit and delete commands act on: that of the last displayed detail.
int TargetTree(const frmKatMosty& w) { return w.cmdUpravit.caption() == texts::kEditDetail ? 1 : 2; }

// Home, Enter and Down to the rebuilt tree: its first category, then that category's first detail.
void ShowFirstDetail(frmKatMosty& w, int tree) {
  w.SSTab1.setTab(0);
  w.SSTab2.setTab(tree);
  (void)w.TreeView1[tree].setFocus();
  const auto roots = w.TreeView1[tree].roots();
  // The tab switch and the focus above happen even for an empty tree; only the selection is
  // skipped. Only the first category is looked at, so if that one has no details, nothing is
  // chosen.
  if (roots.empty() || roots.front()->children.empty()) return;
  roots.front()->expanded = true;
  w.TreeView1[tree].setSelectedItem(roots.front()->children.front());
  // Selecting a node from code does not display it, so the click handler is called explicitly to
  // fill the right-hand side.
  w.TreeClick(tree);
}

}  // namespace

void frmKatMosty::wireCommands() {
  cmdPouzit.Click += [this] { onUse(); };
  cmdNavrat.Click += [this] { onReturn(); };
  // The help button and F1 anywhere in the window open the context help of the catalogue: the help
  // page of the catalogues.
  cmdHelp.Click += [this] { showHelp(); };
  // With key preview the form receives keys before the focused control, so one handler serves the
  // whole window. Zeroing the key keeps F1 from reaching that control.
  setKeyPreview(true);
  KeyDown += [this](int& key, int) {
    if (key != vbf::key::F1) return;
    key = 0;
    showHelp();
  };
  imgT.Click += [this] { showInformation(texts::kDimensionsInfo); };
  // One button serves two commands and its caption is the mode flag. TargetTree reads the same
  // caption, so changing it also changes which tree a deletion acts on.
  cmdUpravit.Click += [this] {
    if (cmdUpravit.caption() == texts::kEditDetail) onEdit();
    else onAdd();
  };
  cmdVymazat.Click += [this] { onDelete(); };
}

void frmKatMosty::showHelp() {
  shell::OpenHelpPage(runtime().host(), state_.programFolder, shell::HelpTopic::CatalogueMenu);
}

void frmKatMosty::onUse() {
  if (!selectedDetail(SSTab2.tab())) return;  // nothing chosen in the shown tree: nothing to hand over
  // The value is handed over as the text shown in the box, for example "0,154" when the second
  // option is set. The caller reads it from txtLambda after the window hides, so it must be
  // written before hide().
  for (int k = 0; k < 3; ++k)
    if (optPsi[k].value()) {
      txtLambda.setText(txtPsi[k].text());
      break;
    }
  savePosition();
  hide();
}

void frmKatMosty::onReturn() {
  // "-100" is the agreed sign that nothing was taken. It overwrites any value left in txtLambda by
  // an earlier use.
  txtLambda.setText("-100");
  savePosition();
  hide();
}

void frmKatMosty::onEdit() {
  const auto selected = selectedDetail(1);
  if (!selected) return;
  const auto stem = findDetail(DetailType::Changeable, selected->name, selected->category);
  if (!stem) return warnNotFound();
  session_.detailFilePath = DetailFileOf(folder(), *stem, "apf").string();
  // A false result means no new detail to list: the trees stay as they are and the detail still
  // selected is shown again. Only a true result pays for the catalogue rebuild.
  if (!RunDetailWizard(*this, *stem)) {
    refresh();
    TreeClick(1);
    return;
  }
  refresh();
  runtime().setMousePointer(vbf::kHourglassPointer);
  RebuildCatalogue();
  runtime().setMousePointer(0);
  ShowFirstDetail(*this, 1);
}

void frmKatMosty::onAdd() {
  if (!RunAddDetailDialog(*this)) {
    refresh();
    TreeClick(2);
    return;
  }
  refresh();
  runtime().setMousePointer(vbf::kHourglassPointer);
  RebuildCatalogue();
  runtime().setMousePointer(0);
  ShowFirstDetail(*this, 2);
}

void frmKatMosty::onDelete() {
  const dialogs::DeleteScope scope = dialogs::AskDeleteScope(runtime(), state_);
  if (scope == dialogs::DeleteScope::Nothing) return;
  const int tree = TargetTree(*this);
  const auto selected = selectedDetail(tree);
  if (!selected) return;
  vbf::Host& host = runtime().host();
  // Tree indexes double as DetailType values, so the order of the trees and the enum must stay in
  // step. TargetTree yields only 1 or 2, so tree 0 is never deleted from.
  const auto type = static_cast<DetailType>(tree);
  std::vector<std::string> stems;
  host.beep();
  if (scope == dialogs::DeleteScope::WholeCategory) {
    if (host.msgBox(str(172) + Upper(selected->category) + " ?", vbf::MsgButtons::YesNo, vbf::MsgIcon::Question,
                    str(157)) != vbf::MsgResult::Yes)
      return;
    runtime().setMousePointer(vbf::kHourglassPointer);
    const std::string category = Upper(Trim(selected->category));
    // Nodes count from 1. All stems are collected before any file is deleted, so each lookup sees
    // the category still complete.
    for (int i = 1; i <= TreeView1[tree].nodeCount(); ++i) {
      const vbf::Node& node = TreeView1[tree].node(i);
      // Category nodes are passed over, then details of other categories. Both sides are trimmed
      // and uppercased, so " Okna" matches "OKNA".
      if (node.childCount() > 0 || node.parent == nullptr || Upper(Trim(NodeCategory(tree, node))) != category) continue;
      if (const auto stem = findDetail(type, node.text, selected->category)) stems.push_back(*stem);
    }
  } else {
    if (host.msgBox(std::string(texts::kDeleteDetail) + Upper(Trim(selected->name)) + " ?", vbf::MsgButtons::YesNo,
                    vbf::MsgIcon::Question, str(157)) != vbf::MsgResult::Yes)
      return;
    const auto stem = findDetail(type, selected->name, selected->category);
    if (!stem) return warnNotFound();  // never another detail's files
    stems.push_back(*stem);
  }
  bool deleted = true;
  for (const std::string& stem : stems)
    if (deleted) deleted = DeleteDetailFiles(folder(), stem, type);
  // This must precede the early return below, or a failed deletion would leave the hourglass
  // showing.
  runtime().setMousePointer(0);
  if (!deleted) return;  // a failure ends the command; what was deleted before it stays deleted
  EmptyAll();
  BuildDetailTree(tree);
  CollapseTree(tree);
  (void)TreeView1[tree].setFocus();
  const auto roots = TreeView1[tree].roots();
  // Only the category is selected, without TreeClick, so no detail is displayed until the user
  // picks one.
  if (!roots.empty()) TreeView1[tree].setSelectedItem(roots.front());
}

}  // namespace bridges
