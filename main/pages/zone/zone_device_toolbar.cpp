// zone_device_toolbar.cpp: beside the warm-air and cold-air device lists and the generator list a
// toolbar opens the equipment types on the chosen type ("Přidat/upravit typ zařízení") or clears the
// choice ("Vynulovat výběr zařízení"). After the equipment page the list is built again, the zone is
// shown again from its file and the choice is applied from the types as they now are.
#include <string>

#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/runtime.h"
#include "main/pages/zone/zone_equipment_choices.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "common/file_open.h"
#include "platform/forms/bars.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr vbf::Twips kToolbarWidth = 540, kGap = 60;  // room for the button's caption beside its arrow

vbf::ComboBox& ListOf(frmFilebox2& page, int k) {
  return k < 2 ? page.ctl<vbf::ComboBox>("cmbTypVZT", k) : page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1);
}

void ApplyChoice(frmFilebox2& page, int k) {
  if (k < 2) ApplyAirDeviceChoice(page, k);
  else ApplyGeneratorChoice(page);
}


void EditEquipmentTypes(frmFilebox2& page, int k) {
  if (!page.StoreCurrentForm()) return;
  auto& list = ListOf(page, k);
  const std::string remembered(platform::text::trim_blanks(list.text()));
  const auto file = zonedialogs::EquipmentFile(page.TaskBase());
  const bool opened = common::OpenRandomFile(page.runtime().host(), file, common::records::EquipmentRecord::kLength).has_value();
  if (!opened) {  // an empty file is made for a task without one
    page.runtime().host().beep();
    page.runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  if (page.EquipmentTypeOpener()) {
    page.setMousePointer(vbf::kHourglassPointer);  // the zone page waits for the equipment page over it
    (void)page.EquipmentTypeOpener()(zonedialogs::EquipmentTypeNumber(file, remembered));
    page.setMousePointer(0);
  }
  FillEquipmentChoices(page);
  // Read back from the file: the equipment page's closing rewrites the records that name its types.
  page.ShowCurrentForm(0);
  int entry = FindListEntry(list, remembered);
  if (entry < 0) entry = FindListEntry(list, std::string(platform::text::trim_blanks(list.text())));
  list.setListIndex(entry);
  ApplyChoice(page, k);
}

void DeviceToolbarMenuCommand(frmFilebox2& page, int k, const std::string& key) {
  if (key == "Clear") {
    ListOf(page, k).setListIndex(-1);
    ApplyChoice(page, k);
  } else if (key == "DT5") {
    EditEquipmentTypes(page, k);
  }
}

}  // namespace

void WireDeviceToolbars(frmFilebox2& page) {
  for (int k = 0; k < 3; ++k) {
    auto& list = ListOf(page, k);
    auto toolbar = std::make_unique<vbf::Toolbar>(page, "tlbTypVZT", nullptr, k);
    if (auto* tabs = dynamic_cast<vbf::TabControl*>(list.container()); tabs != nullptr && list.tabPage() >= 0)
      tabs->addToTab(list.tabPage(), *toolbar);
    else
      toolbar->setContainer(list.container());
    list.setWidth(list.width() - kToolbarWidth - kGap);  // the toolbar takes the end of the list's line
    page.FitListFrame(list);
    toolbar->move(list.left() + list.width() + kGap, list.top(), kToolbarWidth, list.height());
    toolbar->setToolTipText(common::str(18422));
    auto& button = toolbar->addButton("ADD", "…", vbf::ButtonStyle::DropDown);
    button.addMenu("DT5", common::str(18423));
    button.addMenu("Clear", common::str(18424));
    toolbar->ButtonMenuClick += [&page, k](vbf::ButtonMenu& m) { DeviceToolbarMenuCommand(page, k, m.key); };
    page.tlbTypVZT[static_cast<std::size_t>(k)] = std::move(toolbar);
  }
}

}  // namespace pages::zone
