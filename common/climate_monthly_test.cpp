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

}  // namespace
