// zone_page_number_keys.cpp: what the zone page adds to the number keys of its system fields: the
// Tools menu's auxiliary calculation and the tip panel offer themselves while a field that has one
// holds the focus. (The fields where Enter stays are chosen where the keys are wired.)
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_controls.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"

namespace pages::zone {
namespace {

constexpr int kAuxiliaryItem = 3;

}  // namespace

void frmFilebox2::wireNumberKeys() {
  // The fields follow each other in the order of the control table, so Enter moves on to the next
  // field of the same page.
  int order = 1;
  for (const ZoneControl& row : ZoneControlTable()) {
    using K = ZoneControlKind;
    if (row.kind != K::Text && row.kind != K::Number && row.kind != K::Check && row.kind != K::CheckTwice &&
        row.kind != K::Combo && row.kind != K::ComboText)
      continue;
    vbf::Control* field = findControl(row.control, row.index);
    if (field != nullptr && field->tabIndex() == 0) field->setTabIndex(order++);
  }

  vbf::Menu& auxiliary = skeleton().addToolsItem(kAuxiliaryItem, text(681), "{F2}");
  auxiliary.setEnabled(false);
  // The calculation finds its field by the active control (zone_auxiliary_calculations.cpp).
  for (const ZoneControl& row : ZoneControlTable()) {
    if (row.kind != ZoneControlKind::Number || row.control != "txtNumber" || !HasAuxiliaryCalculation(row.index, false))
      continue;
    auto& box = ctl<vbf::TextBox>(row.control, row.index);
    const int index = row.index;
    box.GotFocus += [this, index] {
      if (!HasAuxiliaryCalculation(index, ctl<vbf::CheckBox>("chkCm").value() == 1)) return;
      skeleton().mnuPomuckyItem[kAuxiliaryItem].setEnabled(true);
      hourlyTab_.pnlTip->setCaption(text(834));
    };
    box.LostFocus += [this] {
      skeleton().mnuPomuckyItem[kAuxiliaryItem].setEnabled(false);
      hourlyTab_.pnlTip->setCaption("");
    };
  }
}

}  // namespace pages::zone
