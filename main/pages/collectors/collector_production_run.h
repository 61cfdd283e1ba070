// collector_production_run.h: the collector page's closing run of one system: the hour of one collector
// from the protocols' model (the shared solar core with the pages' and protocols' model setting: solar
// constant 1367, the (1 + cos β) ground factor, 0 for a negative base with a non-integer exponent; the
// biaxial modifier for every type but the flat glazed collector), and the year over the task's climate
// rows with the page's chart (0.49 units per W/m2 of heat per m2 of aperture) and monthly sums.
//
// The transverse angle of a tube collector's modifier is taken by its magnitude, as the calculation
// takes it, so the page's preview and the calculation agree there (a signed angle would give the
// morning sun no transverse loss). The preview still differs from the calculation by the model setting
// and the latitude and albedo copied into the record.
#pragma once

#include <array>
#include <vector>

#include "common/records/collector_system_record.h"
#include "main/ui/solar_page_year.h"

namespace pages::collectors {

[[nodiscard]] SolarHourModel CollectorHourModel(const common::records::CollectorSystemRecord& system);

// Adds the system's year to `monthly` [kWh], drawing it into the view.
void CollectorProductionRun(const common::records::CollectorSystemRecord& system,
                            const std::vector<SolarClimateRow>& rows, SolarRunView& view,
                            std::array<float, 12>& monthly, char decimal_separator);

}  // namespace pages::collectors
