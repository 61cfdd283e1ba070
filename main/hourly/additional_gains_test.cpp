/*
 * Writes both monthly columns into a real hourly file through the public writers and reads the
 * cells back. The first test prepares a file with its header and checks the values at the month
 * boundaries and the text below the hourly rows. The second starts with no file and compares a
 * task that may create it with one that may not.
 */
#include "main/hourly/additional_gains.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;

class AdditionalGainsTest : public HourlyTaskTest {
 protected:
  void SetUp() override { builder.write(); }
  ZoneRecord zone;
};

TEST_F(AdditionalGainsTest, MonthlyGainsAndHotWaterEnergyPerHourOfTheMonth) {
  createHeader();
  // The last argument is the month counted from 0, so 1 is February.
  zone.set_f32("PridavnyZisk", 100, 1);   // February
  zone.set_f32("PridavnyZisk", 250, 2);   // March
  zone.set_f32("PridavnyZisk", -40.5f, 3);
  zone.set_f32("tv_AtypPotreba", 744, 0);
  zone.set_f32("tv_AtypPotreba", 672, 1);
  zone.set_f32("tv_AtypPotreba", 100, 3);  // April: 720 hours
  zone.set_f32("PridavnyZisk", 11, 10);    // November
  zone.set_f32("PridavnyZisk", 12, 11);    // December
  // A result block of an earlier calculation below the hourly rows comes back unchanged.
  const std::string result_row = "Vysledky varianty 1;12,5;;x";
  {
    // Binary mode keeps the written line end as it is, and appending puts the row after everything
    // already in the file.
    std::ofstream out(hourly(), std::ios::app | std::ios::binary);
    out << result_row << "\r\n";
  }
  WriteExtraGainsColumn(task(), zone, 1);
  WriteHotWaterExtraEnergyColumn(task(), zone, 1);
  const auto t = table();
  struct Expect {
    int hour;
    const char* gains;
    const char* energy;
  };
  // The hours sit on both sides of month changes: January ends at 744, February at 744 + 672 =
  // 1416, and December starts at 8760 - 744 + 1 = 8017. Months left unset read "0", not an empty
  // cell.
  const Expect cells[] = {{1, "0", "1"},        {744, "0", "1"},           {745, "100", "1"},
                          {1416, "100", "1"},   {1417, "250", "0"},        {2160, "250", "0"},
                          {2161, "-40,5", "0,1388889"}, {8016, "11", "0"},
                          {8017, "12", "0"},    {8760, "12", "0"}};
  for (const Expect& e : cells) {
    EXPECT_EQ(at(t, e.hour, 12), e.gains) << e.hour;
    EXPECT_EQ(at(t, e.hour, 13), e.energy) << e.hour;
  }
  std::ifstream in(hourly(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading line feed in the search proves that the row still starts a line of its own.
  EXPECT_NE(text.find("\n" + result_row), std::string::npos);
}

TEST_F(AdditionalGainsTest, MissingFileStaysMissingWithoutMessageUnlessThePageCreatesIt) {
  WriteExtraGainsColumn(task(), zone, 1);
  WriteHotWaterExtraEnergyColumn(task(), zone, 1);
  EXPECT_FALSE(std::filesystem::exists(hourly()));

  HourlyZoneTask page = task();
  // Only this flag differs from the task used above, so it alone decides whether the file appears.
  page.create_missing_file = true;
  zone.set_f32("PridavnyZisk", 7, 11);
  WriteExtraGainsColumn(page, zone, 1);
  const auto t = table();
  EXPECT_EQ(at(t, 8760, 0), "8760");
  EXPECT_EQ(at(t, 8760, 12), "7");
  EXPECT_EQ(at(t, 8760, 13), "");  // the other quantity columns stay empty
}

}  // namespace
}  // namespace main_hourly
