// free_floating_pass.h: the hourly internal temperatures every included zone of the evaluated building
// reaches with no heating and no cooling at all (EN ISO 52016-1 node balance with zero power), over 21
// warm-up days and the year, written into column 2 of the evaluated building's block of each zone's
// hourly file. The zones are coupled through their previous-hour operative temperatures; the unheated
// spaces are solved hour by hour through the pass options' hook.
//
// The node balance is solved by the structured solver in double precision, so the temperatures agree
// with a dense single-precision elimination of the same equations within rounding, not bit for bit.
#pragma once

#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"
#include "calc/hourly/hourly_pass_loop.h"

namespace calc {

inline constexpr const char* kFreeFloatingCaption = "Internal operative temperature in free-floating conditions [C]";
inline constexpr const char* kFreeFloatingStatus = "Výpočet operativní teploty bez zdrojů (free-float)... den č. ";
inline constexpr int kFreeFloatingColumn = 2;

// Runs for variant 1 only and returns at once for any other. Fatal conditions (numeric instability
// from day -9 on, unreadable files) throw FatalError; the instability first deletes the run's outputs.
void CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant);
void CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant, const HourlyPassOptions& options);

}  // namespace calc
