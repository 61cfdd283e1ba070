// moist_air.h: properties of moist air used by the humidity treatment and the unheated spaces.
// Temperatures in degC, relative humidity in per cent, pressures in Pa, at a total pressure of 100,000 Pa.
#pragma once

namespace calc {

// Saturation pressure of water vapour [Pa] over ice below 0 degC and over water above:
// 4.689 (1.486 + t/100)^12.3 below 0; 288.68 (1.098 + t/100)^8.02 up to 30; 931.46 (0.937 + t/100)^7.125 above.
[[nodiscard]] double SaturationPressure(double temperature);

// Humidity ratio [kg/kg]: 0.622 p_v / (p - p_v) with p_v = phi/100 * p_sat and p = 100,000 Pa.
[[nodiscard]] double HumidityRatio(double temperature, double relative_humidity);

// Dew-point temperature [degC] by the Magnus formula (17.67, 243.5). A relative humidity of 0 has no
// dew point (the result is not a number).
[[nodiscard]] double DewPointTemperature(double temperature, double relative_humidity);

}  // namespace calc
