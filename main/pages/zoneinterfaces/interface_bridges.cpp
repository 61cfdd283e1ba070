// interface_bridges.cpp: the linear thermal bridges of a zone interface taken from the bridge
// catalogue window or the outside catalogue program into the row that has the focus (or the row the
// toolbar asks for). A take-over fills the designation and psi, never the length or the tick.
#include <string>

#include "main/ui/frm_cislo_radky.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/shell/window_placement.h"
#include "platform/host/host.h"

namespace pages {
namespace {

constexpr int kCatalogueItem = 2;  // "Katalog tepelných vazeb" (Shift+F1)
constexpr int kOutsideItem = 7;    // the outside catalogue program
constexpr int kBridgeTab = 1;

}  // namespace

void frmFilebox11::wireBridgeTools() {
  vbf::ControlArray<vbf::Menu>& tools = skeleton().mnuPomuckyItem;
  const struct {
    int item, textId;
    std::string_view shortcut;
  } items[] = {{kCatalogueItem, 1175, "+{F1}"}, {kOutsideItem, 9358, ""}};
  for (const auto& it : items) skeleton().addToolsItem(it.item, text(it.textId), it.shortcut).setEnabled(false);
  tools[kCatalogueItem].Click += [this] { handOver_.TakeBridgeFromCatalogue(); };
  tools[kOutsideItem].Click += [this] { handOver_.TakeBridgeFromOutsideCatalogue(); };
  ToolKatDet.setCaption("TB");
  ToolKatKci.setToolTipText(text(174));
  ToolKatDet.setToolTipText(text(959));
  ToolKatDet.Click += [this] { ChooseBridgeRow(); };
  for (int i = kRows; i < 2 * kRows; ++i) {
    for (vbf::Control* field : {static_cast<vbf::Control*>(&txtA[i]), static_cast<vbf::Control*>(&txtU[i]),
                                static_cast<vbf::Control*>(&txtVazba[i])}) {
      trackBridgeRow(*field, i);
    }
    // The row's tick names the row (the toolbar's take-over aims there) but offers no catalogue.
    chkVrstva[i].GotFocus += [this, i] { services().globals.CurrentRowNumber = static_cast<int16_t>(i + 1); };
    chkVrstva[i].LostFocus += [this] { services().globals.CurrentRowNumber = 0; };
  }
}

// While a field of bridge row i has the focus, the take-overs aim at that row.
void frmFilebox11::trackBridgeRow(vbf::Control& field, int i) {
  field.GotFocus += [this, i] {
    services().globals.CurrentRowNumber = static_cast<int16_t>(i + 1);
    for (int item : {kCatalogueItem, kOutsideItem}) skeleton().mnuPomuckyItem[item].setEnabled(true);
    showTip(text(1144));
  };
  field.LostFocus += [this] {
    services().globals.CurrentRowNumber = 0;
    for (int item : {kCatalogueItem, kOutsideItem}) skeleton().mnuPomuckyItem[item].setEnabled(false);
    showTip("");
  };
}

std::optional<BridgeRowTarget> frmFilebox11::bridgeRow(int16_t row) {
  const int i = row - 1;
  if (i < kRows || i >= 2 * kRows) return std::nullopt;
  BridgeRowTarget target{&txtU[i], &txtVazba[i], BridgeKind::Linear};
  target.focusNameOnlyAfterTaking = true;
  return target;
}

void frmFilebox11::ChooseBridgeRow() {
  if (SSTab1.tab() != kBridgeTab) {
    host().beep();
    return;
  }
  frmCisloRadky dialog(runtime());
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Label1.setCaption(text(1145));
  dialog.Label2.setCaption(text(1146));
  dialog.show(true);
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1) return;
  services().globals.CurrentRowNumber = static_cast<int16_t>(kRows + chosen);
  handOver_.TakeBridgeFromCatalogue();
  // The row asked for takes the focus whatever the catalogue gave, so that the user goes on there and
  // not on the toolbar.
  vbf::TextBox& name = txtVazba[kRows + chosen - 1];
  if (name.enabled()) (void)name.setFocus();
}

}  // namespace pages
