// illuminance_external.h: external horizontal illuminance of an hour for the lighting calculation:
// the climate file's measured value when it has one, else the luminous efficacy model of Perez (1990)
// applied to the hour's diffuse and direct irradiance (efficacies as functions of sky clearness, sky
// brightness, precipitable water from the dew point and the solar zenith angle).
#pragma once

namespace calc {

// Perez efficacy coefficients a, b, c, d: kind 1 the diffuse efficacy, any other kind the direct one;
// the bin (a number) is rounded to 1..8 (below 1.5 bin 1, from 7.5 on bin 8).
[[nodiscard]] float PerezEfficacyCoefA(int kind, float bin);
[[nodiscard]] float PerezEfficacyCoefB(int kind, float bin);
[[nodiscard]] float PerezEfficacyCoefC(int kind, float bin);
[[nodiscard]] float PerezEfficacyCoefD(int kind, float bin);

// The climate values of the hour (columns of the climate data file read by the caller).
struct ClimateHourLight {
  float measured_illuminance = -1;  // column 15 [lx]; negative when the file has none (0 is a value)
  float global_horizontal = 0;      // G_h, column 8 [W/m²]
  float diffuse_horizontal = 0;     // G_d, column 9 [W/m²]
  float direct_horizontal = 0;      // G_b, column 10 [W/m²]
  float dew_point = 0;              // T_d [°C]; the caller's fallback from temperature and humidity
};

// The sun of the hour (common/solar HourlySunPosition) and I_0 = 1370 (1 + 0.033 cos(360 n/365)), the
// solar constant 1370 also in the test-climate mode (common/solar ExtraterrestrialIrradiance, k1370).
struct SunForLight {
  float altitude = 0;         // α [deg]
  float zenith = 90;          // Z [deg]
  float air_mass = 36.5f;     // m
  float extraterrestrial = 0; // I_0 [W/m²]
};

// External horizontal illuminance [lx]: the measured value when it is ≥ 0; else E_d + E_b of the
// efficacy model, each part at least 0. A file with only the global column is split by Erbs. Finite
// for every input (sky brightness at least 1e-6, the precipitable-water exponent limited to ±200).
[[nodiscard]] float HourlyExternalIlluminance(const SunForLight& sun, const ClimateHourLight& climate);

}  // namespace calc
