// carrier_factors.h: the standard factors of the energy carriers: non-renewable primary energy
// [kWh/kWh] and CO2 emissions [kg/kWh]. One table serves the equipment-type page, which fills the
// factors of a carrier chosen by its code, and the calculation, which looks carriers up by name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace common {

struct CarrierFactors {
  int code;               // position in the pages' carrier list; -1: a name only the calculation uses
  std::string_view name;  // the name the calculation knows the carrier by
  float primary;
  float co2;
};

// Codes of the pages' carrier list with fixed factors: 0 natural gas .. 12 waste heat. Code 13 is the
// user's own carrier, whose factors are entered.
inline constexpr int kOwnCarrierCode = 13;

[[nodiscard]] std::span<const CarrierFactors> StandardCarrierFactors();

// The factors of a list code 0..12; nullopt for the own carrier and codes outside the list.
[[nodiscard]] std::optional<CarrierFactors> CarrierFactorsOfCode(int code);

// District heat and unlisted carriers (codes 8..11) have no fixed CO2 factor: the user supplies it.
[[nodiscard]] constexpr bool CarrierAsksForCo2(int code) { return code >= 8 && code <= 11; }

}  // namespace common
