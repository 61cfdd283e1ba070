/*
 * Wraps the set chart routines of a protocol so that each runs a callback first and then draws
 * with unchanged arguments and result.
 */
#include "main/taskwindow/protocol_chart_turns.h"

#include <utility>

namespace taskwindow {
namespace {

template <class Chart>
Chart TurningFirst(const Chart& chart, const std::function<void()>& turn) {
  // A wrapper around an unset routine would itself count as set, and drawing it would call
  // nothing.
  if (!chart) return {};
  // The chart is held by reference and the turn by copy: a caller may pass a temporary callback,
  // but not a temporary set of drawers.
  return [&chart, turn](auto&&... args) {
    turn();
    return chart(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

ProtocolChartDrawers TurningBeforeEachChart(const ProtocolChartDrawers& drawers, const std::function<void()>& turn) {
  // A copy first: a routine added to the set later is still drawn, only without its turn.
  ProtocolChartDrawers turning = drawers;
  // Each wrapper refers to the routine in `drawers`, not to the copy that is returned.
  turning.climate_temperature = TurningFirst(drawers.climate_temperature, turn);
  turning.radiation = TurningFirst(drawers.radiation, turn);
  turning.zone_free_floating = TurningFirst(drawers.zone_free_floating, turn);
  turning.zone_climate = TurningFirst(drawers.zone_climate, turn);
  turning.zone_climate_nominal = TurningFirst(drawers.zone_climate_nominal, turn);
  turning.energy_need = TurningFirst(drawers.energy_need, turn);
  turning.delivered_energy = TurningFirst(drawers.delivered_energy, turn);
  turning.monthly_delivered = TurningFirst(drawers.monthly_delivered, turn);
  turning.delivered_primary = TurningFirst(drawers.delivered_primary, turn);
  return turning;
}

}  // namespace taskwindow
