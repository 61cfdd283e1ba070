// quantity_definitions.h: the quantities the annual courses offer, by the picker's list index: the
// six climate quantities (codes 51..56, read from the climate file), the whole-building file's
// columns and a zone file's columns, each with its unit, short caption and picker text (string ids).
#pragma once

#include <optional>
#include <string>

namespace graphics {

struct QuantityDef {
  int column = 0;  // a column of the hourly file, or a climate code 51..56
  std::string unit;
  int caption = 0;     // short caption (string id)
  int pickerText = 0;  // the picker's list text (string id)
};

// Level "the building as a whole" with a whole-building file: climate 0..5, building columns 6..36.
std::optional<QuantityDef> ClimateQuantityDef(int index);
// A zone's file: 0..38.
std::optional<QuantityDef> ZoneQuantityDef(int index);
// The building as a whole without a whole-building file: climate 0..5, the zone quantities 6..44.
std::optional<QuantityDef> BuildingQuantityDef(int index);

inline constexpr int kClimateCodeFirst = 51;
// The climate file's column of a climate code (54 direct reads column 10, 55 diffuse column 9).
int ClimateColumnOfCode(int code);

// Whether a unit's daily values are means ("C", "%", "m/s", "m3/h"), plain sums ("W/m2") or sums
// in thousands ("Wh", "g").
enum class DailyRule { Mean, Sum, SumThousands };
DailyRule DailyRuleOfUnit(const std::string& unit);

}  // namespace graphics
