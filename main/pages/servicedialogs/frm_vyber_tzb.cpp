/*
 * Lets the user pick one equipment record through three lists that move together. The constructor
 * fills the lists row by row, links their selections by index and then selects the first record.
 * The buttons only set accepted_ and hide the form; chosen() combines that flag with the index of
 * Combo1.
 */
#include "main/pages/servicedialogs/frm_vyber_tzb.h"

#include "common/placement/window_placement.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace servicedialogs {

frmVyberTZB::frmVyberTZB(vbf::Runtime& rt, const std::vector<std::array<std::string, 3>>& rows)
    : vbf::Form(rt, "frmVyberTZB"), Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4}), Shape5(*this, "Shape5", {0, 1, 2}), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat") {
  for (vbf::ComboBox* c : {&Combo1, &Combo2, &Combo3}) {
    c->setStyle(vbf::ComboStyle::DropDownList);
    vbf::SetComboDropDownRows(*c, 20);
  }
  vbf::applyLayout(*this, kEquipmentChoiceLayout);
  // The frames follow the screen's resolution, as a list's own height does.
  for (int i = 0; i < 3; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  setCaption("Výběr technického zařízení");
  const char* texts[] = {"Vyberte technické zařízení ze seznamu:", "Zadané parametry vybraného technického zařízení:",
                         "Typ technického zařízení:", "Energonositel:",
                         "Vybírat lze listováním v libovolném seznamu. Všechny seznamy jsou vzájemně provázané."};
  for (int i = 0; i < 5; ++i) Label1[i].setCaption(texts[i]);
  cmdOK.setCaption("OK");
  cmdNavrat.setCaption("Storno");
  cmdNavrat.setCancel(true);
  vbf::ComboBox* lists[] = {&Combo1, &Combo2, &Combo3};
  // Each record adds one item to each list, so the same index means the same record in all three.
  // Sorting or filtering a single list would break the link.
  for (const auto& row : rows)
    for (std::size_t k = 0; k < 3; ++k) lists[k]->addItem(row[k]);
  for (vbf::ComboBox* list : lists) {
    list->Click += [this, list] {
      // The index comparison ends the chain of Click events. Picking row 2 in Combo2 moves Combo1
      // and Combo3 to 2, and once all three agree a further Click changes nothing.
      for (vbf::ComboBox* other : {&Combo1, &Combo2, &Combo3})
        if (other != list && other->listIndex() != list->listIndex()) other->setListIndex(list->listIndex());
    };
  }
  // The character '|' is refused: a beep, and a key of 0 cancels it.
  Combo1.KeyPress += [this](int& key) {
    if (key != '|') return;
    runtime().host().beep();
    key = 0;
  };
  // Comes after the lists are linked, so that the other two can follow Combo1 to row 0. With no
  // rows nothing is selected.
  if (!rows.empty()) Combo1.setListIndex(0);
  cmdOK.Click += [this] {
    accepted_ = true;
    hide();
  };
  cmdNavrat.Click += [this] {
    accepted_ = false;
    hide();
  };
}

}  // namespace servicedialogs
