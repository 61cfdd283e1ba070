#include "main/ui/limits_marker.h"

#include "common/number_text.h"

namespace pages {

bool MarkWhenOutsideLimits(vbf::Host& host, const MarkedField& field, float value, const FieldLimits& limits) {
  if (!common::IsOutsideLimits(value, limits.lower, limits.upper)) return false;
  host.beep();
  field.box.setWidth(field.markedWidth);
  field.marker.setVisible(true);
  return true;
}

void HideLimitsMarker(const MarkedField& field) {
  field.marker.setVisible(false);
  field.box.setWidth(field.normalWidth);
}

void ExplainLimits(vbf::Host& host, const MarkedField& field, const FieldLimits& limits, char decimalSeparator) {
  common::CheckValueLimits(host, limits.name, common::TextToNumber(field.box.text(), decimalSeparator), limits.lower,
                           limits.upper, decimalSeparator);
  HideLimitsMarker(field);
  if (field.box.enabled()) (void)field.box.setFocus();
}

}  // namespace pages
