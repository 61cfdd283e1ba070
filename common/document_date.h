// document_date.h: the dates the printed documents carry (certificate, envelope label), always written
// as "d.m.yyyy" without leading zeros, whatever locale the desktop or the process runs under: a Czech
// legal document must not change its date form with the machine that wrote it.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace common {

// "15.3.2026".
[[nodiscard]] std::string DocumentDateText(const std::tm& date);
// The date of `when` in local time.
[[nodiscard]] std::string DocumentDateText(std::time_t when);

// The short date of a task's own date field and of the desktop where the user's locale gives none:
// "05.03.2026", two-digit day and month.
[[nodiscard]] std::string ShortDateText(int day, int month, int year);
[[nodiscard]] std::string ShortDateText(const std::tm& date);

// A date typed as "d.m.yyyy" (blanks after the dots allowed, as in "15. 3. 2026"); nullopt when the
// text is no valid calendar date.
[[nodiscard]] std::optional<std::tm> ParseDocumentDate(const std::string& text);

// The same day and month `years` later; 29 February becomes 28 February in a common year.
[[nodiscard]] std::tm AddYears(std::tm date, int years);

}  // namespace common
