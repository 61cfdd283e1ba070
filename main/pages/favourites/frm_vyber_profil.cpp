/*
 * Shows usage profiles as rows spread over five drop-down lists that move together. The
 * constructor stores the rows and wires the events, and the Load handler fills the lists and
 * selects the first row. OK and Storno both hide the window, so the caller reads the result from
 * the index of Combo1 before unloading it.
 */
#include "main/pages/favourites/frm_vyber_profil.h"

#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/pages/favourites/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace favourites {

// The rows are taken over into a member because the lists are filled only when the form loads,
// after the constructor has returned.
frmVyberProfil::frmVyberProfil(vbf::Runtime& rt, std::vector<std::array<std::string, 5>> rows)
    : vbf::Form(rt, "frmVyberProfil"), Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1, 2, 3, 6, 7}),
      Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"), Combo4(*this, "Combo4"),
      Combo5(*this, "Combo5"), Shape5(*this, "Shape5", {0, 1, 2, 3, 4}), cmdOK(*this, "cmdOK"),
      cmdNavrat(*this, "cmdNavrat"), rows_(std::move(rows)) {
  vbf::applyLayout(*this, kFrmVyberProfilLayout);
  cmdOK.setDefault(true);
  cmdNavrat.setCancel(true);
  for (vbf::ComboBox* list : lists()) list->setStyle(vbf::ComboStyle::DropDownList);
  Load += [this] {
    const vbf::Twips frame = placement::FrameShapeHeight(runtime().host().screen().dpi);
    for (int i = 0; i < 5; ++i) Shape5[i].setHeight(frame);
    for (vbf::ComboBox* list : lists()) vbf::SetComboDropDownRows(*list, 20);
    Label1.setCaption(common::str(18022));
    Label2[6].setCaption(common::str(18016));
    Label2[0].setCaption(common::str(18018));
    Label2[1].setCaption(common::str(18024));
    Label2[2].setCaption(common::str(18025));
    Label2[3].setCaption(common::str(18026));
    Label2[7].setCaption(common::str(9901));
    cmdOK.setCaption(common::str(24));
    cmdNavrat.setCaption(common::str(25));
    // Column k of a row goes to list k, in the order lists() gives them; every list therefore has
    // the same number of items, which lets one index stand for a profile in all five.
    for (const auto& row : rows_)
      for (std::size_t k = 0; k < 5; ++k) lists()[k]->addItem(row[k]);
    // Without rows there is no item 0 to select.
    if (!rows_.empty())
      for (vbf::ComboBox* list : lists()) list->setListIndex(0);
  };
  // The lists move together: each click sets the others to its row (a list already there passes
  // nothing on).
  for (vbf::ComboBox* list : lists())
    list->Click += [this, list] {
      for (vbf::ComboBox* other : lists())
        if (other != list && other->listIndex() != list->listIndex()) other->setListIndex(list->listIndex());
    };
  Combo1.KeyPress += [this](int& key) {
    if (key == '|') {
      runtime().host().beep();
      // A key code of 0 discards the keystroke, so the bar does not reach the list.
      key = 0;
    }
  };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    // ChooseProfileFromTask reads Combo1 and takes an index of -1 as nothing chosen.
    Combo1.setListIndex(-1);
    hide();
  };
}

}  // namespace favourites
