// pv_page_fields.h: the photovoltaic page's tables: per number field its display
// decimals, the bounds it is held to on leaving, its usual limits with the name the warning gives, and
// its help key; the choice lists' texts; the built-in inverters; the orientation names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/ui/solar_page_fields.h"

namespace pages::pv {

struct PvNumberField {
  int index;               // txtNumber(index)
  NumberFieldRule rule;    // range, decimals, usual limits
  int nameText;            // the field's name in the warning (genitive)
  int helpKey;
  bool refreshesOverview;  // a change rewrites the overview row
};
extern const std::array<PvNumberField, 16> kPvNumberFields;
[[nodiscard]] const PvNumberField& PvNumberFieldOf(int index);

struct BuiltInInverter {
  std::string_view name;
  float maxEfficiency, euroEfficiency;
};
extern const std::array<BuiltInInverter, 3> kBuiltInInverters;
// The built-in inverter the trimmed text names (any case); nullptr for none.
[[nodiscard]] const BuiltInInverter* FindBuiltInInverter(std::string_view text);


}  // namespace pages::pv
