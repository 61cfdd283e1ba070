#include "main/ui/requirement_values.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/requirement_types.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages {

std::optional<RequirementValues> RequirementValuesAt(std::string_view code, float page_un20, float theta) {
  if (!(page_un20 > 0)) return std::nullopt;
  common::RequiredU v{-100, -100, -100};
  (void)common::GetRequiredU2011(platform::text::trim_blanks(code), 0.0, v);
  if (!(v.un20 > -90)) return std::nullopt;
  if (std::fabs(v.un20 - page_un20) > 0.001f && v.un20 > 0) {
    v.un *= page_un20 / v.un20;
    v.urec *= page_un20 / v.un20;
    v.un20 = page_un20;
  }
  common::CorrectRequiredU2011(theta, v.un, v.urec);
  const float e = theta >= 18 && theta <= 22 ? 1.0f : std::clamp(16.0f / std::fabs(theta - 4.0f), 0.75f, 1.75f);
  return RequirementValues{v.un, v.urec, v.un20 * e};
}

void ShowRequirementValues(const std::optional<RequirementValues>& values, float u, char separator,
                           vbf::Label& urq, vbf::Label& urc, vbf::Label& uref) {
  const std::pair<vbf::Label*, float> shown[] = {{&urq, values ? values->un : 0},
                                                {&urc, values ? values->urec : 0},
                                                {&uref, values ? values->uref : 0}};
  for (const auto& [label, value] : shown) {
    if (!values) {
      label->setForeColor(vbf::Color{0x80000012});
      label->setCaption("---");
      continue;
    }
    label->setCaption(PatternText(value, 2, 2, separator) + " W/m2K");
    label->setForeColor(vbf::Color{u > value ? 0x80u : 0x8000u});
  }
}

}  // namespace pages
