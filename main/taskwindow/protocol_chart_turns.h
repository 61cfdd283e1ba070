// protocol_chart_turns.h: the charts of the charted protocol drawn with the event loop turned before
// each one. A large task's protocol holds a chart for every zone, seconds of drawing in all; the launch
// lets its windows repaint between the charts (without the user's input, as while the module runs).
#pragma once

#include <functional>

#include "main/protocols/charts/charted_protocol.h"

namespace taskwindow {

// The routines of `drawers`, each calling `turn` before it draws; one not set stays unset. The returned
// routines call those of `drawers`, which must outlive them (their shared state stays theirs).
[[nodiscard]] ProtocolChartDrawers TurningBeforeEachChart(const ProtocolChartDrawers& drawers,
                                                          const std::function<void()>& turn);

}  // namespace taskwindow
