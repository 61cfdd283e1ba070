// main_protocol_charts.cpp: the chart hook of the task window pointed at the protocol charts.
#include "main/protocols/charts/main_protocol_charts.h"

#include <memory>
#include <optional>
#include <utility>

#include "main/protocols/charts/climate_charts.h"
#include "main/protocols/charts/energy_charts.h"
#include "main/protocols/charts/zone_charts.h"

namespace charts {

// The separator function is stored, not its result: each routine calls it while drawing, on
// whichever thread runs that routine, so a changed setting applies from the next chart.
taskwindow::ProtocolChartDrawers MainProtocolChartDrawers(std::function<char()> decimal_separator) {
  using platform::draw::Canvas;
  const auto sep = std::move(decimal_separator);
  // The two routines below hold the same optional through this pointer, and copies of the returned
  // routines go on sharing it. A second call of this function makes a separate one.
  const auto monthly = std::make_shared<std::optional<MonthlyDeliveredByPurpose>>();
  taskwindow::ProtocolChartDrawers d;
  d.climate_temperature = [sep](Canvas& c, const std::filesystem::path& f) {
    return DrawClimateTemperatureChart(c, f, sep());
  };
  d.radiation = [sep](Canvas& c, const std::filesystem::path& f) { return DrawRadiationChart(c, f, sep()); };
  d.zone_free_floating = [sep](Canvas& c, const std::string& base, int zone) {
    return DrawZoneFreeFloatingChart(c, base, zone, sep());
  };
  d.zone_climate = [sep](Canvas& c, const std::string& base, int zone) {
    return DrawZoneClimateChart(c, base, zone, ZoneClimateSources::Unlimited, sep());
  };
  d.zone_climate_nominal = [sep](Canvas& c, const std::string& base, int zone) {
    return DrawZoneClimateChart(c, base, zone, ZoneClimateSources::Nominal, sep());
  };
  d.energy_need = [sep](Canvas& c, const std::string& base, int zone) {
    return DrawEnergyNeedChart(c, base, zone, sep());
  };
  d.delivered_energy = [sep, monthly](Canvas& c, const std::string& base, int zone) {
    // The chart gets the shared optional itself and overwrites it, so a failed draw also clears
    // the sums of an earlier one.
    return DrawDeliveredEnergyChart(c, base, zone, sep(), *monthly);
  };
  d.monthly_delivered = [sep, monthly](Canvas& c) {
    // The result is kept before the reset, which runs whether or not the chart was drawn. A second
    // call without a new daily chart finds nothing and returns false.
    const bool drawn = DrawMonthlyDeliveredEnergyChart(c, *monthly, sep());
    monthly->reset();
    return drawn;
  };
  d.delivered_primary = [sep](Canvas& c, const std::string& base, int zone) {
    return DrawDeliveredPrimaryEnergyChart(c, base, zone, sep());
  };
  return d;
}

}  // namespace charts
