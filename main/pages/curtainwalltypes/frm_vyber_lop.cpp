/*
 * The constructor does all the setup: it applies the layout, takes the captions from the string
 * table and hands the offered rows to one LinkedLists object that drives the five combo boxes.
 * After that only the event handlers act. Both buttons hide the form rather than destroy it, so
 * the selection outlives the dialog and the caller can still read it through chosen().
 */
#include "main/pages/curtainwalltypes/frm_vyber_lop.h"

#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/pages/curtainwalltypes/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages {

frmVyberLOP::frmVyberLOP(vbf::Runtime& rt, const std::vector<OfferedCurtainWallType>& offered)
    : vbf::Form(rt, "frmVyberLOP"), Combo1(*this, "Combo1"), Combo2(*this, "Combo2"), Combo3(*this, "Combo3"),
      Combo4(*this, "Combo4"), Combo5(*this, "Combo5"), Label1(*this, "Label1"),
      Label2(*this, "Label2", {0, 1, 2, 3, 6, 7}), cmdOK(*this, "cmdOK"), cmdNavrat(*this, "cmdNavrat"),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4}) {
  vbf::applyLayout(*this, kCurtainWallTypePickerLayout);
  for (int i = 0; i < 5; ++i) Shape5[i].borderColor = vbf::Color{0x000000FFu};
  // The frames around the lists fit the lists' height at the screen's resolution.
  Load += [this] {
    for (int i = 0; i < 5; ++i) Shape5[i].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  };
  setCaption(common::str(8987));
  Label1.setCaption(common::str(8988));
  Label2[6].setCaption(common::str(17995));
  Label2[0].setCaption(common::str(17996));
  Label2[1].setCaption(common::str(17997));
  Label2[2].setCaption(common::str(17998));
  Label2[3].setCaption(common::str(17999));
  Label2[7].setCaption(common::str(9901));
  cmdOK.setCaption(common::str(24));
  cmdOK.setDefault(true);
  cmdNavrat.setCaption(common::str(25));
  cmdNavrat.setCancel(true);
  std::vector<std::vector<std::string>> rows;
  for (const auto& type : offered) rows.emplace_back(type.begin(), type.end());
  // Has to be filled here, because chosen() dereferences linked_ without a check. The rows keep
  // the order of offered, so a selected index also indexes the caller's vector.
  linked_.emplace(std::vector<vbf::ComboBox*>{&Combo1, &Combo2, &Combo3, &Combo4, &Combo5}, rows);
  Combo1.KeyPress += [this](int& key) {
    // Setting the key to 0 swallows the keystroke, so '|' never reaches the box by typing.
    if (key == '|') {
      runtime().host().beep();
      key = 0;
    }
  };
  cmdOK.Click += [this] { hide(); };
  cmdNavrat.Click += [this] {
    linked_->select(-1);
    hide();
  };
  // Closed by its frame: nothing chosen.
  QueryUnload += [this](bool&) {
    // A form already hidden by a button keeps its result; only a close while still visible clears
    // it.
    if (visible()) linked_->select(-1);
  };
}

}  // namespace pages
