// The energy-need pass on a small zone: a zone without elements whose only heat transfer is a thermal
// bridge coefficient H = 500 W/K, with next to no heat capacity (each hour steady), on a climate of 0 degC
// in the first half of the year and 30 degC in the second, set points 20 / 26 degC and 300 W of people.
// On the test climate (switch 7) the air temperature is controlled and the whole power goes to the air
// node; of the gains only the convective 40 % reach the air, since a zone without elements has no
// surface for the radiative part. Hand balances:
//   heating  Q = H (20 - 0) - 0.4 x 300 = 10000 - 120 = 9880 W
//   cooling  Q = H (30 - 26) + 0.4 x 300 = 2000 + 120 = 2120 W
// (H is large enough for the trial power of 100 W/m2 to stay within the stability limit of 200 degC.)
// January to June are 181 days (4344 h), July to December 184 days (4416 h).
#include "calc/hourly/energy_need_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run/fatal_error.h"
#include "calc/hourly/capacity_pass.h"
#include "calc/hourly/zone_result_block.h"
#include "calc/zones/unheated_space_test_support.h"
#include "common/records/zone_record.h"

namespace calc {
namespace {

constexpr int kWinterHour = 24 * 14 + 12;   // 15 January, 12 h
constexpr int kSummerHour = 24 * 195 + 12;  // 15 July, 12 h
constexpr int kBlock = kEvaluatedBlockStart;

class EnergyNeedPassTest : public ::testing::Test {
 protected:
  EnergyNeedPassTest() : builder(dir.path(), "Dum"), run((builder.add<common::records::ZoneRecordLayout>(), builder), 1) {
    rc().options.TestClimateMode = true;
    rc().zoneModel.IncludedZoneCount = 1;
    Zone& z = rc().Zones.At(1);
    z.Vytapeni = z.Chlazeni = true;
    z.CistaPodlPlocha = 100;
    z.V = 250;
    z.HdTJ = 500;
    z.VazbyPriblizne = true;
    z.VnitrniKapacita = z.VnitrniKapacita_ref = 1e-6f;  // MJ/K: 1 J/K
    z.HdTJ_ref = 500;
    LoadFiles(20);
  }
  RunContext& rc() { return *run.rc; }
  void LoadFiles(float heating_setpoint) {
    std::string climate = "Hour;a;b;Te\r\n";
    std::string zone = "Hour;H;C;n;sup;exh;E;people\r\n";
    // Climate data row n holds hour n; row 0, the instant at the start of the year, serves hour 8760.
    for (int n = 0; n <= 8760; ++n)
      climate += std::to_string(n) + ";0;0;" + (n >= 1 && n <= 4344 ? "0" : "30") + "\r\n";
    for (int n = 1; n <= 8760; ++n)
      zone += std::to_string(n) + ";" + std::to_string(heating_setpoint) + ";26;0;0;0;0;3\r\n";
    files.ClimateCsv.set_has_column_names(true);
    files.ClimateCsv.load_text(climate);
    files.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();
    files.ZoneCsv[0]->set_has_column_names(true);
    files.ZoneCsv[0]->load_text(zone);
  }
  [[nodiscard]] std::string Cell(int row, int column) const { return files.ZoneCsv[0]->cell(row, column); }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
  testing::TestRun run;
  HourlyFiles files;
};

TEST_F(EnergyNeedPassTest, HeatingInWinterAndCoolingInSummerMatchTheHandBalance) {
  CalculateEnergyNeeds(rc(), files, 1);
  const Zone& z = rc().Zones.At(1);
  // A winter hour: the air held at the heating set point by 9880 W, nothing cooled.
  EXPECT_EQ(Cell(kBlock + kWinterHour, kResultAir), "20,00");
  EXPECT_EQ(Cell(kBlock + kWinterHour, kResultOperative), "20,00");
  EXPECT_EQ(Cell(kBlock + kWinterHour, kResultHeatingNeed), "9880,000");
  EXPECT_EQ(Cell(kBlock + kWinterHour, kResultCoolingNeed), "0,000");
  // A summer hour: the air held at the cooling set point by 2120 W.
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultAir), "26,00");
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultCoolingNeed), "2120,000");
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultHeatingNeed), "0,000");
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultExternalTemperature), "30,00");
  // The delivered-energy loop reads the needs back with the result getters.
  EXPECT_FLOAT_EQ(GetZoneResultHeatingNeed(files, 1, 15, 12, kBlock), 9880);
  EXPECT_FLOAT_EQ(GetZoneResultCoolingNeed(files, 1, 196, 12, kBlock), 2120);
  EXPECT_FLOAT_EQ(GetZoneResultEnergyRemoved(files, 1, 196, 12, kBlock), 2120);
  EXPECT_FLOAT_EQ(GetZoneResultAirTemp(files, 1, 15, 12, kBlock), 20);

  // Annual sums [kWh]: 9880 W x 4344 h and 2120 W x 4416 h, summed in single precision; the gains
  // 300 W x 8760 h.
  EXPECT_NEAR(z.Qh[0], 42918.72, 4);
  EXPECT_NEAR(z.Qh[1], 7350.72, 0.7);
  EXPECT_FLOAT_EQ(z.Qh[7], 0);
  EXPECT_NEAR(z.Qc[0], 9361.92, 1);
  EXPECT_NEAR(z.Qc[7], 1577.28, 0.2);
  EXPECT_NEAR(z.Qh_max, 9.880, 1e-4);
  EXPECT_NEAR(z.Qc_max, 2.120, 1e-4);
  EXPECT_NEAR(z.QgOsoby_H[0], 2628, 0.5);
  EXPECT_FLOAT_EQ(z.Qh_ABC, 0);  // variant 3 only
  // Hours with a need in percent: every hour of January, February (672 h) and December, half the year.
  EXPECT_NEAR(z.Fh[1], 100, 1e-3);
  EXPECT_NEAR(z.Fh[2], 100, 1e-3);
  EXPECT_NEAR(z.Fh[0], 4344 * 100.0 / 8760, 1e-2);
  EXPECT_NEAR(z.Fc[12], 100, 1e-3);
  EXPECT_FLOAT_EQ(z.Fc[1], 0);
}

