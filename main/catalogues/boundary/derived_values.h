// derived_values.h: the values of a boundary-condition record that follow from others: vapour
// pressure and relative humidity at a temperature, the outdoor humidity estimated from a monthly
// temperature, the indoor air and internal temperatures coupled by the surcharge, and the shift of
// the monthly temperatures when the surcharge changes. Every rule gets the numbers read from the
// fields and returns the target's new text, or nothing when its gate leaves the target as it was.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace boundary {

// Pressure from humidity: v in (1, 100], whole Pa at the temperature theta; nothing while the
// saturation pressure is beyond single precision.
std::optional<std::string> PressureFromHumidity(float humidity, float theta, char separator);

// Humidity from pressure: v in (1, 5000], one decimal; nothing while the saturation pressure is 0.
std::optional<std::string> HumidityFromPressure(float pressure, float theta, char separator);

// Outdoor relative humidity from the monthly temperature, unclipped, one decimal. At 39.17 °C the
// formula has no value and the target stays.
std::optional<std::string> OutdoorHumidity(float theta, char separator);

// Tai from an edited Ti (Ti + surcharge) and Ti from an edited Tai (Tai - surcharge), both for
// temperatures strictly inside (-50, 500), one decimal.
std::optional<std::string> AirFromInternalTemperature(float internal, float surcharge, char separator);
std::optional<std::string> InternalFromAirTemperature(float air, float surcharge, char separator);

// Tai := surcharge + Ti when it differs from the shown Tai by more than 0.1.
std::optional<std::string> SurchargeRule(float surcharge, float internal, float air, char separator);

// The monthly temperatures moved by the change of the surcharge since it was last applied: a month
// moves when that change, taken at its temperature, exceeds 0.1 ("###0.0"); as the change is the same
// for every month, all twelve move or none does.
std::array<std::optional<std::string>, 12> ShiftMonthlyTemperatures(const std::array<float, 12>& months,
                                                                     float applied, float surcharge, char separator);

// The canonical text of an edited value: the single-precision number of the text (0 when it does
// not convert) in plain notation, at most seven significant digits, no trailing zeros.
std::string CanonicalValueText(std::string_view text, char separator);

}  // namespace boundary
