/*
 * Runs a modal choice: the list opens on the first offered name, and picking or typing in it sets
 * the chkExact tick again through followText(), while chkAll locks the name controls. OK copies
 * the list's text into the hidden txtCombo1 and "Storno" empties it; both only hide the form, so
 * its controls can still be read afterwards. "Storno" leaves the two check boxes as they were, so
 * they tell nothing about a cancel.
 */
#include "main/pages/windowtypes/frm_vyber_change2.h"

#include "common/placement/window_placement.h"
#include "main/ui/type_references.h"
#include "main/pages/windowtypes/form_layouts.h"
#include "platform/forms/form_layout.h"

namespace pages {

frmVyberChange2::frmVyberChange2(vbf::Runtime& rt, const std::vector<std::string>& names)
    : vbf::Form(rt, "frmVyberChange2"), Label1(*this, "Label1"), Combo1(*this, "Combo1"), Shape5(*this, "Shape5"),
      chkExact(*this, "chkExact"), Frame1(*this, "Frame1"), chkAll(*this, "chkAll", &Frame1),
      txtCombo1(*this, "txtCombo1"), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat") {
  vbf::applyLayout(*this, kQuickChangeChoiceLayout);
  // Must follow applyLayout: the layout carries its own fixed height for Shape5 and would
  // overwrite this one.
  Shape5.setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));  // fits the list at the screen's dpi
  txtCombo1.setVisible(false);  // the result channel, never shown
  setCaption("Výběr konstrukce");
  Label1.setCaption(
      "Zvolte výplň otvoru, které chcete přiřadit nový součinitel prostupu tepla a propustnost slunečního záření, "
      "nebo napište jakoukoli část jejího názvu:");
  chkExact.setCaption("hledat názvy obsahující zadaný text");
  chkAll.setCaption("provést záměnu u všech výplní otvorů v seznamu výše");
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  cmdNavrat.setCaption("Storno");
  cmdNavrat.setCancel(true);
  Combo1.setDropDownRows(20);
  for (const std::string& name : names) Combo1.addItem(name);
  Combo1.Click += [this] { followText(); };
  Combo1.Change += [this] { followText(); };
  chkAll.Click += [this] { allClicked(); };
  cmdOK.Click += [this] {
    txtCombo1.setText(Combo1.text());
    hide();
  };
  cmdNavrat.Click += [this] {
    txtCombo1.setText("");
    hide();
  };
  // Without names there is no item 0 to select, so the list stays as it is.
  if (!names.empty()) Combo1.setListIndex(0);
}

// A whole offered name searches that name; any other text searches the names containing it.
void frmVyberChange2::followText() {
  const std::string typed = TypeNameKey(Combo1.text());
  bool whole = false;
  // With "Garážová vrata" offered, the text "Garážová" equals no item, so the tick goes on; the
  // full name turns it off.
  for (int i = 0; i < Combo1.listCount() && !whole; ++i) whole = TypeNameKey(Combo1.list(i)) == typed;
  chkExact.setValue(whole ? 0 : 1);
}

void frmVyberChange2::allClicked() {
  const bool all = chkAll.value() == 1;
  Combo1.setEnabled(!all);
  Shape5.setVisible(!all);
  chkExact.setEnabled(!all);
  // Unticking only unlocks the controls: the text and the tick set while chkAll was on remain.
  if (!all) return;
  chkExact.setValue(0);
  if (Combo1.listCount() == 0) return;
  Combo1.setListIndex(0);
  Combo1.setText(Combo1.list(0));  // a typed text that matched no item is replaced too
  followText();
}

}  // namespace pages
