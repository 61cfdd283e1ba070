/*
 * Fills the zone page's two air device lists and its generator list from the task's equipment
 * file, keeping only records that pass a filter on kind and values. Loading the page fills all
 * three; a click on a ventilation box refills just the air list that kAirLists ties to it. Each
 * fill ends with no entry selected, so a caller that wants to keep a choice has to remember its
 * text first and select it again afterwards.
 */
#include "main/pages/zone/zone_equipment_choices.h"

#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"

namespace pages::zone {
namespace {

struct AirList {
  int combo;  // cmbTypVZT(combo)
  int check;  // chkTypSoustavy(check): part of the forced ventilation
};
constexpr AirList kAirLists[] = {{0, 3}, {1, 5}};

void Refill(vbf::ComboBox& list, const std::vector<std::string>& entries) {
  list.clear();
  for (const std::string& e : entries) list.addItem(e);
  list.setListIndex(-1);
}

void FillAirList(frmFilebox2& page, const AirList& a) {
  const bool combined = page.ctl<vbf::CheckBox>("chkTypSoustavy", a.check).value() == 1;
  Refill(page.ctl<vbf::ComboBox>("cmbTypVZT", a.combo), AirDeviceEntries(page.TaskBase(), combined));
}

}  // namespace

const std::string& AllAirDevicesEntry() { return common::str(19197); }

std::vector<std::string> AirDeviceEntries(const std::string& taskBase, bool partOfVentilation) {
  auto entries = zonedialogs::EquipmentChoices(zonedialogs::EquipmentFile(taskBase), [&](const auto& r) {
    const int type = r.i16("AirDeviceType");
    // The two sets don't overlap: type 3 is offered only with the box ticked, type 4 only without
    // it, and type 6 or -1 in neither case.
    const bool offered = partOfVentilation ? type >= 0 && type <= 3 : type == 4 || type == 5;
    return r.i16("DeviceKind") == 3 && offered && r.f32("SpecificFanPower") > 0 && r.f32("ConstantControlFactor") > 0;
  });
  // This entry is no equipment record, so it is added after the filter; without a matching unit
  // the list stays empty.
  if (partOfVentilation && !entries.empty()) entries.push_back(AllAirDevicesEntry());
  return entries;
}

std::vector<std::string> GeneratorEntries(const std::string& taskBase) {
  return zonedialogs::EquipmentChoices(zonedialogs::EquipmentFile(taskBase), [](const auto& r) {
    const float efficiency = r.f32("GeneratorEfficiency");
    return r.i16("DeviceKind") == 4 && efficiency > 0 && efficiency <= 100;
  });
}

void FillEquipmentChoices(frmFilebox2& page) {
  for (const AirList& a : kAirLists) FillAirList(page, a);
  Refill(page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1), GeneratorEntries(page.TaskBase()));
}

void WireEquipmentChoices(frmFilebox2& page) {
  page.Load += [&page] { FillEquipmentChoices(page); };
  for (const AirList& a : kAirLists)
    page.ctl<vbf::CheckBox>("chkTypSoustavy", a.check).Click += [&page, a] { FillAirList(page, a); };
}

}  // namespace pages::zone
