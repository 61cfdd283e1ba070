// hourly_pass_zone_hour.h: what the hourly passes of a variant share for one zone: the element model
// built once per pass (element builders, opaque node models, the factored node balance, the windows'
// built U values, the heat recovery of the air-handling devices) and, per hour, the zone's boundary
// data (adjacent temperatures, sun, ventilation, gains, coupling to the other zones) assembled and the
// node balance solved once, so that any heating or cooling power of the hour is a superposition.
//
// The input row of the zone's hourly file is read once per zone-hour and serves every routine that
// needs it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "calc/model/hourly_file_access.h"
#include "calc/model/run_context.h"
#include "calc/hourly/hour_planes.h"
#include "calc/hourly/node_balance.h"
#include "calc/zones/hourly_zone_gains.h"
#include "calc/zones/hourly_zone_ventilation.h"

namespace calc {

// One pass day and hour with the climate of the hour.
struct PassHour {
  int day = 1;         // -20..365
  int hour = 1;        // 1..24
  int month = 1;       // of the pass day (December for the warm-up)
  int dayOfMonth = 1;
  ClimateHour climate;
  // The external illuminance of the hour, the same for every zone: worked out once for the hour by the
  // day loop (a caller that leaves it out has it worked out per zone).
  std::optional<float> externalIlluminance;
  // The sun and the irradiance on the pass's planes in this hour, the same for every zone: worked out
  // once for the hour by the day loop (a caller that leaves it out has each zone ask the chain).
  const HourPlanes* planes = nullptr;
};

// A zone's element model for the whole pass.
struct PassZone {
  int zone = 1;
  bool hasUnheatedSpaces = false;  // the zone's Z file holds data
  std::vector<float> builtWindowU;
  AirDeviceRecoveries devices;
  // Whether anything reads the supply and exhaust shares of device k in the hour: the fans of the
  // zone's first vent_PocetZarizeni devices and the heat recovery of a named device. Shares nothing
  // reads are left at 0 rather than looked up every hour.
  std::array<bool, 3> deviceSharesUsed{};
  ZoneElementSums sums;          // of the variant's elements, which the pass does not change
  float terrainType = 0;         // the task's terrain type (Teren) for the wind
  float skyDifference = 0;       // the task's external air minus sky temperature [K] (RozdilOblohy)
  ElementAzimuths azimuths;      // of the elements the pass built
  ElementShadingGeometry shading;  // of the same elements
  ElementPlanes planes;            // their planes among the pass's (set by the day loop)
  std::vector<ZoneCouplingLink> coupling;  // the zones coupled through the air
  std::optional<LeakageShape> leakage;     // the zone's leakage paths (ZoneLeakageShape)
  std::unique_ptr<ZoneNodeBalance> balance;
  // The hour's irradiance on the opaque elements' and the windows' planes, kept from hour to hour so
  // that an hour fills them without allocating.
  std::vector<PlaneIrradiance> opaqueSun, windowSun;
};

// Builds the element models of every included zone for `variant` (PocetNK and PocetPK from 0, the six
// element builders, the opaque node models), their element sums, and factors their node balances.
[[nodiscard]] std::vector<PassZone> PreparePassZones(RunContext& rc, int variant);

// Whether no zone-hour of `zones` reads anything another zone's hours change: no zone coupled to another
// through a zone interface or takes its air, no element or window facing another zone, and no unheated
// spaces (which are solved for every hour over all their zones). Each zone's hours then depend on its own
// hours before alone, and a zone's day may be calculated apart from the other zones' days.
[[nodiscard]] bool ZonesApartFromHourToHour(const RunContext& rc, const std::vector<PassZone>& zones);

// What the zone-hour produced besides the solved balance: the inputs the moisture balance reuses and
// the gains by their parts, which the energy-need pass sums per month.
struct ZoneHourSolution {
  ZoneHourAirInputs air;
  ZoneHourVentilationResult ventilation;
  ZoneHourGains gains;       // [W]; the lighting energy of the hour with them
  float wind = 0;            // reduced by the terrain type
  float ventilationH = 0;    // [W/K]
  float internalGains = 0;   // [W], the sum of `gains`
  float solarGains = 0;      // [W]
  ZoneSetpoints setpoints;
};

// Assembles the zone's hour and solves its node balance from `previous` (the N node temperatures at
// the end of the last hour). `daylight_statistics` as ZoneHourGainsAndFans takes it.
ZoneHourSolution SolveZoneHourBalance(RunContext& rc, const HourlyFiles& files, PassZone& pz, int variant,
                                      const PassHour& at, std::span<const float> previous, bool daylight_statistics);

// Air and operative temperature of the result that the passes report: the air temperature in the
// standard test mode, else the operative one.
[[nodiscard]] inline double ControlledTemperature(const RunContext& rc, const ZoneTemperatures& t) {
  return rc.options.TestClimateMode ? t.air : t.operative;
}

}  // namespace calc
