/*
 * Runs two modal dialogs and turns each into one call that returns the user's answer. The
 * constructors attach the handlers, and the load call lets the Load handlers write the fixed texts
 * before the calling function adds rows or a preset. The search list reports its outcome through
 * its own controls: the OK and Storno buttons hide the form, and the caller then reads a label and
 * a combo box before unloading it. The category dialog hands its modal part to the shared
 * dialogs::AskCategory.
 */
#include "main/catalogues/materials/material_dialogs.h"

#include "main/catalogues/materials/form_layouts.h"
#include "main/catalogues/materials/material_texts.h"
#include "common/placement/window_placement.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace materials {

frmFindList::frmFindList(vbf::Runtime& rt)
    : vbf::Form(rt, "frmFindList"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4}), Combo1(*this, "Combo1"), cmbLambda(*this, "cmbLambda"),
      cmbMi(*this, "cmbMi"), Shape5(*this, "Shape5", {0, 1, 2}), cmdOK(*this, "cmdOK"),
      cmdNavrat(*this, "cmdNavrat") {
  vbf::applyLayout(*this, kFrmFindListLayout);
  for (vbf::ComboBox* list : {&Combo1, &cmbLambda, &cmbMi}) list->setStyle(vbf::ComboStyle::DropDownList);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  Load += [this] {
    // The frame height depends on the screen's dpi, so it is worked out at load and not taken from
    // the layout table.
    for (int i = 0; i <= 2; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    for (vbf::ComboBox* list : {&Combo1, &cmbLambda, &cmbMi}) vbf::SetComboDropDownRows(*list, 30);
    setCaption("Seznam nalezených materiálů");
    Label1[0].setCaption(texts::kFoundCount);
    Label1[1].setCaption("Vyberte prosím ze seznamu níže materiál, na který chcete přejít:");
    Label1[2].setCaption("Součinitel tepelné vodivosti:");
    Label1[3].setCaption("W/(m.K)");
    Label1[4].setCaption("Faktor dif. odporu:");
    cmdOK.setCaption("OK");
    cmdNavrat.setCaption("Storno");
  };
  // The three lists stay together: a material may be picked by any of its three texts.
  Combo1.Click += [this] {
    // Copying the position is enough because ChooseFoundMaterial adds one item to each list per
    // hit: index 2 is the third hit in all three.
    cmbLambda.setListIndex(Combo1.listIndex());
    cmbMi.setListIndex(Combo1.listIndex());
  };
  cmbLambda.Click += [this] {
    Combo1.setListIndex(cmbLambda.listIndex());
    cmbMi.setListIndex(cmbLambda.listIndex());
  };
  cmbMi.Click += [this] {
    Combo1.setListIndex(cmbMi.listIndex());
    cmbLambda.setListIndex(cmbMi.listIndex());
  };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    // The emptied prompt is the mark of Storno, which ChooseFoundMaterial tests after show
    // returns. The form is hidden and not unloaded, so that its controls can still be read.
    Label1[1].setCaption("");
    hide();
  };
}

std::optional<std::string> ChooseFoundMaterial(vbf::Runtime& rt, const shell::ShellState& state,
                                               const std::vector<FoundMaterial>& found) {
  if (found.empty()) return std::nullopt;
  if (found.size() == 1) return found.front().name;
  frmFindList dialog(rt);
  // Loading comes first: the Load handler writes the bare kFoundCount into Label1[0] and would
  // overwrite the caption with the number set below.
  dialog.load();
  for (const FoundMaterial& m : found) {
    dialog.Combo1.addItem(m.name);
    dialog.cmbLambda.addItem(m.lambda);
    dialog.cmbMi.addItem(m.mu);
  }
  dialog.Label1[0].setCaption(std::string(texts::kFoundCount) + " " + std::to_string(found.size()) + " " +
                              std::string(texts::kFoundTail));
  dialog.Combo1.setListIndex(0);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  std::optional<std::string> chosen;
  // After OK the prompt still has its text and the name is taken; when the form is no longer
  // loaded, its controls are left alone and the result stays nullopt.
  if (dialog.loaded() && !dialog.Label1[1].caption().empty()) chosen = dialog.Combo1.text();
  if (dialog.loaded()) dialog.unload();
  return chosen;
}

frmVyberKat::frmVyberKat(vbf::Runtime& rt, vbf::TreeView& own_tree)
    : dialogs::CategoryDialog(rt, "frmVyberKat", own_tree, "Zvolte kategorii, do které bude zařazen nový materiál:") {
  Label2.setVisible(false);
  // The own catalogue ships empty: its first category is typed.
  typedFirstCategory_ = true;
  Load += [this] { vbf::SetComboDropDownRows(Combo1, 35); };
}

std::string AskMaterialCategory(vbf::Runtime& rt, const shell::ShellState& state, vbf::TreeView& own_tree,
                                const std::optional<std::string>& preset) {
  frmVyberKat dialog(rt, own_tree);
  dialog.load();
  // A preset of "" still replaces the text; nullopt leaves what loading put there.
  if (preset) dialog.Combo1.setText(*preset);
  return dialogs::AskCategory(dialog, state);
}

}  // namespace materials
