// opening_controls.h: the windows page's controls as the TransparentRecord fields they show (the
// page shows and gathers its record through this table, in its order), the number fields with their
// usual limits, and the overview row of one opening.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "main/ui/record_controls.h"
#include "main/ui/stored_value_domains.h"

namespace vbf {
struct ListItem;
class Host;
}

namespace pages::windows {

// The rows of the table, in the order the form is shown.
[[nodiscard]] std::span<const RecordControl> OpeningRecordControls();
// The number boxes of the record fields, by which a refused value is named.
[[nodiscard]] std::vector<FieldBox> OpeningBoxes();

// The display pattern of txtNumber(i) ("#####0.00##").
[[nodiscard]] std::string_view NumberPatternOf(int i);

// The elements of txtNumber (0..35 without 8 and 34) and of ptxtNumber (2..16 without 11).
[[nodiscard]] std::span<const int> NumberFieldIndexes();
[[nodiscard]] std::span<const int> DetailFieldIndexes();

// A number field's usual limits and the quantity the warning names (a string-table text).
struct NumberLimits {
  int nameText;
  float lower, upper;
};
// nullopt: the field has no limits and no warning marker (2, 6, 16, 17, 18).
[[nodiscard]] std::optional<NumberLimits> NumberLimitsOf(int index);

// The orientation index's name (943 "Východ" .. 945 "Horizont", any other 16897 "Neznámá").
[[nodiscard]] std::string OrientationName(int index);

// The id of a new opening group: the task's last id + 1, which becomes the last id. Past the largest id
// the user is warned that the new openings can no longer be told apart, and the number is still given.
float NextOpeningId(float& last_id, vbf::Host& host);

// What one overview row shows of an opening.
struct OpeningRow {
  std::string typeName, comment;
  int orientation = 0;
  double width = 0, height = 0, count = 0, u = 0, un20 = 0, urq = 0, b = 0;
  bool included = true, shaded = false, placed = false;
  int changeKind = 0;
};
[[nodiscard]] OpeningRow OpeningRowOf(const common::records::TransparentRecord& r);

// The factor of the reference U: requirement level 0 gives 1, any other 0.7; the zone's design internal
// temperature θ outside 18..22 gives 16 / |θ − 4| (1.75 at 4), held within 0.75..1.75.
struct ReferenceUFactor {
  int requirementLevel = 0;
  float designTemperature = 20;
  [[nodiscard]] double factor() const;
};

// Fills the row: text, the eleven cells, the grey of an excluded opening and the icon (4 complete,
// 15 complete and placed, 13 incomplete, 14 excluded).
void FillOpeningRow(vbf::ListItem& item, const OpeningRow& row, const ReferenceUFactor& reference, char separator);

}  // namespace pages::windows
