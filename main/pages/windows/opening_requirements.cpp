/*
 * Splits the string-table entries into two parallel lists, code and description, and turns a code
 * into its U-values by table lookup, then window-type adjustment, then temperature correction.
 */
#include "main/pages/windows/opening_requirements.h"

#include <string>

#include "common/requirement_types.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::windows {

void FillOpeningRequirementLists(vbf::ComboBox& codes, vbf::ComboBox& descriptions) {
  descriptions.clear();
  codes.clear();
  for (int id = common::kOpeningCodeTexts2011.first; id <= common::kOpeningCodeTexts2011.last; ++id) {
    const std::string entry = common::str(id);
    // The first blank ends the code: "X1 roof window" gives "X1" and "roof window". Without a
    // blank the whole entry is the code and an empty description is still added, keeping both
    // lists' rows aligned.
    const auto blank = entry.find(' ');
    codes.addItem(entry.substr(0, blank));
    descriptions.addItem(blank == std::string::npos ? std::string() : entry.substr(blank + 1));
  }
}

OpeningRequirement RequirementOfCode(std::string_view task_base, std::string_view code, std::string_view window_type,
                                     float theta) {
  const std::string trimmed(platform::text::trim_blanks(code));
  // These two codes return before any lookup, so their three values stay 0.
  if (trimmed == "CoolCham11" || trimmed == "IndivInput") return {true};
  common::RequiredU values;
  (void)common::GetRequiredU2011(trimmed, 0, values);
  (void)common::ApplyWindowTypeRequirement(std::string(task_base), platform::text::trim_blanks(window_type), values);
  // Only un and urec are passed for correction; un20 keeps its value from before the temperature
  // step.
  common::CorrectRequiredU2011(theta, values.un, values.urec);
  return {false, values.un20, values.un, values.urec};
}

}  // namespace pages::windows
