// hourly_table_check.cpp: the gate and the domain tables of the hourly files.
#include "common/hourly_table_check.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/file_number.h"
#include "common/hourly_climate.h"
#include "common/hourly_zone_columns.h"
#include "platform/text/fixed_text.h"

namespace common {

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::max();

constexpr const char* kNegative = "tato veličina nemůže být záporná";
constexpr const char* kPercent = "podíl v procentech leží mezi 0 a 100 %";
constexpr const char* kRelativeHumidity = "relativní vlhkost leží mezi 0 a 100 %";
constexpr const char* kAnyNumber = "";
// The outdoor air on the Earth stays between -90 and +60 °C; down there the humidity ratio of the
// air is still a finite number. A set point and the supply air lie within -60 and +100 °C.
constexpr float kColdestClimate = -90.0f;
constexpr float kWarmestClimate = 60.0f;
constexpr const char* kClimate = "teplota venkovního vzduchu leží mezi -90 a 60 °C";
constexpr float kLowestSetPoint = -60.0f;
constexpr float kHighestSetPoint = 100.0f;
constexpr const char* kSetPoint = "teplota v zóně leží mezi -60 a 100 °C";
constexpr const char* kIrradiance = "sluneční ozáření leží mezi 0 a 1500 W/m²";
// Daylight gives at most about 130 lm/W of its irradiance, which stays below 1 500 W/m²: the outdoor
// illuminance of the brightest hour is about 130 000 lx, never 200 000.
constexpr float kBrightestDaylight = 200000.0f;
constexpr const char* kDaylight = "venkovní osvětlenost denním světlem leží mezi 0 a 200 000 lx";
constexpr const char* kWind = "rychlost větru leží mezi 0 a 100 m/s";
constexpr const char* kHotWater = "objem teplé vody leží mezi 0 a 1000 m³/h";
constexpr const char* kFlowOrRate = "tato veličina leží mezi 0 a 100 000 000";
constexpr const char* kAnyQuantity = "hodnota leží mezi -10¹² a 10¹²";
constexpr float kLargestQuantity = 1e12f;

constexpr std::array kClimateRules = {
    HourlyColumnRule{kClimateTemperature, kClimateTemperature, true, kColdestClimate, kWarmestClimate, kClimate},
    HourlyColumnRule{kClimateRelativeHumidity, kClimateRelativeHumidity, true, 0.0f, 100.0f, kRelativeHumidity},
    HourlyColumnRule{kClimateVapourPressure, kClimateVapourPressure, false, 0.0f, kNoLimit, kNegative},
    HourlyColumnRule{kClimateDewPoint, kClimateDewPoint, false, kColdestClimate, kWarmestClimate, kClimate},
    HourlyColumnRule{kClimateAbsoluteHumidity, kClimateAbsoluteHumidity, false, 0.0f, kNoLimit, kNegative},
    HourlyColumnRule{kClimateGlobal, kClimateDirect, true, 0.0f, 1500.0f, kIrradiance},
    HourlyColumnRule{kClimateWindSpeed, kClimateWindSpeed, true, 0.0f, 100.0f, kWind},
    HourlyColumnRule{kClimateWindDirection, kClimateWindDirection, false, -kNoLimit, kNoLimit, kAnyNumber},
    // an empty or non-positive pressure has its own meaning (an air density of 1 kg/m³)
    HourlyColumnRule{kClimateAirPressure, kClimateAirPressure, false, -kNoLimit, kNoLimit, kAnyNumber},
    HourlyColumnRule{kClimateIlluminance, kClimateIlluminance, false, 0.0f, kBrightestDaylight, kDaylight},
};

constexpr int kFirstShareColumn = 16;  // systems, air devices, humidifiers, dehumidifiers, hot water, cooling
constexpr int kLastShareColumn = 63;

constexpr std::array kZoneInputRules = {
    HourlyColumnRule{kHourColumn, kHourColumn, true, -kNoLimit, kNoLimit, kAnyNumber},
    HourlyColumnRule{kHeatingSetPoint, kCoolingSetPoint, true, kLowestSetPoint, kHighestSetPoint, kSetPoint},
    HourlyColumnRule{kNaturalAirChangeRate, kLightingIlluminance, true, 0.0f, 1e8f, kFlowOrRate},
    HourlyColumnRule{kGainsPeople, kGainsAppliances, true, -kLargestQuantity, kLargestQuantity, kAnyQuantity},
    HourlyColumnRule{kHotWaterVolume, kHotWaterVolume, true, 0.0f, 1000.0f, kHotWater},
    HourlyColumnRule{kVapourProduction, kVapourProduction, true, -kLargestQuantity, kLargestQuantity, kAnyQuantity},
    HourlyColumnRule{kInflowAirTemperature, kInflowAirTemperature, true, kLowestSetPoint, kHighestSetPoint, kSetPoint},
    HourlyColumnRule{kGainsAdditional, kHotWaterAdditionalEnergy, true, -kLargestQuantity, kLargestQuantity,
                     kAnyQuantity},
    HourlyColumnRule{kHumidityMaximum, kHumidityMinimum, true, 0.0f, 100.0f, kRelativeHumidity},
    HourlyColumnRule{kFirstShareColumn, kLastShareColumn, true, 0.0f, 100.0f, kPercent},
    HourlyColumnRule{kNaturalInflow, kNaturalInflow, true, 0.0f, 1e8f, kFlowOrRate},
    HourlyColumnRule{kLightingAbsenceFactor, kLightingAbsenceFactor, true, -kLargestQuantity, kLargestQuantity,
                     kAnyQuantity},
    // The last three columns join the block only with the features that write them; blank reads 0.
    HourlyColumnRule{kUnderpressureInflow, kUnderpressureInflow, false, 0.0f, 1e8f, kFlowOrRate},
    HourlyColumnRule{kPhotovoltaicsEntered, kSolarCollectorsEntered, false, -kLargestQuantity, kLargestQuantity,
                     kAnyQuantity},
};

bool InDomain(float value, const HourlyColumnRule& rule) {
  return value >= rule.lowest && value <= rule.highest;  // written so that nothing but a number passes
}

// The cell's number in `value` when it passes the rule.
std::optional<HourlyTableFault> CheckCell(const platform::csv::CsvTable& table, int row, int column,
                                          const HourlyColumnRule& rule, float& value) {
  const std::string_view raw = table.raw_cell(row, column);
  // Either decimal separator, as FileNumber reads them: the example tasks write "0,5".
  if (ReadShortFileNumber(raw, value) && InDomain(value, rule)) return std::nullopt;
  if (const auto plain = PlainFileNumber(raw); plain && InDomain(*plain, rule)) {
    value = *plain;
    return std::nullopt;
  }
  std::string text = table.cell(row, column);
  if (platform::text::trim_blanks(text).empty()) {
    value = 0.0f;
    if (!rule.required) return std::nullopt;
    return HourlyTableFault{HourlyTableFault::Kind::MissingNumber, row, column, std::move(text), &rule};
  }
  const auto number = FileNumber(text);
  if (!number) return HourlyTableFault{HourlyTableFault::Kind::NotANumber, row, column, std::move(text), &rule};
  if (!InDomain(*number, rule))
    return HourlyTableFault{HourlyTableFault::Kind::OutsideDomain, row, column, std::move(text), &rule};
  value = *number;
  return std::nullopt;
}

int CoveredWidth(std::span<const HourlyColumnRule> rules) {
  int width = 0;
  for (const HourlyColumnRule& rule : rules) width = std::max(width, rule.last_column + 1);
  return width;
}

// The rule of each column up to the covered width (nullptr where none applies); empty when a column has
// two rules or the delimiter can stand in a number, where only the cell-by-cell check is sure.
std::vector<const HourlyColumnRule*> RuleOfEachColumn(std::span<const HourlyColumnRule> rules, char delimiter) {
  if (delimiter == '-' || delimiter == '.' || delimiter == ',' || delimiter == '"' ||
      static_cast<unsigned>(delimiter - '0') < 10U)
    return {};
  std::vector<const HourlyColumnRule*> of_column(static_cast<std::size_t>(CoveredWidth(rules)), nullptr);
  for (const HourlyColumnRule& rule : rules)
    for (int column = std::max(rule.first_column, 0); column <= rule.last_column; ++column) {
      if (of_column[static_cast<std::size_t>(column)]) return {};
      of_column[static_cast<std::size_t>(column)] = &rule;
    }
  return of_column;
}

// One cell of a plain row under its rule, p at its first byte (or at the row's end for a cell the row
// lacks) and left at its end: the value the cell-by-cell check gives it, false for a cell only that
// check decides (a blank where a number is required, a quote, a word, a number of another form or
// outside its domain).
[[gnu::always_inline]] inline bool ReadRuleCell(const char*& p, const char* end, char delimiter, const HourlyColumnRule& rule, float& value) {
  value = 0.0f;
  // A cell the row lacks or leaves empty reads as blank: 0 where a blank is allowed.
  if (p == end || *p == delimiter) return !rule.required;
  if (static_cast<unsigned>(*p - '0') < 10U && (p + 1 == end || p[1] == delimiter)) {
    // One digit, the most common cell of the hourly files ("0"): the value ShortDecimalValue gives it.
    value = static_cast<float>(*p - '0');
    ++p;
    return InDomain(value, rule);
  }
  // The cell's number as ReadShortFileNumber reads it, in the walk that finds the cell's end.
  detail::ShortDecimalParts parts;
  return detail::ReadShortDecimalParts(p, end, true, parts) && (p == end || *p == delimiter) &&
         ShortDecimalValue(parts.digits, parts.decimals, parts.negative, value) && InDomain(value, rule);
}

// Nearly every row of an hourly file holds nothing but short decimals within their domains where the
// rules look: such a row is read in one walk over its bytes, each cell taking the value its check would
// give it, without looking each cell up by its offsets. False (values partly written) for any other
// row (a quote, a blank, a word, a number of another form or outside its domain, too few cells), which
// the cell-by-cell check then decides, its first fault included.
bool ReadPlainRow(std::string_view line, char delimiter, std::span<const HourlyColumnRule* const> rule_of_column,
                  float* values) {
  const char* p = line.data();
  const char* const end = p + line.size();
  for (std::size_t column = 0; column < rule_of_column.size(); ++column) {
    const HourlyColumnRule* const rule = rule_of_column[column];
    if (column > 0 && p != end) ++p;  // past the delimiter
    if (!rule) {
      for (; p != end && *p != delimiter; ++p)
        if (*p == '"') return false;  // a quoted cell may hold the delimiter
      continue;
    }
    float value = 0.0f;
    if (!ReadRuleCell(p, end, delimiter, *rule, value)) return false;
    if (values) values[column] = value;
  }
  return true;
}

// What a plain line's walk asks of a column: a rule's domain and whether it takes a blank; a column no
// rule covers is read as a reader of the cell takes it (blank reads 0, a short decimal its value), which
// is a rule that takes a blank and every finite number.
struct ColumnCheck {
  float lowest = -std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::max();
  bool required = false;
};

std::vector<ColumnCheck> ColumnChecks(std::span<const HourlyColumnRule* const> rule_of_column, int width) {
  std::vector<ColumnCheck> checks(static_cast<std::size_t>(width));
  for (std::size_t column = 0; column < rule_of_column.size() && column < checks.size(); ++column)
    if (const HourlyColumnRule* rule = rule_of_column[column])
      checks[column] = {rule->lowest, rule->highest, rule->required};
  return checks;
}

// ReadPlainRow for a row of a table's lines held outside a table: every cell of the line, up to
// `width`, read under its column's check into values[0..width-1]; false for a row with a cell the check
// leaves undecided (a quote among them) or more cells than `width`.
bool ReadPlainLine(std::string_view line, char delimiter, const ColumnCheck* checks, int width, float* values) {
  const char* p = line.data();
  const char* const end = p + line.size();
  for (int column = 0; column < width; ++column) {
    if (column > 0 && p != end) ++p;  // past the delimiter
    const ColumnCheck& check = checks[column];
    float value = 0.0f;
    if (p == end || *p == delimiter) {
      if (check.required) return false;
    } else {
      if (static_cast<unsigned>(*p - '0') < 10U && (p + 1 == end || p[1] == delimiter)) {
        value = static_cast<float>(*p - '0');  // one digit, as ShortDecimalValue reads it
        ++p;
      } else {
        detail::ShortDecimalParts parts;
        if (!detail::ReadShortDecimalParts(p, end, true, parts) || (p != end && *p != delimiter) ||
            !ShortDecimalValue(parts.digits, parts.decimals, parts.negative, value))
          return false;
      }
      if (!(value >= check.lowest && value <= check.highest)) return false;
    }
    values[column] = value;
  }
  return p == end;  // else a cell beyond the width
}

}  // namespace

