// pvgis_climate.cpp: typical-year table lines to climate data lines.
#include "tools/pvgis_climate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace tools {
namespace {

constexpr std::string_view kHeader =
    "time,temperature_C,ghi_W_m2,dni_W_m2,dhi_W_m2,wind_speed_m_s,relative_humidity_percent";

std::optional<double> TableNumber(std::string_view field) {
  double value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// The hour of one table line; nullopt unless it has seven fields with numbers after the time stamp.
std::optional<EpwHour> ParseLine(std::string_view line, double pressure_pa) {
  std::vector<std::string_view> f;
  for (std::size_t start = 0;;) {
    const auto comma = line.find(',', start);
    f.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (f.size() != 7) return std::nullopt;
  double v[6];
  for (std::size_t i = 0; i < 6; ++i) {
    const auto n = TableNumber(f[i + 1]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  EpwHour h;
  h.temperature = v[0];
  h.global = v[1];
  h.diffuse = v[3];
  h.wind_speed = v[4];
  h.relative_humidity = v[5];
  h.dew_point = DewPoint(h.temperature, h.relative_humidity);
  h.pressure_pa = pressure_pa;
  return h;
}

}  // namespace

double DewPoint(double temperature, double relative_humidity) {
  const double vapour = VapourPressure(temperature, relative_humidity);
  if (vapour <= 0) return temperature;
  const double x = std::log(vapour / 610.5);
  // Over water when the saturation pressure at 0 °C is reached, else over ice (as VapourPressure).
  return vapour >= 610.5 ? 237.3 * x / (17.269 - x) : 265.5 * x / (21.875 - x);
}

double StandardPressure(double altitude_m) { return 101325.0 * std::pow(1.0 - 2.25577e-5 * altitude_m, 5.25588); }

std::variant<std::string, ConversionError> ConvertPvgisToClimate(std::string_view csv_text, double altitude_m,
                                                                 int time_zone_h) {
  const double pressure = StandardPressure(altitude_m);
  std::vector<EpwHour> hours;
  std::size_t number = 0;
  for (std::size_t start = 0; start < csv_text.size();) {
    auto end = csv_text.find('\n', start);
    if (end == std::string_view::npos) end = csv_text.size();
    std::string_view line = csv_text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (++number == 1) {
      if (line != kHeader) return ConversionError{"line 1 is not the table's header"};
      continue;
    }
    if (line.empty()) continue;
    const auto hour = ParseLine(line, pressure);
    if (!hour) return ConversionError{"line " + std::to_string(number) + " is not a data line"};
    hours.push_back(*hour);
  }
  // Each line holds the UTC hour starting at its stamp; in local standard time it ends time_zone_h + 1
  // hours after the stamp, so the year turns by the zone before the hours go in as hours ending an hour
  // after their place (the typical year wraps round at its end).
  if (hours.size() == 8760) {
    const auto shift = static_cast<std::ptrdiff_t>(((time_zone_h % 8760) + 8760) % 8760);
    std::rotate(hours.begin(), hours.end() - shift, hours.end());
  }
  return ClimateFileFromHours(hours);
}

}  // namespace tools
