// short_date.h: dates in the user's short date format (the LC_TIME of the environment, "%x"), the one
// formatter and reader of the dates the documents print.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace certificate {

// The date in the short format of the environment's LC_TIME; "D. M. YYYY" when the environment names
// no usable locale.
[[nodiscard]] std::string ShortDateText(const std::tm& date);
// The date of `when` (local time).
[[nodiscard]] std::string ShortDateText(std::time_t when);

// A date typed in the short format (or as "D. M. YYYY"); nullopt when the text is no valid date.
[[nodiscard]] std::optional<std::tm> ParseShortDate(const std::string& text);

// The same day and month `years` later; 29 February becomes 28 February in a common year.
[[nodiscard]] std::tm AddYears(std::tm date, int years);

}  // namespace certificate
