// ground_fields.h: the 53 number fields of the ground-contact page (txtNumber(0..52)) as data: the
// FloorRecord field each one shows, its usual limits and the quantity the limits warning names, whether
// leaving it clamps a negative value to 0, the tools it offers while it has the focus, its help index
// and whether a change refreshes the form's overview row.
#pragma once

#include <array>
#include <string_view>

#include "common/records/floor_record.h"

namespace pages::ground {

inline constexpr int kNumberFields = 53;

// The tools a field offers while it has the focus (items of the Pomůcky menu and the tip text).
enum class FieldTools { None, BridgeCatalogues, Calculation, MaterialCatalogue, ConstructionCatalogue };

struct GroundNumberField {
  common::records::FloorRecord::F32 field;
  bool limited = false;  // fields filled from the chosen composition are neither tested nor marked
  float lower = 0, upper = 0;
  int nameText = 0;      // the quantity in the limits warning
  bool clamped = false;  // a negative value becomes 0 on leaving
  FieldTools tools = FieldTools::None;
  int helpTag = 0;
  bool refreshesRow = false;
};

[[nodiscard]] const GroundNumberField& GroundField(int index);

// The four fields without a limits marker other than 6, 12, 22, 23, 26 and 35 do not exist: a field
// has a marker exactly when it is limited.
[[nodiscard]] inline bool HasLimitsMarker(int index) { return GroundField(index).limited; }

// The Pomůcky items a field's tools enable and the tip's text (0: the tip keeps its text).
struct ToolItems {
  std::array<int, 2> items{-1, -1};
  int tipText = 0;
};
[[nodiscard]] ToolItems ToolItemsOf(FieldTools tools);

inline constexpr int kNormalFieldWidth = 972;  // twips
inline constexpr int kMarkedFieldWidth = 840;
inline constexpr int kMarkerWidth = 135;

}  // namespace pages::ground
