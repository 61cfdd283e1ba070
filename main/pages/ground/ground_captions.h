// ground_captions.h: the caption and unit beside each number field of the ground-contact page: the
// element of Label1 (or Label2 for the requirement values) that names it, the string-table text it gets
// when the page loads, and the designed unit caption (lblUnit of the field's index). Fields that share
// a caption (the second column of the edge insulation, the recommended values) name none.
#pragma once

#include <span>
#include <string_view>

namespace pages::ground {

struct FieldCaption {
  int field;
  int label1 = -1;  // element of Label1, -1: none
  int label2 = -1;  // element of Label2, -1: none
  int text = 0;
  std::string_view unit;  // lblUnit(field); empty: no unit label
};

[[nodiscard]] std::span<const FieldCaption> FieldCaptions();
[[nodiscard]] const FieldCaption& CaptionOf(int field);

// The fields with a unit label of their own (lblUnit of the same index).
[[nodiscard]] std::span<const int> UnitElements();

}  // namespace pages::ground
