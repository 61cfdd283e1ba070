#include "main/registration/thermal_bridge_registration.h"

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/thermal_bridge_record.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/shell/window_placement.h"
#include "main/ui/zone_envelope_page.h"
#include "main/taskstore/record_length_checks.h"

namespace pages {
namespace {

namespace rec = common::records;

// The task's design outdoor temperature, which the b calculator proposes; -15 without a task record.
float DesignOutdoorTemperature(const std::string& task_base) {
  const auto task = rec::read_records<rec::TaskRecordLayout>(task_base + "DT1");
  return task && !task->empty() ? task->front().f32("TeNavrhova") : -15.0f;
}

}  // namespace

const ZoneDataPageRow& kThermalBridgePageRow = kEnvelopePageRows[5];  // the zone page's envelope row

PageShown ShowThermalBridgePage(vbf::Runtime& rt, PageServices& services, const std::string& task_base,
                                const PageHandOver& hand_over) {
  return ShowZoneEnvelopePage<frmFilebox30, ThermalBridgePageContext>(
      rt, services, task_base, hand_over, kThermalBridgePageRow,
      [&rt, &services, outdoor = DesignOutdoorTemperature(task_base)](ThermalBridgePageContext& c) {
        // frmCalcB with the zone's interior temperature in both of its rows.
        c.factorB = [&rt, &services, outdoor](const std::string& interior) -> std::optional<std::string> {
          return calculators::AskConstructionReductionFactor(rt, services.decimalSeparator(), outdoor, interior,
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
