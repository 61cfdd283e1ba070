// The monthly climate values a task record keeps: means and divided totals of the hourly series,
// rounded to each quantity's decimals as the task page shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/climate_monthly.h"
#include "testsupport/temp_dir.h"

namespace {

// A year of constant hours: temperature 0.125 °C, relative humidity 50.25 %, global radiation 500 W/m²
// (columns 3, 4 and 8).
void WriteConstantYear(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << common::kClimateHeaderLine << "\r\n";
  for (int r = 0; r < 8760; ++r) out << "1;1;0;0.125;50.25;0;0;0;500;0;0;0;0;0;\r\n";
}

TEST(MonthlyClimate, MeansAndTotalsRoundedHalfAwayFromZeroToTheirDecimals) {
  testsupport::TempDir dir;
  WriteConstantYear(dir.path() / "year.csv");
  const auto monthly = common::ReadMonthlyClimate(dir.path() / "year.csv");
  ASSERT_TRUE(monthly.has_value());
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_FLOAT_EQ(monthly->temperature[m], 0.13f) << m;        // 0.125 to 2 decimals
    EXPECT_FLOAT_EQ(monthly->relative_humidity[m], 50.3f) << m;  // 50.25 to 1 decimal
    // The month's hours of 500 W/m² in kWh/m², whole.
    EXPECT_FLOAT_EQ(monthly->global_radiation[m], 0.5f * static_cast<float>(common::kClimateMonthHours[m])) << m;
  }
  EXPECT_FALSE(common::ReadMonthlyClimate(dir.path() / "missing.csv").has_value());
}

// Hour 1 (data row 1) makes January; every other hour is 0. A mean that single
// precision holds a little below a halfway digit (0.145 is 0.1449999958) is kept as the page shows it.
TEST(MonthlyClimate, AHalfwayMeanIsKeptAsTheTaskPageShowsIt) {
  const struct {
    const char* temperature;
    const char* humidity;
    const char* radiation;
    float kept_temperature, kept_humidity, kept_radiation;
  } cases[] = {
      {"107.88", "37237.2", "2499.9998", 0.15f, 50.1f, 3.0f},  // means 0.145 and 50.05, total 2.4999998 kWh
      {"-107.88", "0", "1000", -0.15f, 0.0f, 1.0f},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    {
      std::ofstream out(dir.path() / "year.csv", std::ios::binary);
      out << common::kClimateHeaderLine << "\r\n";
      for (int r = 0; r < 8760; ++r) {
        if (r == 1) out << "1;1;1;" << c.temperature << ";" << c.humidity << ";0;0;0;" << c.radiation << ";0;0;0;0;0;\r\n";
        else out << "1;1;0;0;0;0;0;0;0;0;0;0;0;0;\r\n";
      }
    }
    const auto monthly = common::ReadMonthlyClimate(dir.path() / "year.csv");
    ASSERT_TRUE(monthly.has_value());
    EXPECT_EQ(monthly->temperature[0], c.kept_temperature) << c.temperature;
    EXPECT_EQ(monthly->relative_humidity[0], c.kept_humidity) << c.humidity;
    EXPECT_EQ(monthly->global_radiation[0], c.kept_radiation) << c.radiation;
    EXPECT_EQ(monthly->temperature[1], 0.0f);
  }
}

}  // namespace
