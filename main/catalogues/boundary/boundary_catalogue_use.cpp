/*
 * Runs the catalogue window modally and turns its final state into an optional choice. The window
 * and its controls carry all the data: they are prepared before the show, read after it, and only
 * then unloaded. A missing file, a failed opening and a dismissed window all end in nullopt.
 */
#include "main/catalogues/boundary/boundary_catalogue_use.h"

#include "common/file_error.h"
#include "common/string_table.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/runtime.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/host/host.h"

namespace boundary {

using common::str;

std::optional<BoundaryChoice> ChooseBoundaryConditions(vbf::Runtime& rt, shell::ShellState& state) {
  vbf::Host& host = rt.host();
  shell::WindowHook& window = state.catalogues.frmKatPodm;
  if (!window || !shell::CatalogueFileExists(state.dirs.BoundaryCatalogueDir, "OPODM32.MDB")) {
    common::ShowWarning(host, str(244), str(97));
    return std::nullopt;
  }
  vbf::Form& form = window.get();
  // The window's load handler clears chkShow when the database does not open.
  if (form.ctl<vbf::CheckBox>("chkShow").value() != 1) {
    host.beep();
    host.msgBox(str(6487) + " OPODM32.MDB " + str(6488), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    (void)window.unload();
    return std::nullopt;
  }
  shell::RestoreFormPosition(form, "frmKatPodm", state.placement());
  form.ctl<vbf::CommandButton>("cmdPouzit").setEnabled(true);
  form.ctl<vbf::OptionButton>("optPouzit").setValue(true);
  for (int index : {0, 1}) {
    auto& tree = form.ctl<vbf::TreeView>("TreeView1", index);
    // Nodes count from 1, so an empty tree has to be skipped before node(1) is asked for.
    if (tree.nodeCount() < 1) continue;
    vbf::Node& first = tree.node(1);
    first.expanded = true;
    if (first.childCount() > 0) tree.setSelectedItem(first.children.front());
  }
  // Through the tab handler, so that the window ends on the first interior space type.
  auto& tabs = form.ctl<vbf::TabControl>("SSTab2");
  for (int tab : {0, 1, 0, 1}) tabs.setTab(tab);
  form.show(true);
  std::optional<BoundaryChoice> choice;
  // The close box writes "-100" into txtLambda. Testing loaded() first keeps the controls of an
  // unloaded window from being read.
  if (form.loaded() && form.ctl<vbf::TextBox>("txtLambda").text() != "-100") {
    choice = BoundaryChoice{form.ctl<vbf::TextBox>("txtExterier").text() == "1",
                            form.ctl<vbf::TextBox>("txtTi").text()};
  }
  (void)window.unload();
  // The choice holds its own copy of the temperature text, so it outlives the unloaded window.
  return choice;
}

}  // namespace boundary
