// short_date.h: a date in the user's short date format (the LC_TIME of the environment, "%x"), the one
// formatter of the dates the documents print when the task record has none.
#pragma once

#include <ctime>
#include <string>

namespace certificate {

// The date of `when` (local time) in the short format of the environment's LC_TIME; "D. M. YYYY" when
// the environment names no usable locale.
[[nodiscard]] std::string ShortDateText(std::time_t when);

}  // namespace certificate
