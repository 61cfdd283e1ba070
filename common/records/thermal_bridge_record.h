// thermal_bridge_record.h: ThermalBridgeRecord, one named set of up to ten linear and ten point
// thermal bridges of a zone, in the per-zone file base + "J" + zone number (6,100 bytes per record).
// Also the rules every reader applies to a record: the heat transfer of its rows, the empty test and
// the counts of the page's overview list.
#pragma once

#include <cstddef>

#include "common/records/record.h"

namespace common::records {

struct ThermalBridgeRecordLayout {
  static constexpr std::string_view kName = "ThermalBridgeRecord";
  static constexpr std::string_view kFileSuffix = "J";
  static constexpr std::size_t kLength = 6100;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),               // always written as "2020"; no reader tests it
      text("SetName", 10, 150),                // name of the set of bridges
      i16("LinearInUse", 160, 10),             // 1 = linear row i used, 0 = not
      text("LinearName", 180, 150, 10),
      f32("LinearLength", 1680, 10),           // length L [m]
      f32("LinearPsi", 1720, 10),              // psi [W/(m.K)], may be negative
      f32("LinearFactorB", 1760, 10),          // temperature reduction factor b [-]
      i16("PointInUse", 1800, 10),             // 1 = point row i used, 0 = not
      text("PointName", 1820, 150, 10),
      f32("PointChi", 3320, 10),               // chi [W/K], may be negative
      f32("PointFactorB", 3360, 10),           // temperature reduction factor b [-]
      f32("ReservedValues", 3400, 300),        // reserved, carried as read
      text("ReservedTexts", 4600, 150, 10),    // reserved, carried as read
  };
};

using ThermalBridgeRecord = Record<ThermalBridgeRecordLayout>;

namespace thermal_bridge {
constexpr std::size_t kRows = 10;                            // linear rows, and again point rows
constexpr std::string_view kDefaultSetName = "sada tep. vazeb";  // set name of a blank form
}  // namespace thermal_bridge

// The record of a blank form: tag "2020", the default set name, rows unused with empty names,
// L, psi and chi 0, both factors b 1; reserved fields zero bytes.
[[nodiscard]] ThermalBridgeRecord new_thermal_bridge_record();

// Heat transfer coefficient of linear row i [W/K]: L x psi x b for a used row with psi != 0, else 0.
[[nodiscard]] double linear_bridge_h(const ThermalBridgeRecord& r, std::size_t i);
// Heat transfer coefficient of point row i [W/K]: chi x b for a used row with chi != 0, else 0.
[[nodiscard]] double point_bridge_h(const ThermalBridgeRecord& r, std::size_t i);
// Sum over all rows of the record [W/K].
[[nodiscard]] double thermal_bridges_h(const ThermalBridgeRecord& r);

// The empty test (IsFormEmpty), also the calculation's "no thermal-bridge data" per record: no used
// linear row with L > 0 or psi != 0 and no used point row with chi != 0.
[[nodiscard]] bool is_form_empty(const ThermalBridgeRecord& r);

// Bridges counted in the page's overview list: used linear rows with L >= 0 and psi != 0, used point
// rows with chi != 0.
struct CountedBridges {
  int linear = 0;
  int point = 0;
};
[[nodiscard]] CountedBridges counted_bridges(const ThermalBridgeRecord& r);

}  // namespace common::records
