// delivered_energy_constants.h: the constants that several delivered-energy routines share.
#pragma once

#include <cstdint>

namespace calc {

// Volumetric heat capacity of air [J/(m3 K)], as the warm-air heating, the cooling and the humidity
// treatment take it.
inline constexpr float kAirVolumetricHeatCapacity = 1211.0f;

// The end of a message that stops the run on a fault of the inputs.
inline constexpr const char* kContinue = "\r\nVe výpočtu nelze pokračovat, opravte prosím zadání.";

// TypZdroje of the two heat-driven (absorption) chillers.
inline constexpr std::uint8_t kAbsorptionChiller = 9;
inline constexpr std::uint8_t kAbsorptionChillerOther = 12;

}  // namespace calc
