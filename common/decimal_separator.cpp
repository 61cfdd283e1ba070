// decimal_separator.cpp: the user's decimal separator from the POSIX locale variables.
#include "common/decimal_separator.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace common {
namespace {

bool StartsWithLanguage(std::string_view name, std::string_view language) {
  return name.size() >= 2 && name.substr(0, 2) == language && (name.size() == 2 || name[2] == '_' || name[2] == '.');
}

}  // namespace

char DecimalSeparatorOfLocale(std::string_view locale_name) {
  if (locale_name.empty() || locale_name == "C" || locale_name == "POSIX") return '.';
  const std::string name(locale_name);
  if (locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0))) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char separator = (radix && radix[0] == ',') ? ',' : '.';
    freelocale(loc);
    return separator;
  }
  return (StartsWithLanguage(locale_name, "cs") || StartsWithLanguage(locale_name, "sk")) ? ',' : '.';
}

char UserDecimalSeparator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return DecimalSeparatorOfLocale(value);
  }
  return '.';
}

}  // namespace common
