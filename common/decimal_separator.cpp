// decimal_separator.cpp: the user's decimal separator from the POSIX locale variables.
#include "common/decimal_separator.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <mutex>
#include <string>

namespace common {
namespace {

bool StartsWithLanguage(std::string_view name, std::string_view language) {
  return name.size() >= 2 && name.substr(0, 2) == language && (name.size() == 2 || name[2] == '_' || name[2] == '.');
}

// The radix character from the system's locale data; each call opens that data.
char SeparatorFromLocaleData(std::string_view locale_name) {
  const std::string name(locale_name);
  if (locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0))) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char separator = (radix && radix[0] == ',') ? ',' : '.';
    freelocale(loc);
    return separator;
  }
  return (StartsWithLanguage(locale_name, "cs") || StartsWithLanguage(locale_name, "sk")) ? ',' : '.';
}

}  // namespace

char DecimalSeparatorOfLocale(std::string_view locale_name) {
  if (locale_name.empty() || locale_name == "C" || locale_name == "POSIX") return '.';
  // A locale's data does not change while a program runs, and the separator is asked for by every
  // protocol section: each name is looked up once.
  static std::mutex mutex;
  static std::map<std::string, char, std::less<>> known;
  const std::lock_guard lock(mutex);
  if (const auto it = known.find(locale_name); it != known.end()) return it->second;
  const char separator = SeparatorFromLocaleData(locale_name);
  known.emplace(std::string(locale_name), separator);
  return separator;
}

char UserDecimalSeparator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return DecimalSeparatorOfLocale(value);
  }
  return '.';
}

}  // namespace common
