// text_helpers.h: small text and data helpers of the main program. Typed names and free texts end up
// in fixed records, RTF protocols, XML and comma-separated lists, so the characters that would break
// those forms are stripped (with a notice). Beside them: a case-blind search, the last three
// characters of a text, the task's design outdoor temperature and the search for an unheated space of
// the same name in the other zones.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace taskstore {

// Removes "&", "<", ">", "\", "}", "{" and ","; with `notify` and something removed, beeps and shows
// text 835 titled text 167. Returns the cleaned text, which is also left in `text`.
std::string RemoveReservedChars(vbf::Host& host, std::string& text, bool notify);
// The same for the markup characters "&", "<", ">" and "\" only (the same notice).
std::string RemoveMarkupChars(vbf::Host& host, std::string& text, bool notify);
// The text without any character whose code is below 32.
std::string StripControlChars(std::string_view text);
// 1-based character position of `sought` in `text`, both trimmed and compared ignoring case; 0 when
// either is empty after trimming or when it is not found.
int FindTextNoCase(std::string_view text, std::string_view sought);
// The last three characters (the whole text when shorter).
std::string RightThreeChars(std::string_view text);

// The design outdoor temperature of record 1 of base + "DT1"; -15 when it cannot be read.
float GetDesignOutdoorTemperature(vbf::Host& host, const std::string& task_base);

// Counts the unheated spaces named `name` (trimmed, ignoring case) that use the detailed method in the
// Z files of zones 1 to zone_count of the task, leaving out the caller's own file. Each match appends
// ", " and its zone number to `zone_list`.
int FindUnheatedSpaceInOtherZones(vbf::Host& host, const std::string& task_base, int zone_count,
                                  const std::string& own_path, const std::string& name, std::string& zone_list);

}  // namespace taskstore
