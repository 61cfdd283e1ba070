/*
 * Sums hourly solar output into twelve monthly totals over the systems stored in a file.
 * EstimateSolarMonths reads the records one by one, and AccumulateSolarMonths adds each system's
 * year to the same array.
 */
#include "main/ui/solar_month_estimate.h"

#include <cmath>
#include <fstream>

namespace pages {

void AccumulateSolarMonths(const std::vector<SolarClimateRow>& rows, const SolarHourModel& model,
                           std::array<float, 12>& monthly) {
  float month_sum = 0;  // Wh, single precision as the monthly values
  std::size_t month = 0;
  for (std::size_t row = 0; row < rows.size() && month < monthly.size(); ++row) {
    const SolarRunHour hour = model(rows[row]);
    if (hour.productive && std::isfinite(hour.output)) month_sum += static_cast<float>(hour.output);
    // Rows count from 0 and the month ends from 1, so a January of 744 hours closes at row 743.
    if (static_cast<int>(row) + 1 == kSolarMonthEnds[month]) {
      monthly[month] += month_sum / 1000;
      month_sum = 0;
      ++month;
    }
  }
  // A short year: the month it ends in keeps what its hours gave.
  if (month < monthly.size()) monthly[month] += month_sum / 1000;
}

std::array<float, 12> EstimateSolarMonths(const std::filesystem::path& system_file, const SolarSystemKind& kind,
                                          const std::vector<SolarClimateRow>& rows) {
  std::array<float, 12> monthly{};
  std::ifstream in(system_file, std::ios::binary);
  // A zero record length is refused because reading zero bytes keeps succeeding and the loop below
  // would not end.
  if (!in || kind.recordLength == 0) return monthly;
  std::vector<char> record(kind.recordLength);
  // A tail shorter than one record fails the read and is left out.
  while (in.read(record.data(), static_cast<std::streamsize>(record.size()))) {
    if (kind.isEmpty(record)) continue;
    AccumulateSolarMonths(rows, kind.model(record), monthly);
  }
  return monthly;
}

}  // namespace pages
