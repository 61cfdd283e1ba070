// zone_air_systems.cpp: the first heating system can be a warm-air system and the first cooling system
// can cool with cold air: their supply temperature, recirculation and the device that moves the air
// (its parameters copied from the equipment types into row 4 of the kind's grid), and, with forced
// ventilation, whether the system is part of it. The help of the two efficiency fields follows.
#include <string>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/runtime.h"
#include "main/pages/zone/zone_equipment_choices.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr int kAllDevicesType = 6;

struct AirSystemView {
  int check, part;       // chkTypSoustavy: the air system, its part of the forced ventilation
  int combo, grid;       // cmbTypVZT(combo), grdTZB(grid)
  int supply, recirculation;
  int distribution, emission;  // txtNumber of the two efficiencies
  int onTopics[2], offTopics[2];
};

constexpr AirSystemView kWarmAir{0, 3, 0, 0, 44, 32, 46, 45, {273, 231}, {184, 183}};
constexpr AirSystemView kColdAir{4, 5, 1, 3, 66, 67, 68, 69, {276, 234}, {233, 232}};

void ClearDeviceRow(vbf::Grid& grid) {
  for (int c = 1; c <= 17; ++c) grid.setTextMatrix(4, c, "");
}


void ShowAirSystem(frmFilebox2& page, const AirSystemView& v) {
  const bool on = page.ctl<vbf::CheckBox>("chkTypSoustavy", v.check).value() == 1;
  for (int box : {v.supply, v.recirculation}) {
    page.ShowWithCaption("txtNumber", box, on);
    if (!on) page.ShowLimitMarker(box, false);
  }
  page.ShowWithCaption("cmbTypVZT", v.combo, on);
  if (vbf::Control* toolbar = page.findControl("tlbTypVZT", v.combo)) toolbar->setVisible(on);
  const auto& topics = on ? v.onTopics : v.offTopics;
  page.ctl<vbf::TextBox>("txtNumber", v.distribution).setTag(std::to_string(topics[0]));
  page.ctl<vbf::TextBox>("txtNumber", v.emission).setTag(std::to_string(topics[1]));
}

void ChooseAirSystem(frmFilebox2& page, const AirSystemView& v) {
  const bool on = page.ctl<vbf::CheckBox>("chkTypSoustavy", v.check).value() == 1;
  ShowAirSystem(page, v);
  auto& part = page.ctl<vbf::CheckBox>("chkTypSoustavy", v.part);
  if (on) {
    const bool natural = page.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
    if (natural) {
      if (part.value() == 1) part.setValue(0);
      part.setVisible(false);
    } else {
      part.setVisible(true);
    }
  } else {
    page.ctl<vbf::ComboBox>("cmbTypVZT", v.combo).setListIndex(-1);
    part.setVisible(false);
  }
  page.RefreshZoneSummaryLine();
}

}  // namespace

// Of equal entries (two types of one name) the last one is meant.
int FindListEntry(const vbf::ComboBox& list, const std::string& text) {
  int found = -1;
  for (int i = 0; i < list.listCount(); ++i)
    if (platform::text::trim_blanks(list.list(i)) == platform::text::trim_blanks(text)) found = i;
  return found;
}

void ChooseAirSystemOption(frmFilebox2& page, int index) {
  if (index == kWarmAir.check) ChooseAirSystem(page, kWarmAir);
  if (index == kColdAir.check) ChooseAirSystem(page, kColdAir);
  // The refilled list of a changed part of the ventilation has no choice: the device is dropped.
  if (index == kWarmAir.part && !page.ZonePageLoading()) ApplyAirDeviceChoice(page, 0);
  if (index == kColdAir.part && !page.ZonePageLoading()) ApplyAirDeviceChoice(page, 1);
}

// The device row of the kind's grid from the chosen equipment type (the first record of that name).
void ApplyAirDeviceChoice(frmFilebox2& page, int k) {
  const AirSystemView& v = k == 0 ? kWarmAir : kColdAir;
  auto& list = page.ctl<vbf::ComboBox>("cmbTypVZT", v.combo);
  auto& grid = page.ctl<vbf::Grid>("grdTZB", v.grid);
  const std::string text(platform::text::trim_blanks(list.text()));
  if (text == AllAirDevicesEntry()) {
    grid.setTextMatrix(4, 1, std::to_string(kAllDevicesType));
    grid.setTextMatrix(4, 2, "0");
    page.RefreshZoneSummaryLine();
    return;
  }
  if (FindListEntry(list, text) < 0) {
    ClearDeviceRow(grid);
    page.RefreshZoneSummaryLine();
    return;
  }
  const auto record = zonedialogs::FindEquipmentType(zonedialogs::EquipmentFile(page.TaskBase()), text);
  if (!record) {
    page.runtime().host().beep();
    page.runtime().host().msgBox(common::str(18445), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    ClearDeviceRow(grid);
    return;
  }
  const char sep = page.services().decimalSeparator();
  const auto& r = *record;
  auto number = [sep](float value) { return common::PlainNumberText(value, sep); };
  grid.setTextMatrix(4, 1, std::to_string(r.i16("AirDeviceType")));
  grid.setTextMatrix(4, 2, number(r.f32("SpecificFanPower")));
  grid.setTextMatrix(4, 3, std::to_string(r.i16("ControlFactorMethod")));
  grid.setTextMatrix(4, 4, std::to_string(r.i16("FanControlSystem")));
  grid.setTextMatrix(4, 5, number(r.f32("ConstantControlFactor")));
  for (int i = 0; i < 8; ++i) grid.setTextMatrix(4, 6 + i, number(r.f32("ControlFactorCurve", static_cast<std::size_t>(i))));
  grid.setTextMatrix(4, 14, std::to_string(r.i16("FanCarrier")));
  grid.setTextMatrix(4, 15, number(r.f32("FanCarrierPrimaryFactor")));
  grid.setTextMatrix(4, 16, number(r.f32("FanCarrierCo2Factor")));
  grid.setTextMatrix(4, 17, std::string(platform::text::trim_blanks(r.text("FanCarrierName"))));
  page.RefreshZoneSummaryLine();
}

// A shown zone: the inputs and help topics of its air systems as its switches stand.
void ShowAirSystems(frmFilebox2& page) {
  ShowAirSystem(page, kWarmAir);
  ShowAirSystem(page, kColdAir);
  const bool natural = page.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
  for (const AirSystemView* v : {&kWarmAir, &kColdAir})
    page.ctl<vbf::CheckBox>("chkTypSoustavy", v->part)
        .setVisible(!natural && page.ctl<vbf::CheckBox>("chkTypSoustavy", v->check).value() == 1);
}

}  // namespace pages::zone
