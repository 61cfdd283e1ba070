// epw_climate.cpp: EPW weather lines to climate data lines.
#include "tools/epw_climate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/hourly_climate.h"
#include "platform/text/decimal_text.h"

namespace tools {
namespace {

// Turns the text of an EPW file into the text of a climate file, working in memory and sharing
// only constants. ConvertEpwToClimate cuts the text into lines, parses those after the header into
// hours and hands the list to ClimateFileFromHours, which gives each hour its row and has
// ClimateLine format it. A bad field surfaces as nullopt from the parser and becomes a
// ConversionError, so no partial file is returned. Lines and fields are views into the caller's
// text, which must outlive the parsing.
constexpr int kHeaderLines = 8;
constexpr int kHoursPerYear = 8760;
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Quotes have no special meaning, and empty fields are kept so that positions stay fixed: "a,,b"
// gives three fields, an empty line one.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::optional<double> Number(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\r')) field.remove_suffix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The end check refuses a number followed by other characters, such as "12x".
  if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

// Day of month and month of the instant `row` hours after 0:00 on 1 January.
std::pair<int, int> DayAndMonthOfRow(int row) {
  // Row 1416 is day 59; less 31 and 28 that leaves 0 in month index 2, so 1 March. Rows must stay
  // below 8760, or the loop runs past December.
  int day_of_year = row / 24;  // 0-based
  int month = 0;
  while (day_of_year >= kMonthDays[static_cast<std::size_t>(month)]) {
    day_of_year -= kMonthDays[static_cast<std::size_t>(month)];
    ++month;
  }
  return {day_of_year + 1, month + 1};
}

std::string Fixed(double value, int decimals) {
  std::string text = platform::text::fixed_decimal(value, decimals);
  // The sign goes only when no digit but zero follows: "-0.00" becomes "0.00", "-0.05" stays.
  if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.0"
  return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are kept, so an index plus one is the line number in the file.
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::optional<EpwHour> ParseEpwLine(std::string_view line) {
  const auto f = SplitFields(line);
  if (f.size() < 22) return std::nullopt;
  // The order must match the members of EpwHour, which is filled by position below.
  constexpr std::array<std::size_t, 11> kUsed = {1, 2, 3, 6, 7, 8, 9, 13, 15, 20, 21};
  std::array<double, 11> v{};
  for (std::size_t i = 0; i < kUsed.size(); ++i) {
    const auto n = Number(f[kUsed[i]]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  return EpwHour{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), v[3], v[4], v[5], v[6],
                 v[7], v[8], v[9], v[10]};
}

double VapourPressure(double temperature, double relative_humidity) {
  // Saturation pressure over water (0 °C and above) and over ice (below), as EN ISO 13788 gives it.
  const double saturation = temperature >= 0 ? 610.5 * std::exp(17.269 * temperature / (237.3 + temperature))
                                             : 610.5 * std::exp(21.875 * temperature / (265.5 + temperature));
  return relative_humidity / 100.0 * saturation;
}

std::string ClimateLine(int row, const EpwHour& h) {
  const auto [day, month] = DayAndMonthOfRow(row);
  const double vapour = VapourPressure(h.temperature, h.relative_humidity);
  // Ideal gas law with the temperature in kelvin: 249.4 Pa at 1 °C gives about 0.00197.
  const double vapour_density = vapour / (461.5 * (h.temperature + 273.15));  // [kg/m3]
  const double beam_horizontal = std::max(0.0, h.global - h.diffuse);
  // Date and hour come from the row, not from the month, day and hour in `h`.
  std::string line = std::to_string(day) + ";" + std::to_string(month) + ";" + std::to_string(row % 24) + ";";
  for (const std::string& cell :
       {Fixed(h.temperature, 1), Fixed(h.relative_humidity, 0), Fixed(vapour / 100.0, 2), Fixed(h.dew_point, 1),
        Fixed(vapour_density, 5), Fixed(h.global, 0), Fixed(h.diffuse, 0), Fixed(beam_horizontal, 0),
        Fixed(h.wind_speed, 1), Fixed(h.wind_direction, 0), Fixed(h.pressure_pa / 100.0, 1)}) {
    line += cell + ";";
  }
  return line;
}

std::variant<std::string, ConversionError> ConvertEpwToClimate(std::string_view epw_text) {
  const auto lines = Lines(epw_text);
  std::vector<EpwHour> hours;
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const auto hour = ParseEpwLine(lines[i]);
    if (!hour) return ConversionError{"line " + std::to_string(i + 1) + " is not an EPW data line"};
    // Skipped only after parsing, so a malformed line on that day still fails the conversion.
    if (hour->month == 2 && hour->day == 29) continue;  // the reference year has no leap day
    hours.push_back(*hour);
  }
  return ClimateFileFromHours(hours);
}

std::variant<std::string, ConversionError> ClimateFileFromHours(const std::vector<EpwHour>& hours) {
  // Guards the indexing below, which reads exactly this many hours; their own dates are not
  // compared with their positions.
  if (hours.size() != kHoursPerYear) {
    return ConversionError{"expected 8760 hours, found " + std::to_string(hours.size())};
  }
  std::vector<std::string> rows(kHoursPerYear);
  for (int i = 0; i < kHoursPerYear; ++i) {
    // Index 0 goes to row 1 and index 8759 wraps to row 0, so each row is filled exactly once.
    const int row = (i + 1) % kHoursPerYear;  // the hour ending at instant i + 1
    rows[static_cast<std::size_t>(row)] = ClimateLine(row, hours[static_cast<std::size_t>(i)]);
  }
  std::string out = std::string(common::kClimateHeaderLine) + "\r\n";
  for (const auto& row : rows) out += row + "\r\n";
  return out;
}

}  // namespace tools
