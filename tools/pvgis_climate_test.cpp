// Tests of the typical-year table to climate data conversion.
#include <gtest/gtest.h>

#include <string>

#include "tools/pvgis_climate.h"

namespace {

constexpr std::string_view kHeader =
    "time,temperature_C,ghi_W_m2,dni_W_m2,dhi_W_m2,wind_speed_m_s,relative_humidity_percent\n";

TEST(PvgisClimate, DewPointInvertsTheVapourPressure) {
  struct Case {
    double temperature, humidity;
  };
  for (const Case c : {Case{20, 50}, Case{-10, 80}, Case{0.5, 95}, Case{-0.5, 100}, Case{30, 15}}) {
    const double dew = tools::DewPoint(c.temperature, c.humidity);
    EXPECT_LE(dew, c.temperature + 1e-9);
    EXPECT_NEAR(tools::VapourPressure(dew, 100), tools::VapourPressure(c.temperature, c.humidity), 0.01)
        << c.temperature << " " << c.humidity;
  }
  EXPECT_NEAR(tools::StandardPressure(0), 101325, 0.01);
  EXPECT_NEAR(tools::StandardPressure(112), 99990, 5);
}

TEST(PvgisClimate, AYearOfHoursBecomesTheClimateFile) {
  std::string table(kHeader);
  for (int i = 0; i < 8760; ++i)
    table += "2020-01-01 00:00:00," + std::to_string(i == 8759 ? -1.5 : 2.0) + ",300.0,-0.0,100.0,3.5,80.0\r\n";
  const auto result = tools::ConvertPvgisToClimate(table, 112);
  const auto* text = std::get_if<std::string>(&result);
  ASSERT_TRUE(text);
  // The year's first hour ends at 1:00 (row 1); the last one, ending at midnight, closes the year in row 0.
  const std::size_t row0 = text->find("\r\n") + 2;
  EXPECT_EQ(text->substr(row0, text->find("\r\n", row0) - row0), "1;1;0;-1.5;80;4.31;-4.2;0.00344;300;100;200;3.5;0;999.9;");
  const std::size_t row1 = text->find("\r\n", row0) + 2;
  EXPECT_TRUE(text->substr(row1).starts_with("1;1;1;2.0;80;"));

  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(tools::ConvertPvgisToClimate(table.substr(1), 112)));
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(
      tools::ConvertPvgisToClimate(std::string(kHeader) + "2020-01-01 00:00:00,1,2,3\n", 112)));
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(
      tools::ConvertPvgisToClimate(std::string(kHeader) + "2020-01-01 00:00:00,1,2,3,4,5,6\n", 112)));
}

}  // namespace
