// zone_systems_wiring.cpp: the handlers of the systems configuration on the zone page, and the states a
// shown zone's values give them.
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"
#include "common/string_table.h"
#include "main/shell/page_options.h"
#include "main/ui/solar_page_fields.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"

namespace pages::zone {
namespace {

constexpr int kAuxiliaryItem = 3, kSeparatorItem = 4, kOptionsItem = 5;

// "Možnosti" of the Tools menu: the options without the task's own parts.
void AddOptionsItem(frmFilebox2& page) {
  page.skeleton().addToolsSeparators({kSeparatorItem});
  page.skeleton().addToolsItem(kOptionsItem, common::str(683)).Click += [&page] {
    shell::ShowPageOptions(page.runtime(), page.services().shell);
  };
}

void WireButtons(frmFilebox2& page) {
  for (int b = 0; b < 3; ++b) page.ctl<vbf::CommandButton>("cmdMesPodilZdroju", b).Click += [&page, b] { OpenMonthlyShares(page, b); };
  page.ctl<vbf::CommandButton>("cmdVzduch").Click += [&page] { OpenSupplyAirDifferences(page); };
  // The page only keeps the switch of the supply-air differences; the user sets it in their dialog.
  page.ctl<vbf::CheckBox>("chkVymenik").setVisible(false);
  auto& other = page.ctl<vbf::CommandButton>("cmdMesCirk");
  other.setToolTipText(common::str(18614));
  other.Click += [&page] { OpenOtherHotWaterNeeds(page); };
}

void WireChoices(frmFilebox2& page) {
  page.ctl<vbf::ComboBox>("cmbTypVetrani").Click += [&page] { ChooseVentilationType(page); };
  for (int k : {0, 3, 4, 5})
    page.ctl<vbf::CheckBox>("chkTypSoustavy", k).Click += [&page, k] { ChooseAirSystemOption(page, k); };
  for (int k = 0; k < 2; ++k) {
    // A shown zone keeps the device data it stored; only a choice reads the equipment types.
    page.ctl<vbf::ComboBox>("cmbTypVZT", k).Click += [&page, k] {
      if (!page.ZonePageLoading()) ApplyAirDeviceChoice(page, k);
    };
    page.ctl<vbf::CheckBox>(k == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").Click += [&page, k] { FollowHumiditySwitch(page, k); };
    page.ctl<vbf::CheckBox>("chkRH", k).Click += [&page, k] {
      if (KeepZoneHumiditySwitch(page, k)) return;
      ShowHumiditySystem(page, k);
      page.RefreshZoneSummaryLine();
    };
  }
  page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 0).Click += [&page] { ChooseElectricitySource(page); };
  page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1).Click += [&page] {
    if (!page.ZonePageLoading()) ApplyGeneratorChoice(page);
  };
}

}  // namespace

void WireSystemsConfiguration(frmFilebox2& page) {
  WireButtons(page);
  WireChoices(page);
  WireCogenerationUse(page);
  WireSystemFields(page);
  WireDeviceToolbars(page);
  CreateSystemNotes(page);
  AddOptionsItem(page);
  page.skeleton().mnuPomuckyItem[kAuxiliaryItem].Click += [&page] { RunAuxiliaryCalculation(page); };
  AssignZoneHelpTopics(page);
}

void ShowSystemsConfiguration(frmFilebox2& page) {
  ShowVentilationInputs(page);
  ShowAirSystems(page);
  for (int k = 0; k < 2; ++k) {  // a shown zone's system switches start as the zone's own
    FollowHumiditySwitch(page, k);
    ShowHumiditySystem(page, k);
  }
  ChooseElectricitySource(page);
  ShowCogenerationPurposes(page);
  ApplyWasteHeatUse(page);
  ApplyCommonDistribution(page, false);
}

}  // namespace pages::zone
