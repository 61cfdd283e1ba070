// short_date.cpp: the short date through the environment's time facet, never the global locale.
#include "main/certificate/short_date.h"

#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

namespace certificate {
namespace {

// The environment's time facet over the classic locale; nullopt when it names none we can use.
std::optional<std::locale> UserTimeLocale() {
  try {
    const std::locale user("");
    if (user.name() != "C" && user.name() != "POSIX") return std::locale(std::locale::classic(), user, std::locale::time);
  } catch (const std::runtime_error&) {  // a locale the system does not have
  }
  return std::nullopt;
}

bool Valid(const std::tm& t) {
  std::tm copy = t;
  copy.tm_isdst = -1;
  copy.tm_hour = 12;
  return std::mktime(&copy) != -1 && copy.tm_mday == t.tm_mday && copy.tm_mon == t.tm_mon;
}

}  // namespace

std::string ShortDateText(const std::tm& date) {
  if (const auto user = UserTimeLocale()) {
    std::ostringstream out;
    out.imbue(*user);
    out << std::put_time(&date, "%x");
    return out.str();
  }
  return std::to_string(date.tm_mday) + ". " + std::to_string(date.tm_mon + 1) + ". " + std::to_string(date.tm_year + 1900);
}

std::string ShortDateText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return ShortDateText(local);
}

std::optional<std::tm> ParseShortDate(const std::string& text) {
  std::tm date{};
  if (const auto user = UserTimeLocale()) {
    std::istringstream in(text);
    in.imbue(*user);
    in >> std::get_time(&date, "%x");
    if (!in.fail() && Valid(date)) return date;
  }
  int day = 0, month = 0, year = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), " %d . %d . %d %c", &day, &month, &year, &rest) != 3) return std::nullopt;
  date = std::tm{};
  date.tm_mday = day;
  date.tm_mon = month - 1;
  date.tm_year = year - 1900;
  if (!Valid(date)) return std::nullopt;
  return date;
}

std::tm AddYears(std::tm date, int years) {
  date.tm_year += years;
  if (date.tm_mon == 1 && date.tm_mday == 29 && !Valid(date)) date.tm_mday = 28;
  return date;
}

}  // namespace certificate
