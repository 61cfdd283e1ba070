/*
 * Runs the two modal questions of the catalogue commands: which of several search hits to go to,
 * and which category a new construction gets. Each helper builds its dialog on the stack, loads
 * it, and returns a plain value, so no dialog outlives its question. The hit list signals Storno
 * through the caption of its second label instead of a separate flag, which ties its button
 * handlers to the code that reads the answer.
 */
#include "main/catalogues/constructions/construction_dialogs.h"

#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/constructions/form_layouts.h"
#include "common/placement/window_placement.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace constructions {

frmFindList2::frmFindList2(vbf::Runtime& rt)
    : vbf::Form(rt, "frmFindList2"), Label1(*this, "Label1", {0, 1}), Combo1(*this, "Combo1"),
      Combo2(*this, "Combo2"), Shape5(*this, "Shape5", {0, 1}), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat") {
  vbf::applyLayout(*this, kFrmFindList2Layout);
  Combo1.setStyle(vbf::ComboStyle::DropDownList);
  Combo2.setStyle(vbf::ComboStyle::DropDownList);
  // Disabled because it only mirrors Combo1: the Click handler below copies the row number, so
  // both lists must be filled in the same order.
  Combo2.setEnabled(false);
  Shape5[1].setVisible(false);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  Load += [this] {
    for (int i : {0, 1}) Shape5[i].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    Combo1.setDropDownRows(30);
    Combo2.setDropDownRows(30);
    setCaption("Seznam nalezených konstrukcí");
    Label1[0].setCaption(texts::kFoundCount);
    Label1[1].setCaption("Vyberte prosím ze seznamu níže konstrukci, na kterou chcete přejít:");
    cmdOK.setCaption("OK");
    cmdNavrat.setCaption("Storno");
  };
  Combo1.Click += [this] { Combo2.setListIndex(Combo1.listIndex()); };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    // The emptied caption is the mark of Storno that ChooseFoundConstruction tests; OK hides the
    // dialog with the caption intact.
    Label1[1].setCaption("");
    hide();
  };
}

std::optional<FoundConstruction> ChooseFoundConstruction(vbf::Runtime& rt, const shell::ShellState& state,
                                                         const std::vector<FoundConstruction>& found) {
  if (found.empty()) return std::nullopt;
  if (found.size() == 1) return found.front();
  frmFindList2 dialog(rt);
  // Loading comes first because the Load handler sets the captions: run later, it would overwrite
  // the count written below.
  dialog.load();
  for (const FoundConstruction& f : found) {
    dialog.Combo1.addItem(f.name);
    dialog.Combo2.addItem(f.category);
  }
  dialog.Label1[0].setCaption(std::string(texts::kFoundCount) + " " + std::to_string(found.size()) + " " +
                              std::string(texts::kFoundTail));
  dialog.Combo1.setListIndex(0);
  dialog.Combo2.setListIndex(0);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  std::optional<FoundConstruction> chosen;
  // The close box leaves the form unloaded, so loaded() is tested before any control is read.
  if (dialog.loaded() && !dialog.Label1[1].caption().empty())
    chosen = FoundConstruction{dialog.Combo1.text(), dialog.Combo2.text()};
  if (dialog.loaded()) dialog.unload();
  return chosen;
}

frmVyberKci::frmVyberKci(vbf::Runtime& rt, vbf::TreeView& own_tree)
    : dialogs::CategoryDialog(rt, "frmVyberKci", own_tree, texts::kCategoryPrompt) {
  Label2.setVisible(false);
  typedFirstCategory_ = true;  // the own catalogue ships empty: its first category is typed
}

std::string AskConstructionCategory(vbf::Runtime& rt, const shell::ShellState& state, vbf::TreeView& own_tree) {
  frmVyberKci dialog(rt, own_tree);
  dialog.load();
  return dialogs::AskCategory(dialog, state);
}

}  // namespace constructions
