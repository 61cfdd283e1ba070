// energy_charts.h: the year charts of the building's energy in the calculation protocol: daily energy
// needs, daily delivered energy by purpose, the same by month, and daily delivered and primary energy.
// Each reads the building's hours afresh (hourly_results.h) and returns false, drawing nothing, when
// there is no hourly file or a read fails; the protocol then leaves the picture out. Values that never
// leave the range scan's sentinels leave the chart's frame with its legend, without labels or series,
// and the protocol shows it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "main/protocols/charts/hourly_results.h"
#include "platform/draw/canvas.h"

namespace charts {

// Delivered energy of each month by purpose, kWh: heating, cooling, hot water, lighting, other.
enum DeliveredPurpose { kHeatingUse, kCoolingUse, kHotWaterUse, kLightingUse, kOtherUse, kPurposeCount };
using MonthlyDeliveredByPurpose = std::array<MonthlySeries, kPurposeCount>;

// The daily values of the delivered energy chart and the monthly sums it leaves for the monthly chart.
struct DeliveredEnergy {
  DailySeries total{};
  std::array<DailySeries, kOtherUse> uses{};  // heating, cooling, hot water, lighting
  MonthlyDeliveredByPurpose monthly{};        // other purposes: month total less the four, at least 0
};
// nullopt when there is no hourly file or a read fails.
[[nodiscard]] std::optional<DeliveredEnergy> ReadDeliveredEnergy(const std::string& task_base, int zone);

// Heating, cooling and humidity treatment need, kWh per day, as three lines.
[[nodiscard]] bool DrawEnergyNeedChart(platform::draw::Canvas& canvas, const std::string& task_base, int zone,
                                       char decimal_separator);
// Daily stacked bars of the five purposes; on success `monthly` holds the monthly sums, else it is
// emptied, so the monthly chart never draws an earlier task's numbers.
[[nodiscard]] bool DrawDeliveredEnergyChart(platform::draw::Canvas& canvas, const std::string& task_base, int zone,
                                            char decimal_separator,
                                            std::optional<MonthlyDeliveredByPurpose>& monthly);
// Monthly stacked bars in MWh from what the delivered energy chart left; false when it left nothing.
[[nodiscard]] bool DrawMonthlyDeliveredEnergyChart(platform::draw::Canvas& canvas,
                                                   const std::optional<MonthlyDeliveredByPurpose>& monthly,
                                                   char decimal_separator);
// Daily delivered and non-renewable primary energy, kWh per day, as two lines.
[[nodiscard]] bool DrawDeliveredPrimaryEnergyChart(platform::draw::Canvas& canvas, const std::string& task_base,
                                                   int zone, char decimal_separator);

}  // namespace charts
