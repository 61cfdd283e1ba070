// hourly_results.cpp: file names and zero-based reads of the calculation's hourly result files.
#include "main/protocols/charts/hourly_results.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "common/numeric.h"
#include "common/records/zone_file_name.h"

namespace charts {
namespace {

// The file as named, or the one differing only in letter case that a task copied from elsewhere has.
std::filesystem::path Existing(const std::filesystem::path& path) {
  // With no match in any letter case the path comes back as it was given, so callers always get a
  // name and must test for the file themselves, as FindHourlyResultSource does.
  return common::FindFileIgnoringCase(path).value_or(path);
}

}  // namespace

std::string TaskStem(const std::string& task_base) {
  // The last character is dropped without a check that it is a dot, so callers must pass the base
  // with it: "Dum." gives "Dum".
  return task_base.empty() ? task_base : task_base.substr(0, task_base.size() - 1);
}

std::filesystem::path ZoneHourlyFile(const std::string& task_base, int zone) {
  return Existing(common::records::hourly_zone_file_name(TaskStem(task_base), zone));
}

std::filesystem::path BuildingHourlyFile(const std::string& task_base) {
  return Existing(common::records::hourly_building_file_name(TaskStem(task_base)));
}

std::optional<HourlyResultSource> FindHourlyResultSource(const std::string& task_base, int zone) {
  // The building file is tried first, and zone plays no part when it exists. The flag must stay
  // paired with the file, because firstRow() and column() choose the layout from it.
  if (std::filesystem::path building = BuildingHourlyFile(task_base); common::FileExists(building))
    return HourlyResultSource{std::move(building), true};
  if (std::filesystem::path file = ZoneHourlyFile(task_base, zone); common::FileExists(file))
    return HourlyResultSource{std::move(file), false};
  return std::nullopt;
}

bool ReadHourlyValues(const std::filesystem::path& file, int column, int first_row, std::span<float, 8760> values) {
  std::ranges::fill(values, 0.0f);
  return common::ReadHourlyColumnFrom(file, column, first_row, values);
}

bool ReadHourlyValuesSum(const std::filesystem::path& file, int first_column, int second_column, int first_row,
                         std::span<float, 8760> values) {
  std::ranges::fill(values, 0.0f);
  return common::ReadHourlyColumnSum(file, first_column, second_column, first_row, values);
}

DailyMonthly SumDailyMonthly(std::span<const float, 8760> hourly_wh) {
  // Both arrays start from zero through their member initialisers. A constant 100 Wh each hour
  // gives 2.4 kWh for a day and 74.4 kWh for the 744 hours of January.
  DailyMonthly sums;
  common::SumHourlyToDailyMonthly(hourly_wh, sums.daily, sums.monthly);
  return sums;
}

}  // namespace charts

namespace charts {

std::optional<DailyMonthly> ReadDailyMonthly(const HourlyResultSource& source, int building_column, int zone_column) {
  auto hourly = std::make_unique<HourlySeries>();
  // Column and first row both follow source.building, so they describe the same layout. A failed
  // read returns here, before its zeroed or partly filled hours could pass as sums.
  if (!ReadHourlyValues(source.file, source.column(building_column, zone_column), source.firstRow(), *hourly))
    return std::nullopt;
  return SumDailyMonthly(*hourly);
}

std::optional<DailyMonthly> ReadDailyMonthlySum(const HourlyResultSource& source, std::pair<int, int> building_columns,
                                                std::pair<int, int> zone_columns) {
  // Both columns come from the one file the source names, so the pairs must not be mixed. With 10
  // Wh and 30 Wh in every hour, each day sums to 40 * 24 / 1000 = 0.96 kWh.
  const auto [first, second] = source.building ? building_columns : zone_columns;
  auto hourly = std::make_unique<HourlySeries>();
  if (!ReadHourlyValuesSum(source.file, first, second, source.firstRow(), *hourly)) return std::nullopt;
  return SumDailyMonthly(*hourly);
}

}  // namespace charts
