// equipment_rules.h: what the equipment-type page judges from a stored type: the overview row's type
// text and key figure, whether the type lacks its main parameter, whether the performance curves its
// use needs are complete, and the usual limits of the number fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records/equipment_record.h"

namespace pages::equipment {

struct RowTexts {
  std::string type;    // "zdroj tepla - kotel a obdoba"
  std::string figure;  // "92 + 95 %", "3,5", "---"
};
// The row texts of a type; nullopt where the kind or sub-kind is not chosen (no texts).
[[nodiscard]] std::optional<RowTexts> EquipmentRowTexts(const common::records::EquipmentRecord& r, char separator);

// The overview row needs attention for a missing key figure: a figure the row shows is not above 0
// (both figures of a heat source for heating and hot water, plus the electrical efficiency of a
// cogeneration unit; the fan power of an air-handling unit). A kind or heat-source type that is not
// chosen has no figure to miss.
[[nodiscard]] bool EquipmentRowLacksFigure(const common::records::EquipmentRecord& r);

// The type lacks the main parameter of its kind (efficiency, factor, fan power, ...).
[[nodiscard]] bool IsEquipmentTypeIncomplete(const common::records::EquipmentRecord& r);

// The curve points the type's heat-source use needs are all above 0.
[[nodiscard]] bool CurvesComplete(const common::records::EquipmentRecord& r);

// A heat pump that asks for its performance curves.
[[nodiscard]] bool UsesPerformanceCurves(const common::records::EquipmentRecord& r);

// The type is named by a zone or an unheated space, or drives an absorption cold source.
[[nodiscard]] bool IsEquipmentTypeInUse(const common::records::EquipmentRecord& r);

// The designed width of number box i of the page [twips]: the eight fan-control factors are narrower.
inline constexpr int kNumberBoxWidth = 876;
[[nodiscard]] constexpr int NumberBoxWidth(int i) { return i >= 23 && i <= 30 ? 570 : kNumberBoxWidth; }

// Usual limits of txtNumber(i): the quantity's text for the warning and the range.
struct FieldLimits {
  std::string_view quantity;
  float lower, upper;
};
[[nodiscard]] std::optional<FieldLimits> EquipmentFieldLimits(int index);

}  // namespace pages::equipment
