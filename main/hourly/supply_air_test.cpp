/*
 * Checks column 11 of the hourly file by writing it through WriteSupplyAirTemperatureColumn and
 * reading cells back as text with a decimal comma. The cases differ in which climate file the task
 * selects and in whether the zone's monthly differences apply. Expected values sit at the ends of
 * months, where a shift by one hour or one month would show.
 */
#include "main/hourly/supply_air.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;

class SupplyAirTest : public HourlyTaskTest {
 protected:
  void SetUp() override {
    builder.write();
    createHeader();
  }
  // A climate file of the task whose outdoor temperature of hour h is h / 10 (hour 8760 in row 0).
  void writeOwnClimate() {
    std::ofstream out(task().stem() + "_RKR.csv", std::ios::binary);
    out << "den;mesic;hodina;teplota;rel_vlhkost\r\n";
    // Data row 0 holds hour 8760 and row h holds hour h, so hour 744 reads 74.4 from row 744.
    for (int row = 0; row < 8760; ++row) {
      const int hour = row == 0 ? 8760 : row;
      out << "1;1;0;" << hour / 10 << "." << hour % 10 << ";50\r\n";
    }
  }
  ZoneRecord zone;
};

TEST_F(SupplyAirTest, OutdoorTemperatureWithTheMonthlyDifference) {
  builder.task().set_i16("KlimaData", 1);
  writeOwnClimate();
  zone.set_u8("Vymenik", 1);  // the byte before the monthly differences: they apply
  zone.set_f32("IntPrirozVetraniMimoProvoz_m", 3, 0);
  zone.set_f32("IntPrirozVetraniMimoProvoz_m", -1, 1);
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  auto t = table();
  // January ends at hour 31 x 24 = 744: 74.4 + 3 = 77.4. Hour 745 is already February: 74.5 - 1 =
  // 73.5. December has no difference set and stays at 876.
  EXPECT_EQ(at(t, 1, 11), "3,1");
  EXPECT_EQ(at(t, 744, 11), "77,4");
  EXPECT_EQ(at(t, 745, 11), "73,5");
  EXPECT_EQ(at(t, 8760, 11), "876");

  // The second write starts again from the climate file, not from the cells, so the earlier
  // difference of 3 does not remain.
  zone.set_u8("Vymenik", 0);
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  t = table();
  EXPECT_EQ(at(t, 744, 11), "74,4");
}

// A frosty last hour of January with its monthly difference, and December's last hour.
TEST_F(SupplyAirTest, MonthlyDifferenceOfTheHoursMonth) {
  builder.task().set_i16("KlimaData", 1);
  {
    std::ofstream out(task().stem() + "_RKR.csv", std::ios::binary);
    out << "den;mesic;hodina;teplota;rel_vlhkost\r\n";
    for (int row = 0; row < 8760; ++row) out << "1;1;0;" << (row == 744 ? "-12.5" : row == 0 ? "1.0" : "0") << ";50\r\n";
  }
  zone.set_u8("Vymenik", 1);
  zone.set_f32("IntPrirozVetraniMimoProvoz_m", 4.5f, 0);
  zone.set_f32("IntPrirozVetraniMimoProvoz_m", 2, 11);
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  const auto t = table();
  // -12.5 + 4.5 = -8 in January, and 1 + 2 = 3 with December's difference at index 11.
  EXPECT_EQ(at(t, 744, 11), "-8");
  EXPECT_EQ(at(t, 8760, 11), "3");
  zone.set_u8("Vymenik", 0);
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  EXPECT_EQ(at(table(), 744, 11), "-12,5");
}

TEST_F(SupplyAirTest, DefaultClimateOfTheProgramFolder) {
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  EXPECT_EQ(at(table(), 1, 11), "-6,7");  // data row 1 of GenClimData_Czechia.csv
}

// The task's own file exists and would give 0,1 at hour 1, so the expected value shows that the
// flag overrides KlimaData.
TEST_F(SupplyAirTest, StandardClimateOnlyPassesOverTheTasksOwnData) {
  builder.task().set_i16("KlimaData", 1);
  writeOwnClimate();
  HourlyZoneTask imported = task();
  imported.standard_climate_only = true;
  WriteSupplyAirTemperatureColumn(imported, zone, 1);
  EXPECT_EQ(at(table(), 1, 11), "-6,7");  // as without the task's own data
}

// There is no fall back to the default climate file: the cell stays empty, as createHeader left
// it.
TEST_F(SupplyAirTest, OwnClimateChosenButMissingWritesNothing) {
  builder.task().set_i16("KlimaData", 1);
  WriteSupplyAirTemperatureColumn(task(), zone, 1);
  EXPECT_EQ(at(table(), 1, 11), "");
}

}  // namespace
}  // namespace main_hourly
