/*
 * Calculates the dependent values of a boundary-condition record and formats them as field text.
 * The functions keep no state: each checks its input, calculates mostly in double or wider, and
 * narrows to single precision for the formatting. An empty optional tells the caller to leave the
 * target field alone. Pressure and humidity share one saturation pressure, so the two rules are
 * inverses apart from rounding.
 */
#include "main/catalogues/boundary/derived_values.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/saturation_pressure.h"

namespace boundary {
namespace {

std::string whole(double v, char separator) { return common::FormatPattern(static_cast<float>(v), "#######0", separator); }
std::string tenth(double v, char separator) { return common::FormatPattern(static_cast<float>(v), "###0.0", separator); }

// Both comparisons fail for NaN, so it is rejected along with the end values.
bool insideTemperatureGate(float v) { return v > -50 && v < 500; }

}  // namespace

std::optional<std::string> PressureFromHumidity(float humidity, float theta, char separator) {
  // Negating the accepted range, rather than testing for the rejected one, also turns NaN away.
  if (!(humidity > 1 && humidity <= 100)) return std::nullopt;
  // A temperature far beyond any climate has no saturation pressure in single precision: the
  // pressure field keeps its value rather than a text no field can read.
  const float saturation = common::SaturationPressure(theta);
  if (!std::isfinite(saturation)) return std::nullopt;
  return whole(static_cast<double>(humidity) * saturation / 100.0, separator);
}

std::optional<std::string> HumidityFromPressure(float pressure, float theta, char separator) {
  if (!(pressure > 1 && pressure <= 5000)) return std::nullopt;
  const float saturation = common::SaturationPressure(theta);
  // Zero has to be excluded here because the saturation pressure is the divisor; the opposite rule
  // multiplies by it and needs only the finite check.
  if (saturation == 0 || !std::isfinite(saturation)) return std::nullopt;
  return tenth(static_cast<double>(pressure) * 100.0 / saturation, separator);
}

std::optional<std::string> OutdoorHumidity(float theta, char separator) {
  // The fields hold single precision: a temperature that reads as 39.17 there is the pole.
  if (theta == 39.17F) return std::nullopt;
  const double humidity = (93.0 * theta - 3153.5) / (static_cast<double>(theta) - 39.17);
  // The check uses the narrowed value because that is what tenth() formats.
  if (!std::isfinite(static_cast<float>(humidity))) return std::nullopt;
  return tenth(humidity, separator);
}

std::optional<std::string> AirFromInternalTemperature(float internal, float surcharge, char separator) {
  if (!insideTemperatureGate(internal)) return std::nullopt;
  return tenth(static_cast<double>(internal) + surcharge, separator);
}

std::optional<std::string> InternalFromAirTemperature(float air, float surcharge, char separator) {
  if (!insideTemperatureGate(air)) return std::nullopt;
  return tenth(static_cast<double>(air) - surcharge, separator);
}

std::optional<std::string> SurchargeRule(float surcharge, float internal, float air, char separator) {
  // The sum is formed in double and narrowed once, so float rounding of the intermediate steps
  // does not blur the 0.1 threshold.
  const float difference = static_cast<float>(std::fabs(static_cast<double>(surcharge) + internal - air));
  if (!(difference > 0.1F)) return std::nullopt;
  return tenth(static_cast<double>(surcharge) + internal, separator);
}

std::array<std::optional<std::string>, 12> ShiftMonthlyTemperatures(const std::array<float, 12>& months,
                                                                     float applied, float surcharge, char separator) {
  std::array<std::optional<std::string>, 12> texts;
  for (std::size_t m = 0; m < 12; ++m) {
    const long double t = months[m];
    // The change is taken at the month's own temperature: for 20 with the surcharge going from 1
    // to 2, (20 - 1 + 2) - 20 = 1. It serves only as the gate; the text is calculated separately
    // below.
    const auto change = static_cast<float>((t - applied + surcharge) - t);
    if (std::fabs(change) > 0.1F) texts[m] = tenth(static_cast<float>(surcharge + (months[m] - applied)), separator);
  }
  return texts;
}

std::string CanonicalValueText(std::string_view text, char separator) {
  // The round trip through a number drops redundant digits: "0012,0" becomes 12 and then "12".
  return common::SingleText(common::TextToNumber(text, separator), separator);
}

}  // namespace boundary
