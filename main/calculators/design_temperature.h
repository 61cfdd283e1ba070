// design_temperature.h: the design outdoor temperature of the winter period by district (the Czech and
// Slovak district towns of the national standards, with their altitudes and table temperatures), and
// its correction for the altitude of the building site.
#pragma once

#include <array>
#include <string_view>

namespace calculators {

struct District {
  std::string_view name;  // the list text
  int altitude;           // of the district town [m]
  int temperature;        // the table's design temperature [°C]
};

// The 108 districts in list order; the last stands for the Czech mountain regions.
extern const std::array<District, 108> kDistricts;

// The design temperature of a district: with the altitude considered, the table value corrected from
// 100 m by the district's gradient, rounded down to a whole degree and held to -26..-10; otherwise
// the table value.
[[nodiscard]] float DesignTemperature(const District& district, float altitude, bool consider_altitude);

}  // namespace calculators
