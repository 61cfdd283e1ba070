// document_date.cpp: fixed day.month.year dates, built from the numbers alone (no locale facet).
#include "common/document_date.h"

#include <cstdio>

namespace common {
namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month0, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month0 == 1 && LeapYear(year) ? 29 : kDays[month0];
}

bool Valid(int day, int month0, int year) {
  // The month is checked before DaysInMonth, which would otherwise index its table out of bounds.
  return year >= 1 && year <= 9999 && month0 >= 0 && month0 < 12 && day >= 1 && day <= DaysInMonth(month0, year);
}

}  // namespace

std::string DocumentDateText(const std::tm& date) {
  return std::to_string(date.tm_mday) + "." + std::to_string(date.tm_mon + 1) + "." + std::to_string(date.tm_year + 1900);
}

std::string DocumentDateText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return DocumentDateText(local);
}

std::string ShortDateText(int day, int month, int year) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
  return text;
}

std::string ShortDateText(const std::tm& date) { return ShortDateText(date.tm_mday, date.tm_mon + 1, date.tm_year + 1900); }

std::optional<std::tm> ParseDocumentDate(const std::string& text) {
  int day = 0, month = 0, year = 0;
  char rest = 0;
  // A count of exactly 3 means that nothing but blanks followed the year; "15.3.2026 x" also fills
  // rest, gives 4 and is refused.
  if (std::sscanf(text.c_str(), " %d . %d . %d %c", &day, &month, &year, &rest) != 3) return std::nullopt;
  if (!Valid(day, month - 1, year)) return std::nullopt;
  std::tm date{};
  date.tm_mday = day;
  date.tm_mon = month - 1;
  date.tm_year = year - 1900;
  // Noon keeps the calendar day if a later conversion with mktime moves the time by an hour for
  // summer time.
  date.tm_hour = 12;
  return date;
}

std::tm AddYears(std::tm date, int years) {
  date.tm_year += years;
  // The year has already moved, so the target year is tested: 29.2.2024 plus 10 gives 28.2.2034,
  // plus 4 stays 29.2.2028.
  if (date.tm_mon == 1 && date.tm_mday == 29 && !LeapYear(date.tm_year + 1900)) date.tm_mday = 28;
  return date;
}

}  // namespace common
