// zone_supply_air.cpp: the monthly differences between the air entering the ventilation system and the
// outdoor air (grdVetr row 5, January..December) and their switch chkVymenik, edited in frmVymenik;
// the zone's hourly file then gets its supply-air column again at once.
#include "common/hourly_climate.h"
#include "common/number_mask.h"
#include "common/program_folder.h"
#include "common/number_text.h"
#include "main/hourly/supply_air.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "main/shell/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"

namespace pages::zone {

std::filesystem::path frmFilebox2::ClimateFile() const {
  if (context_.hourlyTask) return main_hourly::TaskClimateFile(*context_.hourlyTask);
  return common::program_folder() / common::kDefaultClimateFileName;
}

void OpenSupplyAirDifferences(frmFilebox2& page) {
  const char sep = page.services().decimalSeparator();
  auto& grid = page.ctl<vbf::Grid>("grdVetr");
  auto& use = page.ctl<vbf::CheckBox>("chkVymenik");
  zonedialogs::frmVymenik dialog(page.runtime(), sep, page.ClimateFile());
  dialog.load();
  shell::PlaceForm(dialog, page.services().shell.placement());
  for (int m = 1; m <= 12; ++m)
    dialog.txtTe[m - 1].setText(common::FormatNumberMask(common::TextToNumber(grid.textMatrix(5, m), sep), "####0.0", sep));
  dialog.chkVymenik.setValue(use.value() == 1 ? 1 : 0);
  dialog.show(true);
  if (dialog.confirmed()) {  // the close box takes nothing back
    for (int m = 1; m <= 12; ++m) grid.setTextMatrix(5, m, dialog.txtTe[m - 1].text());
    use.setValue(dialog.chkVymenik.value());
  }
  if (dialog.loaded()) (void)dialog.unload();
  if (dialog.confirmed()) page.WriteSupplyAirTemperatureColumn();
}

}  // namespace pages::zone