TEST_F(EnergyNeedPassTest, ResultBlockCaptionsAndTheColumnsOfOtherPasses) {
  EnergyNeedOptions options;
  options.buildingFile = true;
  options.pass.decimalSeparator = '.';
  CalculateEnergyNeeds(rc(), files, 1, options);
  EXPECT_EQ(Cell(kBlock, kResultHour), "Hour");
  EXPECT_EQ(Cell(kBlock, kResultFreeFloatingOperative), "Internal operative temperature in free-floating conditions [C]");
  EXPECT_EQ(Cell(kBlock, kResultCoolingRemoved), "Energy removed from zone by cooling [Wh]");
  EXPECT_EQ(Cell(kBlock, kResultCapacityHumidity), "Internal air relative humidity adjusted to energy output of sources [%]");
  EXPECT_EQ(Cell(kBlock, kResultDehumidificationNeed), "Energy need for air dehumidification [Wh]");
  EXPECT_EQ(Cell(kBlock, kResultLighting), "Energy use for lighting (+ appliances) [Wh]");
  EXPECT_EQ(Cell(kBlock, 9), "");
  // The first hour of the year in the row after the caption, the last at 8763 + 8760; no warm-up rows.
  EXPECT_EQ(Cell(kBlock + 1, kResultHour), "1");
  EXPECT_EQ(Cell(kBlock + 8760, kResultHour), "8760");
  EXPECT_EQ(Cell(kBlock + 8760, kResultCoolingNeed), "2120.000");
  EXPECT_EQ(files.ZoneCsv[0]->row_count(), kBlock + 8761);
  // Without the free-floating and capacity passes their cells are empty, the removed cooling is the need.
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultCoolingRemoved), "2120.000");
  for (int column : {kResultFreeFloatingOperative, kResultCapacityOperative, kResultCapacityAir, kResultCapacityHumidity})
    EXPECT_EQ(Cell(kBlock + kSummerHour, column), "") << column;
  // The building file: the block of variant 1 from row 0.
  EXPECT_EQ(files.BuildingCsv.cell(0, 1), "Energy need for heating [Wh]");
  EXPECT_EQ(files.BuildingCsv.cell(kWinterHour, 1), "9880.000");
  EXPECT_EQ(files.BuildingCsv.cell(kSummerHour, 2), "2120.000");
}

TEST_F(EnergyNeedPassTest, OtherPassesKeepTheirColumnsAndTheReferenceBlockIsItsOwn) {
  EnergyNeedOptions options;
  options.freeFloatingPassRan = options.capacityPassRan = true;
  files.ZoneCsv[0]->set_cell(kBlock + kSummerHour, kResultCoolingRemoved, "111,00");
  files.ZoneCsv[0]->set_cell(kBlock + kSummerHour, kResultFreeFloatingOperative, "31,00");
  CalculateEnergyNeeds(rc(), files, 1, options);
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultCoolingRemoved), "111,00");
  EXPECT_EQ(Cell(kBlock + kSummerHour, kResultFreeFloatingOperative), "31,00");
  EXPECT_EQ(Cell(kBlock, kResultFreeFloatingOperative), "");  // that pass writes its caption

  // The reference building: cooled by Chlazeni_ref, block from row 17526.
  rc().Zones.At(1).Chlazeni_ref = false;
  CalculateEnergyNeeds(rc(), files, 2);
  EXPECT_EQ(Cell(kReferenceBlockStart + kWinterHour, kResultHeatingNeed), "9880,000");
  EXPECT_EQ(Cell(kReferenceBlockStart + kSummerHour, kResultCoolingNeed), "0,000");
}

TEST_F(EnergyNeedPassTest, HeatingSetPointAboveCoolingStopsTheRun) {
  LoadFiles(27);
  try {
    CalculateEnergyNeeds(rc(), files, 1);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), SetpointOrderMessage(1));
  }
}

}  // namespace
}  // namespace calc
