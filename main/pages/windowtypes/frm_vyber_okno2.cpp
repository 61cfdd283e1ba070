/*
 * Shows each offered type as one row spread over seven combo boxes, which linked_ ties together.
 * The selected position is itself the result: OK hides the form and leaves it, while "Storno" and
 * the close box set it to -1 first. No separate flag for a cancel exists, so a change to the
 * selection after hiding would change the answer.
 */
#include "main/pages/windowtypes/frm_vyber_okno2.h"

#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/pages/windowtypes/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace pages {

frmVyberOkno2::frmVyberOkno2(vbf::Runtime& rt, const std::vector<OfferedWindowType>& offered)
    : vbf::Form(rt, "frmVyberOkno2"), Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"),
      Combo4(*this, "Combo4"), Combo5(*this, "Combo5"), Combo6(*this, "Combo6"), Combo7(*this, "Combo7"),
      Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5, 6, 7}),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6}), cmdOK(*this, "cmdOK"),
      cmdNavrat(*this, "cmdNavrat") {
  vbf::applyLayout(*this, kWindowTypePickerLayout);
  // Set after applyLayout, whose fixed heights this replaces.
  for (int i = 0; i < 7; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  setCaption(common::str(8987));
  Label1.setCaption(common::str(8988));
  const std::string captions[] = {"Rozměry okna:",
                            "Souč. prostupu tepla zasklení:",
                            "Souč. prostupu tepla rámu:",
                            "Lin. činitel prostupu tepla v uložení zasklení do rámu:",
                            "Souč. prostupu tepla okna:",
                            "Souč. prostupu tepla pro standard. rozměry:",
                            "Zadané a vypočtené parametry vybraného okna:",
                            common::str(9901)};
  // Captions 0 to 5 stand beside Combo2 to Combo7, 6 heads that block and 7 lies below it.
  for (int i = 0; i < 8; ++i) Label2[i].setCaption(captions[i]);
  cmdOK.setCaption("OK");
  cmdOK.setDefault(true);
  cmdNavrat.setCaption("Storno");
  cmdNavrat.setCancel(true);
  std::vector<std::vector<std::string>> rows;
  for (const auto& type : offered) rows.emplace_back(type.begin(), type.end());
  // The order of the boxes is the order of the columns in OfferedWindowType, name first. The
  // handlers below use linked_, so it is filled before they can run.
  linked_.emplace(std::vector<vbf::ComboBox*>{&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7}, rows);
  // "|" separates the columns of the lists the import fills: it is never a key of a name.
  Combo1.KeyPress += [this](int& key) {
    if (key != '|') return;
    runtime().host().beep();
    // A key code of 0 drops the keystroke.
    key = 0;
  };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    linked_->select(-1);
    hide();
  };
  // Closed by its frame: nothing chosen.
  QueryUnload += [this](bool&) {
    // After OK the form is already hidden, so unloading it then keeps the choice; only a close
    // while it is still shown clears it.
    if (visible()) linked_->select(-1);
  };
}

}  // namespace pages
