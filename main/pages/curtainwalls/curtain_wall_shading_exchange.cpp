/*
 * Builds four callbacks that move shading data between the catalogues and a curtain-wall page.
 * Each one captures its own copy of a catalogue hook and receives the page at the call, so the
 * result does not depend on the argument's lifetime.
 */
#include "main/pages/curtainwalls/curtain_wall_shading_exchange.h"

#include "main/ui/fixed_shading.h"
#include "main/pages/windows/movable_shading_controls.h"

namespace pages {
namespace {

// Indexes into the page's txtNumber boxes. Taking and saving share them, so a saved device is read
// from the boxes a taken one fills.
constexpr windows::MovableShadingNumbers kDeviceNumbers{33, 6, 4, 21};

FixedShadingControls Obstacles(frmFilebox29& page) {
  return NumberedFixedShadingControls(page.chkPevnePrekazky, page.chkStineni, page.txtNumber, page.chkSeg);
}

}  // namespace

CurtainWallShadingCatalogues CurtainWallShadingExchange(const windows::ShadingCatalogueHooks& catalogues) {
  CurtainWallShadingCatalogues exchange;
  exchange.takeFixed = [fixed = catalogues.fixed](frmFilebox29& page) {
    // Combo1 has nine entries, so index 8 is its last one, the flat position.
    TakeFixedShadingSet(fixed, Obstacles(page), page.Combo1.listIndex() == 8, page.services().decimalSeparator());
  };
  exchange.saveFixed = [fixed = catalogues.fixed](frmFilebox29& page) {
    SaveFixedShadingOnScreen(fixed, Obstacles(page), page.services().decimalSeparator());
  };
  exchange.takeMovable = [pick = catalogues.pick](frmFilebox29& page) {
    if (!pick) return;
    const auto device = pick();
    // No device picked: the page keeps its present values and mode.
    if (!device) return;
    windows::ShowMovableShading(page, kDeviceNumbers, *device, page.services().decimalSeparator(),
                                windows::ShadingNumberText::AsStored);
    page.ApplyMovableShadingMode();  // the page's own enabling, with its frame around the control list
  };
  exchange.saveMovable = [save = catalogues.save](frmFilebox29& page) {
    if (save) save(windows::MovableShadingToStore(page, kDeviceNumbers, page.services().decimalSeparator()));
  };
  return exchange;
}

}  // namespace pages
