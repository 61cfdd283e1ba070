// decimal_separator.h: the user's decimal separator, which the protocols, the results file and the
// stored print settings write numbers with. On this system "the user's locale" for numbers is the
// POSIX one: the first non-empty of LC_ALL, LC_NUMERIC and LANG names it, and its radix character
// (from the system's locale data) is the separator. When the named locale is not installed, a Czech or
// Slovak locale name ("cs...", "sk...") gives "," and any other name ".". No name at all, "C" and
// "POSIX" give ".". Tests and callers that need a fixed form pass the separator explicitly instead.
#pragma once

#include <string_view>

namespace common {

// The separator of a locale name such as "cs_CZ.UTF-8".
[[nodiscard]] char DecimalSeparatorOfLocale(std::string_view locale_name);
// The separator of the user's locale, read from the environment at the call.
[[nodiscard]] char UserDecimalSeparator();

}  // namespace common
