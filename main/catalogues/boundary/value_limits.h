// value_limits.h: the usual physical limits of the boundary-condition record's values (inclusive).
// A value outside them is kept but marked beside its field for the user's attention.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace boundary {

struct ValueLimits {
  std::string_view field;  // the text box (array boxes without index)
  float lower;
  float upper;
};

inline constexpr std::array<ValueLimits, 17> kValueLimits{{
    {"txtTe", -50, 500},      {"txtTe06", -50, 500},    {"txtFie", 1, 100},     {"txtPe", 1, 5000},
    {"txtTePrum", -50, 500},  {"txtPocetDnu", 1, 365},  {"txtZacatek", -50, 500}, {"txtMore", -50, 8000},
    {"txtTap", -50, 500},     {"txtTi", -50, 500},      {"txtFii", 1, 100},     {"txtPi", 1, 5000},
    {"txtE1", -10, 10},       {"txtDelka", 1, 31},      {"txtT", -50, 500},     {"txtFi", 1, 100},
    {"txtP", 1, 5000},
}};

// The limits of a field; nullopt for a field without them (the name).
std::optional<ValueLimits> LimitsOf(std::string_view field);

// True when a value of the field lies outside its limits.
bool BreaksLimits(std::string_view field, float value);

}  // namespace boundary
