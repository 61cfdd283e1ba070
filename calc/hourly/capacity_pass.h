// capacity_pass.h: the hourly zone calculation of the evaluated building a second time, with heating
// and cooling limited to what the zone's heat and cold sources can deliver in the hour (the outputs
// of the equipment file, refilled at the start of each hour and drawn down zone after zone in zone
// order). Its results are the operative and air temperatures, the relative humidity and the cooling
// actually delivered (columns 6, 7, 8 and 13 of the evaluated building's block of each zone file),
// and a warning for every hour in which a zone misses its set point by more than 0.1 K.
//
// Each zone-hour is solved once; the free-floating, trial and final states are superpositions of that
// solution, so the results agree with three separate dense solutions within rounding, not bit for bit.
#pragma once

#include <functional>

#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"
#include "calc/hourly/hourly_pass_loop.h"

namespace calc {

inline constexpr const char* kCapacityPassStatus = "Výpočet parametrů interiéru pro zadané výkony TZB ... den č. ";
inline constexpr int kCapacityOperativeColumn = 6;
inline constexpr int kCapacityAirColumn = 7;
inline constexpr int kCapacityHumidityColumn = 8;
inline constexpr int kCapacityCoolingColumn = 13;

// Refills the available outputs of every source in the equipment file for the hour's external
// temperature [degC] (CheckSourceCapacities of the delivered-energy stage).
using SourceOutputRefill = std::function<void(RunContext& rc, float external_temperature)>;

struct CapacityPassOptions : HourlyPassOptions {
  SourceOutputRefill refillSourceOutputs;  // none: the file keeps what it holds
};

// For variant 1 (returns at once for any other). Fatal conditions (set points, humidity band,
// numeric instability from day -9 on, unreadable files) throw FatalError.
void CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant);
void CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant, const CapacityPassOptions& options);

// The set-point message of a zone that is heated and cooled with the heating set point above the
// cooling one.
[[nodiscard]] std::string SetpointOrderMessage(int zone);
// The warning lines of a missed set point.
[[nodiscard]] std::string HeatingShortfallWarning(int zone, int day, int hour);
[[nodiscard]] std::string CoolingShortfallWarning(int zone, int day, int hour);

}  // namespace calc
