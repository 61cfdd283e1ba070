// free_floating_pass.cpp: the free-floating pass of the evaluated building.
#include "calc/hourly/free_floating_pass.h"

#include <span>

namespace calc {

void CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant) {
  CalculateFreeFloating(rc, files, variant, HourlyPassOptions{});
}

void CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant, const HourlyPassOptions& options) {
  if (variant != 1) return;
  std::vector<PassZone> zones = PreparePassZones(rc, variant);
  const auto zone_hour = [&](PassZone& pz, const PassHour& at) {
    Zone& z = rc.Zones.At(pz.zone);
    const auto nodes = static_cast<std::size_t>(pz.balance->NodeCount());
    // The pass carries its node temperatures in vectorX alone, from 0 degC at the first hour.
    if (at.day == -20 && at.hour == 1) std::fill_n(z.vectorX.begin(), nodes, 0.0f);
    (void)SolveZoneHourBalance(rc, files, pz, variant, at, std::span<const float>(z.vectorX.data(), nodes), false);
    const ZoneTemperatures t = SolveZoneHour(rc, at.day, pz.zone, *pz.balance, 0.0);
    z.Ti_AktualniKrok = static_cast<float>(t.operative);
    WriteEvaluatedCell(files, pz.zone, at, kFreeFloatingColumn, kFreeFloatingCaption, ControlledTemperature(rc, t),
                       options.decimalSeparator);
  };
  // A zone-hour sees the other zones only through their temperatures of the hour before and writes only
  // its own zone and table: the zones of an hour run side by side.
  const std::unique_ptr<WorkCrew> crew = ZoneCrewFor(options, zones.size());
  PassHourHooks hooks;
  hooks.crew = crew.get();
  RunHourlyPassDays(rc, files, variant, zones, options, kFreeFloatingStatus, zone_hour, {}, hooks);
}

}  // namespace calc
