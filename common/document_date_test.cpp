// document_date_test.cpp: the documents' date form does not follow the environment's locale.
#include "common/document_date.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

namespace common {
namespace {

std::tm Date(int day, int month, int year) {
  std::tm t{};
  t.tm_mday = day;
  t.tm_mon = month - 1;
  t.tm_year = year - 1900;
  return t;
}

// Runs `check` with the whole process (C library, C++ global locale, environment) under `name`;
// a locale the machine lacks is skipped rather than pretended.
template <typename Check>
void UnderLocale(const char* name, Check check) {
  const std::string before_c = std::setlocale(LC_ALL, nullptr);
  const std::locale before_cpp;
  if (std::setlocale(LC_ALL, name) == nullptr) {
    ADD_FAILURE() << "locale " << name << " is not installed";
    return;
  }
  setenv("LC_ALL", name, 1);
  std::locale::global(std::locale(name));
  check();
  std::locale::global(before_cpp);
  std::setlocale(LC_ALL, before_c.c_str());
  unsetenv("LC_ALL");
}

TEST(DocumentDate, DayMonthYearUnderEveryLocale) {
  for (const char* name : {"C", "en_US.UTF-8", "cs_CZ.UTF-8"}) {
    SCOPED_TRACE(name);
    UnderLocale(name, [] {
      EXPECT_EQ(DocumentDateText(Date(15, 3, 2026)), "15.3.2026");
      EXPECT_EQ(DocumentDateText(Date(1, 12, 1999)), "1.12.1999");
      const auto typed = ParseDocumentDate("29. 2. 2024");
      ASSERT_TRUE(typed.has_value());
      EXPECT_EQ(DocumentDateText(*typed), "29.2.2024");
      EXPECT_EQ(ShortDateText(Date(5, 3, 2026)), "05.03.2026");  // a task's own date field
    });
  }
}

TEST(DocumentDate, RejectsWhatIsNoCalendarDate) {
  for (const char* text : {"", "není datum", "3/15/2026", "31.4.2026", "29.2.2023", "15.13.2026", "15.3.2026 x", "0.1.2026"})
    EXPECT_FALSE(ParseDocumentDate(text).has_value()) << text;
}

TEST(DocumentDate, TenYearsOnKeepsTheDayOrTakesTheLastOfFebruary) {
  EXPECT_EQ(DocumentDateText(AddYears(Date(15, 3, 2026), 10)), "15.3.2036");
  EXPECT_EQ(DocumentDateText(AddYears(Date(29, 2, 2024), 10)), "28.2.2034");
  EXPECT_EQ(DocumentDateText(AddYears(Date(29, 2, 2024), 4)), "29.2.2028");
}

}  // namespace
}  // namespace common
