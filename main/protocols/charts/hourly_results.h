// hourly_results.h: the hourly result files of a calculation as the protocol charts read them. The
// evaluated building's hours are rows 1..8,760 of the building file (stem + "_HodinovaData_CelaBudova.csv",
// written for tasks with several zones or unheated spaces) and rows 8,765..17,524 of a zone file
// (stem + "_HodinovaData_Zona" + NN + ".csv"). Rows count the file's first line as row 0.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace charts {

using HourlySeries = std::array<float, 8760>;
using DailySeries = std::array<float, 365>;
using MonthlySeries = std::array<float, 12>;

inline constexpr int kBuildingFirstHourRow = 1;
inline constexpr int kZoneFirstHourRow = 8765;

// The task base ends with the dot before the extension; the stem is the base without it.
[[nodiscard]] std::string TaskStem(const std::string& task_base);
[[nodiscard]] std::filesystem::path ZoneHourlyFile(const std::string& task_base, int zone);
[[nodiscard]] std::filesystem::path BuildingHourlyFile(const std::string& task_base);

// The file the building's hours come from: the building file when it exists, else the zone's file.
struct HourlyResultSource {
  std::filesystem::path file;
  bool building = false;
  [[nodiscard]] int firstRow() const { return building ? kBuildingFirstHourRow : kZoneFirstHourRow; }
  [[nodiscard]] int column(int building_column, int zone_column) const {
    return building ? building_column : zone_column;
  }
};
// nullopt when neither file exists: the chart then has no data.
[[nodiscard]] std::optional<HourlyResultSource> FindHourlyResultSource(const std::string& task_base, int zone);

// One column (or the sum of two) of rows first_row..first_row + 8,759 into `values`, which start from
// zero, so a failed read never leaves an earlier read's numbers. False when the file does not load or
// lacks rows.
[[nodiscard]] bool ReadHourlyValues(const std::filesystem::path& file, int column, int first_row,
                                    std::span<float, 8760> values);
[[nodiscard]] bool ReadHourlyValuesSum(const std::filesystem::path& file, int first_column, int second_column,
                                       int first_row, std::span<float, 8760> values);

// Daily and monthly sums in kWh of hourly Wh values.
struct DailyMonthly {
  DailySeries daily{};
  MonthlySeries monthly{};
};
[[nodiscard]] DailyMonthly SumDailyMonthly(std::span<const float, 8760> hourly_wh);

}  // namespace charts

namespace charts {

// The daily and monthly sums of one column (or of two columns added hour by hour) of the building's
// hours; nullopt when the read fails.
[[nodiscard]] std::optional<DailyMonthly> ReadDailyMonthly(const HourlyResultSource& source, int building_column,
                                                           int zone_column);
[[nodiscard]] std::optional<DailyMonthly> ReadDailyMonthlySum(const HourlyResultSource& source,
                                                              std::pair<int, int> building_columns,
                                                              std::pair<int, int> zone_columns);

}  // namespace charts
