// calculation_outputs.h: removal of the stale results of a task after its input data changed: the
// protocols, XML results, certificate inputs and supplementary protocols are deleted, and the hourly
// zone files are cut back to their input block, so they need not be generated again.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace shell {

// Rows of an hourly zone file (below its column-name line) that belong to the input block: the 8,760
// hours and the three rows after them. The calculation module appends its result blocks after them.
inline constexpr int kHourlyZoneInputRows = 8763;

// Deletes the outputs of the task whose base (task path without extension, ending with the dot) is
// `task_base` and trims the hourly zone files of zones 1..zone_count. When a zone file cannot be loaded
// or cut: a beep, an error box (text 19666, title 28) and the remaining zones are left as they are;
// the result is then false. Missing files are no error. The windows repaint between zones (the user's
// input waits).
bool DeleteCalculationOutputs(vbf::Host& host, const std::string& task_base, int zone_count);

}  // namespace shell
