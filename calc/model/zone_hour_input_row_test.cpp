// Tests of a zone-hour's input row: that a group said to read the same in every hour reads no column
// whose cells differ between hours (a reader of many hours copies such a group from an earlier hour).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/model/zone_hour_input_row.h"
#include "calc/run/fatal_error.h"

namespace calc {
namespace {

constexpr int kColumns = 70;  // the hour and the input block's columns 1..69

// The 8,760 hour rows with "1" in every input cell.
std::string SteadyHourRows() {
  std::string row;
  for (int column = 1; column < kColumns; ++column) row += ";1";
  std::string text = "Hour" + row + "\r\n";
  for (int hour = 1; hour <= HourNumbers::kRows; ++hour) text += std::to_string(hour) + row + "\r\n";
  return text;
}

// Every group with its reading.
std::vector<std::pair<ZoneInputGroup, std::function<void(ZoneHourInputRow&)>>> GroupReadings() {
  using G = ZoneInputGroup;
  return {
      {G::setpoints, [](ZoneHourInputRow& r) { (void)r.Setpoints(); }},
      {G::ventilation, [](ZoneHourInputRow& r) { (void)r.Ventilation(); }},
      {G::air_device_shares,
       [](ZoneHourInputRow& r) {
         for (int d = 0; d < 3; ++d) (void)r.AirDeviceShares(d);
       }},
      {G::gains, [](ZoneHourInputRow& r) { (void)r.Gains(); }},
      {G::humidity, [](ZoneHourInputRow& r) { (void)r.Humidity(); }},
      {G::humidity_device_shares, [](ZoneHourInputRow& r) { (void)r.HumidityDeviceShares(); }},
      {G::heating_shares, [](ZoneHourInputRow& r) { (void)r.HeatingShareCells(3); }},
      {G::hot_water_shares, [](ZoneHourInputRow& r) { (void)r.HotWaterShareCells(); }},
      {G::cooling_shares, [](ZoneHourInputRow& r) { (void)r.CoolingShareCells(3); }},
      {G::hot_water_volume, [](ZoneHourInputRow& r) { (void)r.HotWaterVolume(); }},
      {G::hot_water_extra, [](ZoneHourInputRow& r) { (void)r.HotWaterExtra(); }},
      {G::pv_direct, [](ZoneHourInputRow& r) { (void)r.PvDirect(); }},
      {G::collector_direct, [](ZoneHourInputRow& r) { (void)r.CollectorDirect(); }},
  };
}

// A cell of one column that is no number, in hour 1: each group whose reading stops on it (so reads the
// column) must not be the same in every hour as hour 2 sees it, whose cells are all numbers.
TEST(ZoneHourInputRow, AGroupTheSameInEveryHourReadsNoColumnThatDiffers) {
  HourlyFiles files;
  files.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();
  platform::csv::CsvTable& table = *files.ZoneCsv[0];
  table.set_has_column_names(true);
  table.load_text(SteadyHourRows());
  const auto groups = GroupReadings();
  ASSERT_EQ(static_cast<int>(groups.size()), kZoneInputGroups);
  for (int column = 0; column < kColumns; ++column) {  // column 0: every cell a number
    if (column > 0) ASSERT_TRUE(table.set_cell(0, column, "x"));
    files.zoneInputNumbers[0] = HourNumbers{};  // nothing held from the columns before
    ZoneHourInputRow clean(files, 1, 1, 2);
    for (const auto& [group, read] : groups) read(clean);  // holds every column a group reads
    for (const auto& [group, read] : groups) {
      ZoneHourInputRow hour_1(files, 1, 1, 1);
      bool reads_the_column = false;
      try {
        read(hour_1);
      } catch (const FatalError&) {
        reads_the_column = true;
      }
      const ZoneHourInputRow hour_2(files, 1, 1, 2);
      ASSERT_TRUE(hour_2.Held());
      EXPECT_EQ(hour_2.SameInEveryHour(group), !reads_the_column)
          << "column " << column << ", group " << static_cast<int>(group);
    }
    if (column > 0) ASSERT_TRUE(table.set_cell(0, column, "1"));
  }
}

}  // namespace
}  // namespace calc
