// envelope_requirement.h: the required average heat transfer coefficient Uem,N of a building by
// CSN 73 0540-2 and the classes A to G of its envelope, as the envelope label of the certificate and the
// evaluation module both state them.
#pragma once

#include <array>

namespace common {

// The factors k of the class limits k × Uem,N: classes A to F end at them, G lies above the last.
inline constexpr std::array<float, 6> kEnvelopeClassFactors = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 2.5f};

// The limit of Uem,N,20 by the kind of building: 0.5 for a new residential building; for other buildings
// by the shape factor r = A / V (single precision): 1.05 up to 0.2, 0.45 from 1.0, else 0.3 + 0.15 / r.
// A volume not above 0 counts as a shape factor of 0.
[[nodiscard]] float AverageTransmittanceLimit(bool new_residential, float area, float volume);

// Uem,N: Uem,N,20 lowered to the limit when above it, then, for a prevailing design interior temperature
// below 18 or above 22 °C, multiplied by 16 / (θim − 4). The caller keeps θim above 4.
[[nodiscard]] float RequiredAverageTransmittance(float uem_n20, float limit, float interior_temperature);

// The class of Uem against Uem,N: 0 (A) to 6 (G), the first limit k × Uem,N that Uem does not exceed,
// the product and the comparison in decimal of the values' seven-digit texts (a value on a limit
// belongs to the better class, as by hand).
[[nodiscard]] int EnvelopeClassOf(float uem, float uem_n);

}  // namespace common
