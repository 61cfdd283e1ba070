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
  const auto result = tools::ConvertPvgisToClimate(table, 112, 0);
  const auto* text = std::get_if<std::string>(&result);
  ASSERT_TRUE(text);
  // The year's first hour ends at 1:00 (row 1); the last one, ending at midnight, closes the year in row 0.
  const std::size_t row0 = text->find("\r\n") + 2;
  EXPECT_EQ(text->substr(row0, text->find("\r\n", row0) - row0), "1;1;0;-1.5;80;4.31;-4.2;0.00344;300;100;200;3.5;0;999.9;");
  const std::size_t row1 = text->find("\r\n", row0) + 2;
  EXPECT_TRUE(text->substr(row1).starts_with("1;1;1;2.0;80;"));

  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(tools::ConvertPvgisToClimate(table.substr(1), 112, 0)));
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(
      tools::ConvertPvgisToClimate(std::string(kHeader) + "2020-01-01 00:00:00,1,2,3\n", 112, 0)));
  EXPECT_TRUE(std::holds_alternative<tools::ConversionError>(
      tools::ConvertPvgisToClimate(std::string(kHeader) + "2020-01-01 00:00:00,1,2,3,4,5,6\n", 112, 0)));
}

// The table's stamps are UTC, the climate file's rows the site's standard time: with the global
// radiation numbering the lines, each line must land in the row of its local hour's end.
TEST(PvgisClimate, UtcHoursMoveToTheSitesStandardTime) {
  std::string table(kHeader);
  for (int i = 0; i < 8760; ++i) table += "2020-01-01 00:00:00,2.0," + std::to_string(i) + ".0,-0.0,0.0,3.5,80.0\n";
  const auto globalOfRow = [](const std::string& text, int row) {
    std::size_t at = text.find("\r\n") + 2;
    for (int r = 0; r < row; ++r) at = text.find("\r\n", at) + 2;
    const std::string line = text.substr(at, text.find("\r\n", at) - at);
    std::size_t field = 0;
    for (int f = 0; f < 8; ++f) field = line.find(';', field) + 1;
    return std::stoi(line.substr(field, line.find(';', field) - field));
  };
  struct Case {
    int zone, line, row;
  };
  // 11:00-12:00 UTC is 12:00-13:00 in Central Europe; the year's last UTC hours open the local year.
  for (const Case c : {Case{0, 0, 1}, Case{0, 8759, 0}, Case{1, 11, 13}, Case{1, 8758, 0}, Case{1, 8759, 1},
                       Case{1, 0, 2}, Case{-7, 7, 1}, Case{-7, 6, 0}}) {
    const auto result = tools::ConvertPvgisToClimate(table, 112, c.zone);
    const auto* text = std::get_if<std::string>(&result);
    ASSERT_TRUE(text);
    EXPECT_EQ(globalOfRow(*text, c.row), c.line) << "zone " << c.zone << " row " << c.row;
  }
}

}  // namespace
