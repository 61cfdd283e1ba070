// small_codes.cpp: orientation texts and small factors.
#include "calc/envelope/small_codes.h"

#include <array>

namespace calc {

std::optional<std::string> OrientationCode(int code) {
  static constexpr std::array<const char*, 10> kText = {"V", "JV", "J", "JZ", "Z", "SZ", "S", "SV", "H", "?"};
  // The range is tested before the cast, because a negative code would become a huge index.
  if (code < 0 || code > 9) return std::nullopt;
  return std::string(kText[static_cast<std::size_t>(code)]);
}

float FactorByCode(int code) {
  if (code == 1) return 0.83f;
  if (code == 2) return 0.54f;
  return 1.0f;
}

// The comparison is strict: -5 is kept, while -4.9 is replaced by -15.
float DesignExternalTemperature2(float stored) { return stored > -5.0f ? -15.0f : stored; }

}  // namespace calc
