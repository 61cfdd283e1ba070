// collector_page_fields.h: the collector page's number fields: range, decimals and usual limits, the
// name the limit warning gives, and the help keys.
#pragma once

#include <array>

#include "main/ui/solar_page_fields.h"

namespace pages::collectors {

struct CollectorNumberField {
  int index;              // txtNumber(index)
  NumberFieldRule rule;
  int nameText;           // the quantity's name in the limit warning
  int helpKey;
  bool refreshesOverview;
};
extern const std::array<CollectorNumberField, 9> kCollectorNumberFields;
[[nodiscard]] const CollectorNumberField& CollectorNumberFieldOf(int index);

// Every modifier of both curves: 0..2, two or three decimals, warning name 16654, help key 513.
inline constexpr NumberFieldRule kModifierRule{0.0, 2.0, 2, 3, 0, 2};
inline constexpr int kModifierNameText = 16654;
inline constexpr int kModifierHelpKey = 513;

}  // namespace pages::collectors
