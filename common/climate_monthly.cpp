#include "common/climate_monthly.h"

#include <string>

#include "common/hourly_climate.h"
#include "common/number_mask.h"

namespace common {
namespace {

// The value as its box on the task page shows it and the record then reads it back: a mean of 0.145
// (in single precision a little below it) is shown and kept as 0.15.
float Kept(double value, int decimals) {
  const std::string mask = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  return ValueThroughMask(static_cast<float>(value), mask);
}

std::optional<std::array<float, 12>> ReadRow(const std::filesystem::path& file, const MonthlyClimateQuantity& q) {
  std::array<float, 8760> hours{};
  if (ReadHourlyClimateColumn(file, q.column, hours) != 8760) return std::nullopt;
  const std::array<double, 12> monthly = MonthlyClimateValues(hours, q.divisor);
  std::array<float, 12> row{};
  for (std::size_t m = 0; m < 12; ++m) row[m] = Kept(monthly[m], q.decimals);
  return row;
}

}  // namespace

std::array<double, 12> MonthlyClimateValues(std::span<const float, 8760> values, double divisor) {
  std::array<float, 12> totals{};
  std::size_t month = 0;
  int month_end = kClimateMonthHours[0];
  for (int h = 1; h <= 8760; ++h) {
    if (h > month_end) month_end += kClimateMonthHours[++month];
    totals[month] += values[static_cast<std::size_t>(h - 1)];
  }
  std::array<double, 12> monthly{};
  for (std::size_t m = 0; m < 12; ++m)
    monthly[m] = divisor > 0 ? totals[m] / divisor : totals[m] / kClimateMonthHours[m];  // a mean in single precision
  return monthly;
}

std::optional<MonthlyClimate> ReadMonthlyClimate(const std::filesystem::path& climate_file) {
  const auto te = ReadRow(climate_file, kMonthlyTemperature);
  const auto sol = te ? ReadRow(climate_file, kMonthlyGlobalRadiation) : std::nullopt;
  const auto rh = sol ? ReadRow(climate_file, kMonthlyRelativeHumidity) : std::nullopt;
  if (!rh) return std::nullopt;
  return MonthlyClimate{*te, *sol, *rh};
}

}  // namespace common
