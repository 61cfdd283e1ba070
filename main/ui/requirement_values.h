// requirement_values.h: the requirement values a type page shows beside a type for an interior
// design temperature: U,N and U,rec of the type's requirement code (scaled when the page's U,N,20
// differs from the code's) corrected to the temperature, and the reference value of the decree,
// U,N,20 x the reference level's factor x e1. Shown as "#0.00 W/m2K", red when the type's U exceeds
// the value, green otherwise; "---" without a code value.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/requirement_types.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

namespace pages {

struct RequirementValues {
  float un = 0, urec = 0, uref = 0;
};

// The task's reference-building level (the task page's list position in DT1): 0 a finished building
// or its change, 1 and 2 a nearly zero-energy building. 0 when DT1 cannot be read.
[[nodiscard]] int TaskReferenceLevel(const std::filesystem::path& taskBase);

// U,ref = U,N,20 x level factor (1.0 for the reference level 0, else 0.7) x e1.
[[nodiscard]] double ReferenceU(double un20, int referenceLevel, double theta);

// Nothing for a page U,N,20 not above 0 or a code without a standard value.
[[nodiscard]] std::optional<RequirementValues> RequirementValuesAt(std::string_view code, float page_un20,
                                                                    float theta, int referenceLevel);

// The construction-type page's values: the code's own required and recommended values (a U,N,20 typed
// on the page moves only the reference value), taken and corrected by the rules of the build's edition
// (under "2022" the codes ending in "22" and the two shared codes by the 2022 rules, the others by the
// 2011 ones); a code those rules do not hold gives 0 for both and the reference value from the page's
// U,N,20. Nothing for a page U,N,20 not above 0 and for the codes without standard values (a cold
// store, an individual input).
[[nodiscard]] std::optional<RequirementValues> CodeRequirementValuesAt(
    std::string_view code, float page_un20, float theta, int referenceLevel,
    std::string_view edition = common::kStandardEdition);

// The three labels for a type of U `u` (each "---" in the normal colour when there are no values).
void ShowRequirementValues(const std::optional<RequirementValues>& values, float u, char separator,
                           vbf::Label& urq, vbf::Label& urc, vbf::Label& uref);

// The requirement code's position in a page's code list: the last entry whose trimmed text occurs,
// without regard to case, in the trimmed code; -1 when none does (an empty code or entry never matches).
[[nodiscard]] int FindRequirementCodeIndex(const vbf::ComboBox& codes, std::string_view code);

}  // namespace pages
