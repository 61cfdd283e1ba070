// short_date.cpp: the short date through the environment's time facet, never the global locale.
#include "main/certificate/short_date.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace certificate {

std::string ShortDateText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  try {
    const std::locale user("");
    if (user.name() != "C" && user.name() != "POSIX") {
      std::ostringstream out;
      out.imbue(std::locale(std::locale::classic(), user, std::locale::time));
      out << std::put_time(&local, "%x");
      return out.str();
    }
  } catch (const std::runtime_error&) {  // a locale the system does not have
  }
  return std::to_string(local.tm_mday) + ". " + std::to_string(local.tm_mon + 1) + ". " + std::to_string(local.tm_year + 1900);
}

}  // namespace certificate
