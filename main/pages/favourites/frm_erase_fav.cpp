/*
 * Removes favourites of one family through a dialog that works on copies of the list.
 * EraseFavourites fills two parallel lists, one with the shown texts and one with the store's
 * sections, and RemoveChosen drops entries from both. The store is changed only after the window
 * closes through OK, from the sections still listed. The same form class serves constructions and
 * materials; an EraseTexts object selects the wording and the layout.
 */
#include "main/pages/favourites/frm_erase_fav.h"

#include <vector>

#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/pages/favourites/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace favourites {

const EraseTexts kEraseConstructions{
    "frmEraseFav",
    "Odstranění oblíbené konstrukce",
    "S pomocí tohoto okénka lze odstranit vybranou konstrukci ze seznamu oblíbených konstrukcí.",
    "Vyberte konstrukci pro vymazání:",
    "Odstranit vybranou konstrukci",
    8958};
const EraseTexts kEraseMaterials{
    "frmEraseFavMat",
    "Vymazání oblíbeného materiálu",
    "S pomocí tohoto okénka je možné odstranit vybraný materiál ze seznamu oblíbených materiálů.",
    "Vyberte materiál pro vymazání:",
    "Odstranit vybraný materiál",
    15986};

// The texts are kept by reference and read again in the Load handler, so the object passed in must
// outlive the form.
frmEraseFav::frmEraseFav(vbf::Runtime& rt, const EraseTexts& texts)
    : vbf::Form(rt, std::string(texts.form)), Label1(*this, "Label1", {0}), Frame1(*this, "Frame1"),
      Combo1(*this, "Combo1", &Frame1), Combo2(*this, "Combo2"), cmbPomName(*this, "cmbPomName"),
      cmbPomReg(*this, "cmbPomReg"), lblObjem(*this, "lblObjem"), Shape5(*this, "Shape5", {0}, &Frame1),
      cmdVypocitat(*this, "cmdVypocitat", &Frame1), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      texts_(texts) {
  // The layout is chosen by the address of the texts, not by their content: a copy of
  // kEraseMaterials would get the layout for constructions.
  vbf::applyLayout(*this, &texts == &kEraseMaterials ? kFrmEraseFavMatLayout : kFrmEraseFavLayout);
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&Combo2, &cmbPomName, &cmbPomReg, &lblObjem})
    hidden->setVisible(false);
  for (vbf::ComboBox* list : {&Combo1, &Combo2, &cmbPomName, &cmbPomReg}) list->setStyle(vbf::ComboStyle::DropDownList);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    // The height in the layout is only a start value; the frame shape around the list takes its
    // height from the screen's dpi at load.
    Shape5[0].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    vbf::SetFlatBorder(cmdVypocitat);
    setCaption(texts_.title);
    Label1[0].setCaption(texts_.explanation);
    Frame1.setCaption(texts_.frame);
    cmdVypocitat.setCaption(texts_.remove);
    cmdOK.setCaption("OK (použít)");
    cmdZrusit.setCaption("Storno");
    lblObjem.setCaption("");
  };
  cmdVypocitat.Click += [this] { RemoveChosen(); };
  cmdOK.Click += [this] {
    lblObjem.setCaption("1");
    hide();
  };
  cmdZrusit.Click += [this] {
    lblObjem.setCaption("-100");
    hide();
  };
}

void frmEraseFav::RemoveChosen() {
  const int count = Combo1.listCount();
  const int chosen = Combo1.listIndex();
  // The entries that stay go through the two scratch lists and back in the same order, so item i
  // of Combo1 and item i of Combo2 remain one favourite. Removing B from A, B, C leaves A, C, with
  // the section of B gone too. With nothing selected the index is -1 and no entry is skipped.
  cmbPomName.clear();
  cmbPomReg.clear();
  for (int i = 0; i < count; ++i) {
    if (i == chosen) continue;
    cmbPomName.addItem(Combo1.list(i));
    cmbPomReg.addItem(Combo2.list(i));
  }
  Combo1.clear();
  Combo2.clear();
  // With the last entry gone there is no item 0 to select, and the remove button is switched off.
  // OK still works and then hands over an empty list of sections.
  if (cmbPomName.listCount() == 0) {
    cmdVypocitat.setEnabled(false);
    return;
  }
  cmdVypocitat.setEnabled(true);
  for (int i = 0; i < cmbPomName.listCount(); ++i) {
    Combo1.addItem(cmbPomName.list(i));
    Combo2.addItem(cmbPomReg.list(i));
  }
  Combo1.setListIndex(0);
  Combo2.setListIndex(0);
}

bool EraseFavourites(vbf::Runtime& rt, shell::ShellState& state, const Family& family, const EraseTexts& texts,
                     const std::function<std::string(const Favourite&)>& listing) {
  FavouritesStore store(state.store, state.decimalSeparator());
  const std::vector<Favourite> listed = store.occupied(family);
  if (listed.empty()) {
    rt.host().beep();
    rt.host().msgBox(common::str(texts.none), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  frmEraseFav dialog(rt, texts);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  // Text and section are added in the same pass; this is what makes the lists parallel.
  for (const Favourite& f : listed) {
    dialog.Combo2.addItem(f.section);
    dialog.Combo1.addItem(listing(f));
  }
  dialog.Combo1.setListIndex(0);
  dialog.Combo2.setListIndex(0);
  dialog.show(true);
  // The close box unloads the window: nothing changes.
  if (!dialog.loaded()) return false;
  bool changed = false;
  // Load leaves the label empty and Storno writes "-100", so only OK gets here.
  if (dialog.lblObjem.caption() == "1") {
    std::vector<std::string> kept;
    for (int i = 0; i < dialog.Combo2.listCount(); ++i) kept.push_back(dialog.Combo2.list(i));
    // The store receives the sections to keep, not those to remove: with three listed and one
    // removed, two are passed.
    changed = store.remove(family, kept);
  }
  dialog.unload();
  return changed;
}

}  // namespace favourites
