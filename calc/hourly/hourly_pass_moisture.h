// hourly_pass_moisture.h: the moisture balance of a zone's air for one hour: the humidity ratio the
// zone reaches from the previous hour's, the water-vapour production and the air flows, with the
// humidification or dehumidification that holds the required relative-humidity band where the zone
// has it, and the relative humidity of the hour.
//
// Constants: air density 1.204 kg/m3, volumetric heat capacity of air 1211.224 J/(m3 K), latent heat
// 2,466,000 J/kg, pressure 101325 Pa; saturation pressure 611.2 exp(17.62 theta / (243.12 + theta)).
#pragma once

#include "calc/hourly/hourly_pass_zone_hour.h"

namespace calc {

struct ZoneMoistureHour {
  double humidification = 0;    // energy of the hour [W]
  double dehumidification = 0;  // [W]
  double relativeHumidity = 0;  // [%], 0..100
};

// Water-vapour saturation pressure over water [Pa].
[[nodiscard]] double PassSaturationPressure(double theta);

// Solves the hour for `zone` at the air temperature of the hour's final state [degC] and sets the
// zone's xi_AktualniKrok. A minimum required humidity above the maximum in a zone that both humidifies
// and dehumidifies stops the run.
ZoneMoistureHour ZoneMoistureBalance(RunContext& rc, const HourlyFiles& files, int zone, const PassHour& at,
                                     const ZoneHourSolution& s, double air_temperature);

}  // namespace calc