void PrepareHourlyTableNumbers(HourlyTableNumbers& numbers, int data_rows, std::span<const HourlyColumnRule> rules) {
  numbers.width = CoveredWidth(rules);
  numbers.values.assign(static_cast<std::size_t>(std::max(0, data_rows)) * static_cast<std::size_t>(numbers.width),
                        std::numeric_limits<float>::quiet_NaN());
  numbers.covered.assign(static_cast<std::size_t>(numbers.width), false);
  for (const HourlyColumnRule& rule : rules)
    for (int column = rule.first_column; column <= rule.last_column; ++column)
      numbers.covered[static_cast<std::size_t>(column)] = true;
}

std::optional<HourlyTableFault> CheckHourlyTableRows(const platform::csv::CsvTable& table, int first_row, int end_row,
                                                     std::span<const HourlyColumnRule> rules,
                                                     HourlyTableNumbers* numbers) {
  float ignored = 0.0f;
  const std::vector<const HourlyColumnRule*> rule_of_column = RuleOfEachColumn(rules, table.delimiter());
  const int rows = table.row_count();
  for (int row = std::max(first_row, 0); row < end_row; ++row) {
    if (row >= rows) return HourlyTableFault{HourlyTableFault::Kind::MissingRows, row, -1, {}, nullptr};
    float* const values =
        numbers ? numbers->values.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(numbers->width)
                : nullptr;
    std::string_view line;
    if (!rule_of_column.empty() && table.text_of_row(row, line) &&
        ReadPlainRow(line, table.delimiter(), rule_of_column, values))
      continue;
    for (const HourlyColumnRule& rule : rules)
      for (int column = rule.first_column; column <= rule.last_column; ++column)
        if (auto fault = CheckCell(table, row, column, rule, values ? values[column] : ignored)) return fault;
  }
  return std::nullopt;
}

