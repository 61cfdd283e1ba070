// pv_production_run.h: the photovoltaic page's closing run of one system: the hour of one panel from the
// protocols' model chain (the shared solar core with the pages' and protocols' model setting), the
// inverter's self-consumption found once per system, and the year over the task's climate rows with
// the page's chart (1.96 units per W/m2 of AC power per m2 of panel) and monthly sums.
#pragma once

#include <array>
#include <vector>

#include "common/records/pv_system_record.h"
#include "main/ui/solar_page_year.h"

namespace pages::pv {

// The hour model of one system. An hour whose model of Huld et al. finds no irradiance reaching the
// cells keeps the efficiency of the system's previous productive hour.
[[nodiscard]] SolarHourModel PvHourModel(const common::records::PvSystemRecord& system);

// Adds the system's year to `monthly` [kWh], drawing it into the view.
void PvProductionRun(const common::records::PvSystemRecord& system, const std::vector<SolarClimateRow>& rows,
                     SolarRunView& view, std::array<float, 12>& monthly, char decimal_separator);

}  // namespace pages::pv
