// requirement_values.h: the requirement values a type page shows beside a type for the prevailing
// design temperature of the zones: U,N and U,rec of the type's requirement code (scaled when the page's
// U,N,20 differs from the code's) corrected to the temperature, and the reference value U,N,20 x e.
// Shown as "#0.00 W/m2K", red when the type's U exceeds the value, green otherwise; "---" without a
// code value.
#pragma once

#include <optional>
#include <string_view>

#include "platform/forms/static_controls.h"

namespace pages {

struct RequirementValues {
  float un = 0, urec = 0, uref = 0;
};

// Nothing for a page U,N,20 not above 0 or a code without a standard value.
[[nodiscard]] std::optional<RequirementValues> RequirementValuesAt(std::string_view code, float page_un20,
                                                                    float theta);

// The three labels for a type of U `u` (each "---" in the normal colour when there are no values).
void ShowRequirementValues(const std::optional<RequirementValues>& values, float u, char separator,
                           vbf::Label& urq, vbf::Label& urc, vbf::Label& uref);

}  // namespace pages
