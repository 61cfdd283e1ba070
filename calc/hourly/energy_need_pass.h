// energy_need_pass.h: the energy-need pass of a building variant (EN ISO 52016-1, hour by hour): for
// every included zone and every hour of 21 warm-up days and the 365 days of the year, the node balance
// in the free-floating state, the heating or cooling power that holds the hour's set point, the
// humidification and dehumidification needs from the moisture balance of the zone air; the hourly
// needs in the zone records, their monthly sums, the zone's result block in its hourly file and the
// needs of the whole building in the building file. The delivered-energy loop reads the needs back from
// the result blocks (zone_result_block.h).
//
// An hour differs between its free-floating, trial and final states only in the heating or cooling
// power, so each zone-hour is solved once and the states follow by superposition (node_balance.h). The
// needs therefore agree with a solution of three dense systems per hour within rounding, not bit for
// bit. Every state, trial states included, passes the stability stop from day -9 on.
#pragma once

#include <functional>

#include "calc/model/hourly_file_access.h"
#include "calc/driver/run_calculation.h"
#include "calc/model/run_context.h"
#include "calc/hourly/hourly_pass_loop.h"

namespace calc {

struct EnergyNeedOptions {
  // The unheated spaces solved hour by hour (none by default) and the decimal separator of the cells.
  HourlyPassOptions pass;
  // After the year, for every heated zone of the evaluated building: the monthly heat losses of its
  // elements written to the element files. Nothing when empty.
  std::function<void(RunContext&, int zone)> writeElementHeatLosses;
  // The pass with the sources' outputs ran before in this variant: its cells (columns 6, 7, 8, 13) stay.
  bool capacityPassRan = false;
  // The free-floating pass ran before in this variant: its column 2 stays.
  bool freeFloatingPassRan = false;
  // The whole-building file is written (more than one included zone or an unheated space in the task).
  bool buildingFile = false;
  // The overall progress (StepShare, MainProgressValue); none: only the step bar moves.
  DriverState* progress = nullptr;
};

// The options as the variant sequence runs the passes: the free-floating and capacity passes in the
// evaluated building with their switches (the capacity pass not on the test climate, with complete
// systems and `capacity_pass_suited`), the building file with more than one included zone or an
// unheated space, the overall progress of `state`, the element heat losses written after the year.
[[nodiscard]] EnergyNeedOptions DefaultEnergyNeedOptions(const RunContext& rc, DriverState& state, int variant,
                                                         bool capacity_pass_suited);

// CalculateEnergyNeeds for variant 1, 2 or 3. Every failure is fatal (FatalError).
// Without options: no building file unless more than one zone is included, no hooks, the other passes'
// columns as the switches of the run say (the capacity pass taken as suited).
void CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant);
void CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant, const EnergyNeedOptions& options);

}  // namespace calc
