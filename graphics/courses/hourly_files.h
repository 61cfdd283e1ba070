// hourly_files.h: how the graphics module reads the task's hourly files: the file names beside the
// XML results, the variant blocks (evaluated and reference building) of the whole-building and the
// zone files, one column of 8760 hours at a time (either decimal separator), and the daily and
// monthly folding of hourly values. A file that is missing, does not load or ends before the block
// does is a failed read: the chart then says the data are missing, never draws zeros.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace graphics {

using HourlySeries = std::array<float, 8760>;  // index h - 1 = hour h
using DailySeries = std::array<float, 365>;
using MonthlySeries = std::array<float, 12>;

// The results path less its last four characters (".exm").
std::string TaskStem(const std::string& resultsPath);
std::string BuildingHourlyFile(const std::string& stem);
// "<stem>_HodinovaData_Zona" + the zone number in two digits + ".csv".
std::string ZoneHourlyFile(const std::string& stem, int zone);
// "<stem>_HodinovaData_Zona" + the suffix the results name (ZoneCsvNames).
std::string ZoneHourlyFileOf(const std::string& stem, const std::string& csvName);

// First line of hour 1 of a variant block.
inline constexpr int kBuildingEvaluatedFirstLine = 1;
inline constexpr int kBuildingReferenceFirstLine = 8764;
inline constexpr int kZoneEvaluatedFirstLine = 8765;
inline constexpr int kZoneReferenceFirstLine = 17528;

// The file a drawn chart reads: the whole-building file when it exists, else the first zone file
// 01..99 that exists; with the block of the evaluated or the reference building.
struct HourlySource {
  std::string path;
  bool building = false;
  int zone = 0;
  int firstLine = 0;
  // The column of a quantity in this kind of file.
  [[nodiscard]] int column(int buildingColumn, int zoneColumn) const { return building ? buildingColumn : zoneColumn; }
};
std::optional<HourlySource> FindHourlySource(const std::string& stem, bool reference);

// LoadCsvColumns: rows firstLine .. firstLine + 8759 of one column; false when the file does not
// load or a row is missing (the series is then not to be drawn).
[[nodiscard]] bool LoadCsvColumn(const std::string& path, int column, int firstLine, HourlySeries& values);

// HourlyToDailyMonthly: sums of hour / 1000 per day and per month (Wh -> kWh).
void HourlyToDailyMonthly(const HourlySeries& hourly, DailySeries& daily, MonthlySeries& monthly);
// Every hour's value divided by 1000 in place (Wh -> kWh, g -> kg).
void HourlyToKWh(HourlySeries& hourly);
// Daily sums in kWh (or kg), daily sums as they are, daily means.
void DailySumsKWh(const HourlySeries& hourly, DailySeries& daily);
void DailySums(const HourlySeries& hourly, DailySeries& daily);
void DailyValues(const HourlySeries& hourly, DailySeries& daily);

// Day (1..365) and month (1..12) of hour h (1..8760).
int DayOfHour(int hour);
int MonthOfHour(int hour);

}  // namespace graphics
