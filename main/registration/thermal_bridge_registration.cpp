#include "main/registration/thermal_bridge_registration.h"

#include "common/records/thermal_bridge_record.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/shell/window_placement.h"
#include "main/ui/zone_envelope_page.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/text_helpers.h"

namespace pages {

const ZoneDataPageRow& kThermalBridgePageRow = kEnvelopePageRows[5];  // the zone page's envelope row

PageShown ShowThermalBridgePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                                const PageHandOver& hand_over) {
  return ShowZoneEnvelopePage<frmFilebox30, ThermalBridgePageContext>(
      rt, services, task_base, hand_over, kThermalBridgePageRow,
      [&rt, &services, task_base](ThermalBridgePageContext& c) {
        // frmCalcB with the zone's interior temperature in both of its rows and the task's design
        // outdoor temperature as the task file holds it when the window opens.
        c.factorB = [&rt, &services, task_base](const std::string& interior) -> std::optional<std::string> {
          return calculators::AskConstructionReductionFactor(
              rt, services.decimalSeparator(), taskstore::GetDesignOutdoorTemperature(rt.host(), task_base), interior,
              services.shell);
        };
      });
}

void RegisterThermalBridgePage(vbf::Runtime& rt, PageServices& services, PageOpeners& openers) {
  openers.Register("frmFilebox30", [&rt, &services](const std::string& task_base, const PageHandOver& hand_over) {
    return ShowThermalBridgePage(rt, services, task_base, hand_over);
  });
}

}  // namespace pages
