// saturation_pressure.h: the saturation pressure of water vapour over the temperature, in the three
// ranges the catalogue's interior conditions use, and the interior's vapour pressure band that decides
// which conductivity corrections apply. Numbers in single precision as the windows hold them.
#pragma once

namespace common {

// Pa over t in °C: 4.689·(1.486 + t/100)^12.3 below 0, 288.68·(1.098 + t/100)^8.02 from 0 to 30 and
// 931.46·(0.937 + t/100)^7.125 above 30; computed in double precision, held in single.
float SaturationPressure(float t);

// The same rule in double precision throughout, for the calculation's moist-air figures.
double SaturationPressureInDouble(double t);

// The partial pressure of water vapour at t °C and phi % relative humidity, Pa.
float PartialVapourPressure(float t, float phi);

enum class VapourPressureBand { Low, Medium, High };

// Low up to 1491 Pa, Medium up to 1988 Pa, High above (a pressure that cannot be formed is High).
VapourPressureBand VapourBand(float partial_pressure);

}  // namespace common
