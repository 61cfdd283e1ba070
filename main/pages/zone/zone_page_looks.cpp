// zone_page_looks.cpp: what the zone page does to its controls' look when it is built: the longer and
// wider drop-down lists of the air-device and generator choices, and the thin flat edge of its tool
// and day-course buttons. The two catalogue buttons of the tool row carry only their tool tips: no
// command of the page opens those catalogues, so they stay hidden. The page also tells the height of a
// window's caption bar.
#include <string_view>

#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/runtime.h"

namespace pages::zone {
namespace {

constexpr double kAirDeviceListWidth = 1.15;
constexpr int kLongDropDown = 20;

}  // namespace

int32_t frmFilebox2::TitleBarHeight() const { return runtime().host().screen().captionPixels(); }

void frmFilebox2::createCatalogueButtons() {
  const std::pair<std::unique_ptr<vbf::CommandButton>*, std::pair<const char*, int>> buttons[] = {
      {&ToolKatTepl, {"ToolKatTepl", 896}}, {&ToolKatPodm, {"ToolKatPodm", 15019}}};
  for (const auto& [button, spec] : buttons) {
    *button = std::make_unique<vbf::CommandButton>(*this, spec.first);
    (*button)->setToolTipText(text(spec.second));
    (*button)->setVisible(false);
  }
}

void frmFilebox2::applyControlLooks() {
  for (int k : {0, 1}) {
    auto& devices = ctl<vbf::ComboBox>("cmbTypVZT", k);
    vbf::SetComboDropDownRows(devices, kLongDropDown);
    vbf::SetComboBoxListWidth(devices, kAirDeviceListWidth);
  }
  vbf::SetComboDropDownRows(ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1), kLongDropDown);
  vbf::SetFlatBorders(*this, {"cmdEnlarge", "cmdReduce", "ToolHelp", "ToolDelete", "ToolKatTepl", "ToolKatPodm",
                              "ToolBack", "ToolNext", "ToolCut", "ToolPaste", "ToolBegin", "ToolEnd",
                              "cmdMesPrirozVetr", "cmdMesNucVetr", "cmdMesTi_Vyt", "cmdMesTi_Chlaz", "cmdMesOsv",
                              "cmdMesZiskyOsoby", "cmdMesZiskySpotr", "cmdMesTV", "cmdMesCirk", "cmdMesVP",
                              "cmdMesRHPlus", "cmdMesRHMinus", "cmdVzduch"});
  for (int k = 0; k <= 2; ++k) vbf::SetFlatBorder(ctl<vbf::CommandButton>("cmdMesPodilZdroju", k));
}

}  // namespace pages::zone
