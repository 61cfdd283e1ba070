// hourly_zone_gains.h: the internal heat gains of a zone in one hour (people, appliances, additional
// sources), the electric power of its lighting (EN 15193-1: installed power, constant-illuminance,
// occupancy and daylight dependency factors) and the part of it that heats the zone, the losses of
// the heating and hot-water tanks and of the hot-water distribution that stay in the zone, and the
// heat of the fans of mechanical ventilation, with the checks that stop a run on an air-handling
// device whose flows do not fit its type. Powers in W.
#pragma once

#include <array>
#include <string>

#include "calc/model/run_context.h"

namespace calc {

// The hour's row of the zone's hourly file and the hour's external illuminance: people (column 7) and
// appliance (8) gains [W/m2], additional sources (12) [W], required illuminance x FCA (6) [lx], absence
// factor FA (65), heating set point (1) [degC], supply (4) and exhaust (5) flows [m3/h], device shares
// (28..30, 31..33) [%]; the external horizontal illuminance of the hour [lx].
struct ZoneHourGainInputs {
  float people = 0;
  float appliances = 0;
  float additional = 0;
  float required_illuminance = 0;
  float absence = 0;
  float heating_setpoint = 0;
  float Vsup = 0;
  float Vexh = 0;
  std::array<float, 3> supply_share{};
  std::array<float, 3> exhaust_share{};
  float external_illuminance = 0;
};

struct ZoneHourGains {
  float lightingPower = 0;
  float fanGain = 0;
  float hotWaterTankGain = 0;
  float hotWaterDistributionGain = 0;
  float heatingTankGain = 0;
  float lightingGain = 0;
  float additionalSources = 0;
  float applianceGain = 0;
  float peopleGain = 0;
};

// The hour's gains of `zone` for building variant 1..3 (2 and 3 take the _ref lighting, tank,
// distribution and fan values). With `collect_daylight_statistics` the evaluated building's daylight
// dependency factor of the hour is added to the zone's sum. An air-handling device whose flows do not
// fit its type stops the run (only when fan gains count and mechanical ventilation is on).
[[nodiscard]] ZoneHourGains ZoneHourGainsAndFans(RunContext& rc, int variant, int zone, const ZoneHourGainInputs& hour,
                                                 bool collect_daylight_statistics);

// Light transmittance of the zone's windows in the hour: area-weighted, a window whose shading has
// been closed counting with its shading's light transmittance; 1 without window area.
[[nodiscard]] float WindowLightTransmittance(const Zone& zone);

}  // namespace calc
