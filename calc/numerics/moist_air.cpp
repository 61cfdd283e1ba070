// moist_air.cpp: saturation pressure, humidity ratio and dew point.
#include "calc/numerics/moist_air.h"

#include <cmath>

#include "common/saturation_pressure.h"

namespace calc {

// Derives moist-air values from temperature and relative humidity: HumidityRatio goes through
// SaturationPressure, while DewPointTemperature inverts an exponential of its own.
double SaturationPressure(double temperature) { return common::SaturationPressureInDouble(temperature); }

double HumidityRatio(double temperature, double relative_humidity) {
  const double p_sat = SaturationPressure(temperature);
  return 0.00622 * relative_humidity * p_sat / (100000.0 - 0.01 * relative_humidity * p_sat);
}

double DewPointTemperature(double temperature, double relative_humidity) {
  // At 100 % the logarithm just undoes the exponential, so saturated air returns its own
  // temperature; drier air gives a smaller gamma.
  const double gamma = std::log(relative_humidity / 100.0 * std::exp(17.67 * temperature / (temperature + 243.5)));
  return 243.5 * gamma / (17.67 - gamma);
}

}  // namespace calc
