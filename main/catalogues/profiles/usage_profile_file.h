// usage_profile_file.h: UsageProfileFile, one usage profile of the catalogue as a ";"-separated table:
// the title row (category, name, comment, date), five day-type blocks of 24 hour rows with fourteen
// quantities, the constants and the calendar of 365 day types. Its texts are code page 1250 on disk,
// as the system writes them, and UTF-8 once read. The contractual profiles ship in the
// program's HPU folder; own profiles ("UP_<category>_<name>.csv") are written by the catalogue.
//
// A file is read once per change: Load caches it by path and modification time, so the loaders, the
// display and the charts of one action share one parse.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/hourly/standard_profiles.h"
#include "platform/csv/csv_table.h"

namespace profiles {

// The quantity columns of the hour rows.
enum ProfileColumn {
  kHourColumn = 0,
  kHeatingColumn = 1,
  kCoolingColumn = 2,
  kAirChangeRatioColumn = 3,
  kSupplyColumn = 4,
  kMinHumidityColumn = 5,
  kMaxHumidityColumn = 6,
  kVapourColumn = 7,
  kHotWaterColumn = 8,
  kOccupancyColumn = 9,
  kPersonGainsColumn = 10,
  kApplianceGainsColumn = 11,
  kFcaColumn = 12,
  kIlluminanceColumn = 13,
  kExhaustColumn = 14,
};

// Cells of the title row (row 0).
enum ProfileTitleCell { kCategoryCell = 1, kNameCell = 2, kCommentCell = 6, kDateCell = 7 };

// Rows of the constants (value in column 8).
enum ProfileConstant {
  kTimRow = 144, kMaxOccupancyRow, kFreshAirRow, kMaxVapourRow, kMaxHeatRow, kMaxIlluminanceRow, kRoomIndexRow,
  kLightingControlRow, kAbsenceDerivedRow, kAbsenceFactorRow, kAreaFactorInIlluminanceRow, kAreaFactorRow,
  kHotWaterInputRow, kHotWaterUseRow, kInitialVentilationRow, kForcedTypeRow, kMinAirChangeRow, kMaxAirChangeRow,
  kEqualPressureRow, kHeatingRow, kCoolingRow, kHumidificationRow, kDehumidificationRow, kRelativeHotWaterRow,
  kVentilationInputRow,
};
inline constexpr int kConstantValueColumn = 8;

// Row of hour h (1..24) of a day type's block, row of day d's entry in the calendar.
constexpr int ProfileHourRow(main_hourly::DayType t, int hour) { return 28 * (static_cast<int>(t) - 1) + 4 + hour; }
constexpr int ProfileDayRow(int day) { return 143 + day; }

// The profile files write their numbers with the decimal comma, whatever the user's separator.
inline constexpr char kProfileFileDecimalSeparator = ',';

class UsageProfileFile {
 public:
  // The file, read once per modification; nullptr when it does not exist or cannot be read.
  [[nodiscard]] static std::shared_ptr<const UsageProfileFile> Load(const std::filesystem::path& path);

  explicit UsageProfileFile(platform::csv::CsvTable table) : table_(std::move(table)) {}

  [[nodiscard]] std::string category() const;  // row 0, trimmed
  [[nodiscard]] std::string name() const;
  [[nodiscard]] std::string comment() const;
  [[nodiscard]] std::string date() const;
  // A cell of the title row as the file has it, blanks kept.
  [[nodiscard]] std::string titleCell(int column) const;
  // An hour's value in either decimal notation; nullopt for "-" (no such service).
  [[nodiscard]] std::optional<float> hour(int column, main_hourly::DayType t, int hour) const;
  // The day type (1..5) of day 1..365; another value reads as it stands.
  [[nodiscard]] int dayType(int day) const;
  // A constant, read as the hours are: the file's numbers do not follow the user's separator.
  [[nodiscard]] float constant(int row) const;
  [[nodiscard]] const platform::csv::CsvTable& table() const { return table_; }

 private:
  platform::csv::CsvTable table_;
};

// A text as a cell of a profile file holds it: code page 1250, as every profile file is written.
[[nodiscard]] std::string ProfileFileText(std::string_view text);

// Writes the table as a profile file: into a temporary file beside it, renamed over the path when
// complete; false (and no file) when it cannot be written.
[[nodiscard]] bool SaveProfileTable(const platform::csv::CsvTable& table, const std::filesystem::path& path);

// The file name of an own profile: "UP_<category>_<name>.csv" from the trimmed texts.
[[nodiscard]] std::string OwnProfileFileName(std::string_view category, std::string_view name);

}  // namespace profiles
