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

struct FlatButton {
  std::string_view name;
  int first, last;  // control-array elements; -1, -1: a single control
};
constexpr FlatButton kFlatButtons[] = {
    {"cmdEnlarge", -1, -1},       {"cmdReduce", -1, -1},        {"ToolHelp", -1, -1},       {"ToolDelete", -1, -1},
    {"ToolKatTepl", -1, -1},      {"ToolKatPodm", -1, -1},      {"ToolBack", -1, -1},       {"ToolNext", -1, -1},
    {"ToolCut", -1, -1},          {"ToolPaste", -1, -1},        {"ToolBegin", -1, -1},      {"ToolEnd", -1, -1},
    {"cmdMesPrirozVetr", -1, -1}, {"cmdMesNucVetr", -1, -1},    {"cmdMesTi_Vyt", -1, -1},   {"cmdMesTi_Chlaz", -1, -1},
    {"cmdMesOsv", -1, -1},        {"cmdMesZiskyOsoby", -1, -1}, {"cmdMesZiskySpotr", -1, -1}, {"cmdMesTV", -1, -1},
    {"cmdMesCirk", -1, -1},       {"cmdMesVP", -1, -1},         {"cmdMesRHPlus", -1, -1},   {"cmdMesRHMinus", -1, -1},
    {"cmdMesPodilZdroju", 0, 2},  {"cmdVzduch", -1, -1}};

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
  for (const FlatButton& b : kFlatButtons)
    for (int k = b.first; k <= b.last; ++k)
      if (vbf::Control* button = findControl(b.name, k)) vbf::SetFlatBorder(*button);
}

}  // namespace pages::zone
