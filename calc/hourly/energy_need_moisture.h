// energy_need_moisture.h: the moisture balance of a zone's air in one hour of the energy-need pass:
// the humidity ratio the air reaches from the previous hour with the moisture produced in the zone and
// carried by the air flows, and the energy of humidification and dehumidification that keeps the
// relative humidity between the hour's required minimum and maximum.
//
// Units: humidity ratios in kg/kg, moisture flows in kg/s, energies of the hour in W (= Wh), relative
// humidity in %, temperatures in degC.
#pragma once

#include "calc/frame/hourly_file_access.h"
#include "calc/frame/run_context.h"
#include "calc/zones/hourly_zone_ventilation.h"

namespace calc {

inline constexpr double kMoistureAirDensity = 1.204;              // [kg/m3]
inline constexpr double kAirVolumetricHeatCapacity = 1211.224;    // 1.204 x 1006 [J/(m3 K)]
inline constexpr double kLatentHeatOfEvaporation = 2466000.0;     // [J/kg]
inline constexpr double kStandardPressure = 101325.0;             // [Pa]
inline constexpr double kMolarMassRatio = 0.622;                  // water vapour / dry air

// Saturation pressure over water [Pa]: 611.2 exp(17.62 theta / (243.12 + theta)).
[[nodiscard]] double SaturationPressureOverWater(double theta);
// Humidity ratio of air at relative humidity rh [%] and theta at the standard pressure.
[[nodiscard]] double HumidityRatioAt(double rh, double theta);
// Relative humidity [%] of humidity ratio x at theta: 0 when the denominator is not positive, at most 100.
[[nodiscard]] double RelativeHumidityOf(double x, double theta);

struct MoistureHourInputs {
  ZoneHumidity required;       // RH minimum and maximum [%] and vapour production [g/(m2 h)]
  float air = 0;               // air temperature of the hour's final state
  float externalTemperature = 0;
  double externalHumidity = 0;  // [kg/kg]
  float ventilationH = 0;      // H of the air flows [W/K]
  float supplyFlow = 0;        // mechanical supply of the hour [m3/h]
  float pressure = 0;          // the zone's balance pressure of the hour [Pa]
  float wind = 0;              // wind as the ventilation used it [m/s]
  ZoneHourAirInputs flows;
};

struct MoistureHourResult {
  double humidityRatio = 0;
  float humidification = 0;    // [W]
  float dehumidification = 0;  // [W]
  float relativeHumidity = 0;  // [%]
};

// The balance of `zone` from its xi_PredchoziKrok. RHmin above RHmax with humidification and
// dehumidification both on stops the run with its message.
[[nodiscard]] MoistureHourResult ZoneMoistureBalance(const RunContext& rc, int zone, const MoistureHourInputs& in);

[[nodiscard]] std::string HumidityLimitsMessage(int zone);

}  // namespace calc
