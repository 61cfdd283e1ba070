// Tests of the EPW to climate data conversion on a few EPW lines and a synthetic year.
#include <gtest/gtest.h>

#include <string>

#include "common/hourly_climate.h"
#include "platform/csv/csv_table.h"
#include "tools/epw_climate.h"

namespace {

// Two lines of the Ostrava-Mošnov file (1 January, hours ending 1:00 and 2:00), copied unchanged.
constexpr std::string_view kLine1 =
    "1977,1,1,1,0,?9?9?9?9E0?9?9?9*9*9?9?9?9?9?9?9?9?9*9*9?9*9,-6.70,-9.00,82,98941,0,0,254,0,0,0,0,0,0,0,"
    "192,4.00,8,8,6000.0,567,9,999999999,4,0.0850,7,88,0.470,0.0,0.0";
// A daytime line of the Denver file (hour ending 12:00 on 1 January) with both irradiances.
constexpr std::string_view kDaytime =
    "1995,1,1,12,0,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9*9?9?9?9*9*9?9*9*9,1.0,-12.0,38,83800,585,1415,240,449,"
    "760,82,46100,75400,8800,2000,210,4.1,2,2,777.7,20306,9,999999999,30,0.0440,0,88,0.220,999.0,99.0";

TEST(EpwClimate, ParsesTheFieldsUsed) {
  const auto h = tools::ParseEpwLine(kLine1);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->month, 1);
  EXPECT_EQ(h->hour, 1);
  EXPECT_DOUBLE_EQ(h->temperature, -6.7);
  EXPECT_DOUBLE_EQ(h->dew_point, -9.0);
  EXPECT_DOUBLE_EQ(h->relative_humidity, 82);
  EXPECT_DOUBLE_EQ(h->pressure_pa, 98941);
  EXPECT_DOUBLE_EQ(h->wind_direction, 192);
  EXPECT_DOUBLE_EQ(h->wind_speed, 4.0);
  EXPECT_FALSE(tools::ParseEpwLine("1977,1,1"));
  EXPECT_FALSE(tools::ParseEpwLine("LOCATION,Mosnov,VK,CZE,SRC-TMYx,117820,49.69600,18.11100,1.0,257.3,x,x,x,x,x,x,x,x,x,x,x,x"));
}

TEST(EpwClimate, ClimateLineColumns) {
  const auto h = tools::ParseEpwLine(kDaytime);
  ASSERT_TRUE(h);
  // Row 12 is the instant 12:00 on 1 January; beam on the horizontal = 449 - 82.
  EXPECT_EQ(tools::ClimateLine(12, *h), "1;1;12;1.0;38;2.49;-12.0;0.00197;449;82;367;4.1;210;838.0;");
  // Vapour pressure: 38 % of 656.6 Pa at 1 °C (EN ISO 13788 over water), about 249 Pa.
  EXPECT_NEAR(tools::VapourPressure(1.0, 38), 249.5, 0.5);
  EXPECT_NEAR(tools::VapourPressure(-10.0, 100), 260.0, 1.0);  // over ice
  EXPECT_EQ(tools::ClimateLine(8759, *h).substr(0, 9), "31;12;23;");
  EXPECT_EQ(tools::ClimateLine(1416, *h).substr(0, 6), "1;3;0;");
}

// A synthetic EPW year whose temperature is the number of the hour it ends (1..8,760), optionally
// with 29 February, whose lines hold -99.
std::string SyntheticEpw(bool leap) {
  std::string text;
  for (int i = 0; i < 8; ++i) text += "HEADER " + std::to_string(i) + "\n";
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int hour_number = 0;
  for (int m = 1; m <= 12; ++m) {
    const int month_days = days[m - 1] + (leap && m == 2 ? 1 : 0);
    for (int d = 1; d <= month_days; ++d) {
      for (int h = 1; h <= 24; ++h) {
        const bool leap_day = m == 2 && d == 29;
        const std::string t = leap_day ? "-99" : std::to_string(++hour_number);
        text += "2001," + std::to_string(m) + "," + std::to_string(d) + "," + std::to_string(h) + ",0,src," + t +
                ",0,50,100000,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
      }
    }
  }
  return text;
}

TEST(EpwClimate, YearRowsAndLeapDay) {
  for (bool leap : {false, true}) {
    const auto result = tools::ConvertEpwToClimate(SyntheticEpw(leap));
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << std::get<tools::ConversionError>(result).message;
    platform::csv::CsvTable table;
    table.set_has_column_names(true);
    table.load_text(std::get<std::string>(result));
    ASSERT_EQ(table.row_count(), 8760);
    EXPECT_EQ(table.column_name(13), "tlak_vzduchu");
    EXPECT_EQ(table.cell(0, 3), "8760.0");  // the year's last hour closes the file's first row
    EXPECT_EQ(table.cell(0, 2), "0");
    EXPECT_EQ(table.cell(1, 3), "1.0");
    EXPECT_EQ(table.cell(1417, 3), "1417.0");  // 1 March 0:00 to 1:00, 29 February left out
    // What the system's reader makes of it: hour h has the temperature h.
    std::array<float, 8760> values{};
    common::ClimateColumnFromTable(table, common::kClimateTemperature, values);
    for (int h = 1; h <= 8760; ++h) ASSERT_EQ(values[h - 1], static_cast<float>(h));
  }
}

TEST(EpwClimate, RefusesFilesThatAreNotAYear) {
  std::string text = SyntheticEpw(false);
  text.resize(text.size() / 2);
  text.resize(text.rfind('\n') + 1);
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(tools::ConvertEpwToClimate(text)));
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(
      tools::ConvertEpwToClimate(SyntheticEpw(false) + "garbage line\n")));
}

}  // namespace
