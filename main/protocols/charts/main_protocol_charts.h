// main_protocol_charts.h: the chart routines that the charted calculation protocol inserts: climate,
// zone and energy charts, each drawing with the user's decimal separator at the time it runs.
#pragma once

#include <functional>

#include "main/protocols/charts/charted_protocol.h"

namespace charts {

// The monthly chart draws what the daily delivered energy chart of the same protocol left just
// before it; that state belongs to the returned routines alone and is used once.
[[nodiscard]] taskwindow::ProtocolChartDrawers MainProtocolChartDrawers(std::function<char()> decimal_separator);

}  // namespace charts
