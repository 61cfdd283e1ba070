/*
 * Tests whether a chosen name already stands in the system, comparing trimmed, upper-cased names.
 */
#include "main/pages/zonedialogs/source_dialog.h"

#include <algorithm>

#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace zonedialogs {

bool IsDuplicateSource(const std::string& chosen, const std::array<std::string, 3>& systemNames,
                       const std::string& editedName) {
  const auto key = [](std::string_view s) { return platform::text::to_upper(platform::text::trim_blanks(s)); };
  const std::string name = key(chosen);
  // Comes first because the edited source's own name is normally among the three rows and would
  // otherwise count as a duplicate.
  if (name == key(editedName)) return false;
  return std::any_of(systemNames.begin(), systemNames.end(), [&](const std::string& s) { return key(s) == name; });
}

}  // namespace zonedialogs
