#include "common/envelope_requirement.h"

#include "platform/text/decimal_text.h"

namespace common {

float AverageTransmittanceLimit(bool new_residential, float area, float volume) {
  if (new_residential) return 0.5f;
  const float r = volume > 0 ? area / volume : 0.0f;
  if (r <= 0.2f) return 1.05f;
  if (r >= 1.0f) return 0.45f;
  return 0.3f + 0.15f / r;
}

float RequiredAverageTransmittance(float uem_n20, float limit, float interior_temperature) {
  float required = uem_n20 > limit ? limit : uem_n20;
  if (interior_temperature < 18.0f || interior_temperature > 22.0f)
    required = required * 16.0f / (interior_temperature - 4.0f);
  return required;
}

int EnvelopeClassOf(float uem, float uem_n) {
  for (std::size_t c = 0; c < kEnvelopeClassFactors.size(); ++c) {
    // The limit as a hand calculation forms it: 0.33 against 0.75 × 0.44 is class B, although the
    // single-precision product lies a hair below the single 0.33.
    if (platform::text::not_above_decimal_product(uem, kEnvelopeClassFactors[c], uem_n)) return static_cast<int>(c);
  }
  return static_cast<int>(kEnvelopeClassFactors.size());
}

}  // namespace common