bool ReadPlainHourLines(std::span<const std::string_view> lines, int first_row, int end_row, char delimiter,
                        std::span<const HourlyColumnRule> rules, HourlyTableNumbers& numbers) {
  const std::vector<const HourlyColumnRule*> rule_of_column = RuleOfEachColumn(rules, delimiter);
  if (rule_of_column.empty() || numbers.width < static_cast<int>(rule_of_column.size()) || first_row < 0 ||
      end_row > static_cast<int>(lines.size()) ||
      numbers.values.size() < static_cast<std::size_t>(std::max(end_row, 0)) * static_cast<std::size_t>(numbers.width))
    return false;
  const auto width = static_cast<std::size_t>(numbers.width);
  const std::vector<ColumnCheck> checks = ColumnChecks(rule_of_column, numbers.width);
  for (int row = first_row; row < end_row; ++row) {
    if (!ReadPlainLine(lines[static_cast<std::size_t>(row)], delimiter, checks.data(), numbers.width,
                       numbers.values.data() + static_cast<std::size_t>(row) * width))
      return false;
  }
  return true;
}

std::optional<HourlyTableFault> CheckHourlyTable(const platform::csv::CsvTable& table, int data_rows,
                                                 std::span<const HourlyColumnRule> rules,
                                                 HourlyTableNumbers* numbers) {
  if (numbers) PrepareHourlyTableNumbers(*numbers, data_rows, rules);
  return CheckHourlyTableRows(table, 0, data_rows, rules, numbers);
}

std::span<const HourlyColumnRule> ClimateColumnRules() { return kClimateRules; }
std::span<const HourlyColumnRule> ZoneInputColumnRules() { return kZoneInputRules; }

}  // namespace common
