// pass_climate_year.cpp: the shared climate hours of the passes, keyed by the climate table's text.
#include "calc/hourly/pass_climate_year.h"

#include <bit>
#include <mutex>

namespace calc {
namespace {

constexpr int kFirstDay = -20;
constexpr int kLastDay = 365;
constexpr std::size_t kPassHours = static_cast<std::size_t>(kLastDay - kFirstDay + 1) * 24;

void AppendBits(std::string& key, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  key.append(reinterpret_cast<const char*>(&bits), sizeof bits);
}

// The site's bits, then every data row of the climate table and its line end; false when a row is not
// held as text.
bool ClimateKey(const RunContext& rc, const HourlyFiles& files, std::string& key) {
  AppendBits(key, rc.task.SiteLatitude);
  AppendBits(key, rc.task.SiteLongitude);
  AppendBits(key, rc.task.SiteTimeZone);
  const platform::csv::CsvTable& table = files.ClimateCsv;
  for (int row = 0; row < table.row_count(); ++row) {
    std::string_view text;
    if (!table.text_of_row(row, text)) return false;
    key.append(text);
    key.push_back('\n');
  }
  return true;
}

}  // namespace

std::size_t PassClimateYear::SlotOf(int day, int hour) {
  if (day < kFirstDay || day > kLastDay || hour < 1 || hour > 24) return kPassHours;
  return static_cast<std::size_t>((day - kFirstDay) * 24 + (hour - 1));
}

std::shared_ptr<PassClimateYear> PassClimateYear::Of(const RunContext& rc, const HourlyFiles& files) {
  std::string key;
  if (!ClimateKey(rc, files, key)) return nullptr;
  // The passes of one run and of the run beside it ask for the same year; another climate or site
  // replaces it (a year still read by a pass stays alive with that pass).
  static std::mutex guard;
  static std::shared_ptr<PassClimateYear> latest;
  const std::lock_guard lock(guard);
  if (!latest || latest->key_ != key) latest = std::make_shared<PassClimateYear>(std::move(key), kPassHours);
  return latest;
}

}  // namespace calc
