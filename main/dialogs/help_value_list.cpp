/*
 * Reads the numbered lines in one pass through the caller's function and carries the latest
 * section caption forward, so that each entry gets its own copy of it.
 */
#include "main/dialogs/help_value_list.h"

#include <string_view>

#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

constexpr std::string_view kSectionMarker = "---#@#---";

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

std::vector<HelpValueEntry> ReadHelpValueList(const std::function<std::string(int)>& line) {
  std::vector<HelpValueEntry> entries;
  std::string section;
  for (int n = 1; n <= kHelpValueLines; ++n) {
    const std::string text = line(n);
    if (text.empty() || text == "*") break;
    // The marker is looked for before the split at a blank; otherwise a section line with blanks
    // in it would become an entry.
    if (const auto marker = text.find(kSectionMarker); marker != std::string::npos) {
      section = trimmed(std::string_view(text).substr(marker + kSectionMarker.size()));
      continue;
    }
    // Only the first blank separates: "0.85 brick wall" gives the value "0.85" and the description
    // "brick wall".
    const auto blank = text.find(' ');
    if (blank == std::string::npos) break;
    entries.push_back({text.substr(0, blank), trimmed(std::string_view(text).substr(blank + 1)), section});
  }
  return entries;
}

}  // namespace dialogs
