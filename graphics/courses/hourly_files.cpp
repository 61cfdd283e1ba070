// hourly_files.cpp: the hourly file names, the column loader and the daily and monthly sums.
#include "graphics/courses/hourly_files.h"

#include <cstdio>

#include "common/file_paths.h"
#include "common/hourly_csv_readers.h"
#include "common/numeric.h"

namespace graphics {

// Leads from the results path to hourly values and their daily and monthly sums. A caller takes
// the stem ("dum.exm" gives "dum", four characters or fewer give an empty one), makes or finds a
// file name from it, loads one column and hands the series to a folding function. Nothing is kept
// between calls; results go into the caller's arrays.
std::string TaskStem(const std::string& resultsPath) {
  return resultsPath.size() > 4 ? resultsPath.substr(0, resultsPath.size() - 4) : std::string();
}

std::string BuildingHourlyFile(const std::string& stem) { return stem + "_HodinovaData_CelaBudova.csv"; }

std::string ZoneHourlyFile(const std::string& stem, int zone) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", zone);
  return stem + "_HodinovaData_Zona" + number + ".csv";
}

std::string ZoneHourlyFileOf(const std::string& stem, const std::string& csvName) {
  return stem + "_HodinovaData_Zona" + csvName;
}

// Gaps in the zone numbers do no harm: with only 03 present, zone 3 is returned. The first line
// must travel with the path, because the reference block starts at 8764 in a whole-building file
// but at 17528 in a zone file.
std::optional<HourlySource> FindHourlySource(const std::string& stem, bool reference) {
  const std::string building = BuildingHourlyFile(stem);
  if (common::FileExists(building))
    return HourlySource{building, true, 0, reference ? kBuildingReferenceFirstLine : kBuildingEvaluatedFirstLine};
  for (int zone = 1; zone <= 99; ++zone) {
    const std::string path = ZoneHourlyFile(stem, zone);
    if (common::FileExists(path))
      return HourlySource{path, false, zone, reference ? kZoneReferenceFirstLine : kZoneEvaluatedFirstLine};
  }
  return std::nullopt;
}

bool LoadCsvColumn(const std::string& path, int column, int firstLine, HourlySeries& values) {
  return common::ReadHourlyColumnFrom(path, column, firstLine, std::span<float, 8760>(values));
}

void HourlyToDailyMonthly(const HourlySeries& hourly, DailySeries& daily, MonthlySeries& monthly) {
  common::SumHourlyToDailyMonthly(std::span<const float, 8760>(hourly), std::span<float, 365>(daily),
                                  std::span<float, 12>(monthly));
}

void HourlyToKWh(HourlySeries& hourly) {
  for (float& v : hourly) v /= 1000;
}

// The days are accumulated with +=, so the caller's array has to be cleared first.
void DailySumsKWh(const HourlySeries& hourly, DailySeries& daily) {
  daily.fill(0);
  for (int h = 1; h <= 8760; ++h)
    daily[static_cast<std::size_t>(DayOfHour(h) - 1)] += static_cast<float>(hourly[static_cast<std::size_t>(h - 1)] / 1000.0);
}

void DailySums(const HourlySeries& hourly, DailySeries& daily) {
  daily.fill(0);
  for (int h = 1; h <= 8760; ++h) daily[static_cast<std::size_t>(DayOfHour(h) - 1)] += hourly[static_cast<std::size_t>(h - 1)];
}

// Dividing by 24 gives the mean because every day here has exactly 24 hours.
void DailyValues(const HourlySeries& hourly, DailySeries& daily) {
  DailySums(hourly, daily);
  for (float& day : daily) day /= 24;
}

// Hours count from 1, hence the shift: hour 24 gives 23 / 24 + 1 = 1, hour 25 gives 2 and hour
// 8760 gives 365. Hour 8761 would give 366, beyond a DailySeries.
int DayOfHour(int hour) { return (hour - 1) / 24 + 1; }

int MonthOfHour(int hour) { return common::MonthOfHour(hour); }

}  // namespace graphics
