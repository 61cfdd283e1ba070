// hourly_zone_ventilation.h: the air that enters or leaves a zone in one hour (natural ventilation,
// air from unheated spaces, mechanical supply and exhaust with heat recovery per air-handling device,
// air from other zones and the infiltration at the zone's balance pressure), as the ventilation heat
// transfer of the zone's air node, and the moisture the incoming air carries.
//
// Flows in m3/h (positive into the zone), H in W/K, temperatures in degC, humidity ratios in kg/kg,
// mass flows in kg/s for the moisture balance.
#pragma once

#include <array>
#include <string>

#include "calc/model/run_context.h"
#include "calc/zones/air_flow_model.h"
#include "calc/zones/air_flow_unheated_space.h"

namespace calc {

// The hour's row of the zone's hourly file: natural inflow (column 64) and the same less the
// under-pressure inflow (64 - 66, below 0.0001 taken as 0), supply (4) and exhaust (5) flows, supply-air
// temperature (11), heating and cooling set points (1, 2) and the devices' supply and exhaust shares
// [%] (28..30, 31..33).
struct ZoneHourAirInputs {
  float Vnat = 0;
  float VnatNet = 0;
  float Vsup = 0;
  float Vexh = 0;
  float theta_sup = 0;
  float heating_setpoint = 0;
  float cooling_setpoint = 0;
  std::array<float, 3> supply_share{};
  std::array<float, 3> exhaust_share{};
};

// Heat recovery of an air-handling device of the zone record: its name (blank = no device), the
// efficiency eta [%] and whether the recovery is controlled (bypass).
struct AirDeviceRecovery {
  std::string name;
  float efficiency = 0;
  bool controlled = false;
};
using AirDeviceRecoveries = std::array<AirDeviceRecovery, 3>;

// A device whose name is not blank.
[[nodiscard]] inline bool AirDeviceNamed(const AirDeviceRecovery& device) {
  return device.name.find_first_not_of(' ') != std::string::npos;
}

struct ZoneHourVentilationResult {
  float qExt = 0;  // external air that enters: natural, supply and infiltration [m3/h]
  float p = 0;     // the zone's balance pressure [Pa]
  float Hinf = 0;  // infiltration H [W/K]
  float infiltration = 0;  // leakage inflow at p [m3/h]
};

// The leakage paths of `zone` as its record and the task's shielding class give them; they hold for a
// pass, which works them out once.
[[nodiscard]] LeakageShape ZoneLeakageShape(const RunContext& rc, int zone);

// Whether the zone's hours take air (its temperature and humidity of the hour before) from another
// zone across a zone interface of the task.
[[nodiscard]] bool TakesAirFromOtherZones(const RunContext& rc, int zone);

// The hour's ventilation of `zone` in building variant 1..3; every air path into the zone adds its H
// and H theta to `sums` (cleared by the caller). `wind` is already reduced by the terrain type. A
// negative n50 of the zone is set to 0. `leakage`: the zone's ZoneLeakageShape when the caller holds it.
[[nodiscard]] ZoneHourVentilationResult ZoneHourVentilation(RunContext& rc, int variant, int zone,
                                                            const ZoneHourAirInputs& hour,
                                                            const AirDeviceRecoveries& devices, float wind,
                                                            float theta_e, VentilationHeat& sums,
                                                            const LeakageShape* leakage = nullptr);

// Humidity of the supply air: mode 0 as the exterior, 1 humidified, 2 dehumidified by
// `moisture_power` [kg/s].
struct ZoneHourMoistureInputs {
  int mode = 0;
  float moisture_power = 0;
  float theta_e = 0;
  float infiltration = 0;  // the leakage inflow ZoneHourVentilation found in the hour [m3/h]
  double xe = 0;           // external humidity ratio
};

// Sum over the incoming air paths of mass flow (xi - x of that air) [kg/s].
[[nodiscard]] double ZoneHourVentilationMoistureLoad(const RunContext& rc, int zone, const ZoneHourAirInputs& hour,
                                                     const ZoneHourMoistureInputs& moisture, double xi);

struct InflowMoisture {
  double massFlow = 0;      // [kg/s]
  double moistureFlow = 0;  // [kg/s of water]
};
[[nodiscard]] InflowMoisture ZoneHourInflowMoisture(const RunContext& rc, int zone, const ZoneHourAirInputs& hour,
                                                    const ZoneHourMoistureInputs& moisture);

// Supply temperature after the heat recovery of one device [degC]: theta_r = theta_sup + (Ti -
// theta_sup) eta/100 E with E = exhaust/supply of the device; with control it passes theta_sup between
// the set points (heated and cooled zone), else the better of theta_sup and theta_r for the zone's use.
[[nodiscard]] float RecoveredSupplyTemperature(const AirDeviceRecovery& device, float supply, float exhaust,
                                               float theta_sup, float ti, bool heating, bool cooling,
                                               float heating_setpoint, float cooling_setpoint);

}  // namespace calc
