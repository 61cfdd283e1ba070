// Tests of the no-data and presence checks of the per-zone record files.
#include <fstream>

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "common/records/collector_system_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/transparent_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using namespace common::records;

// Each test gets its own directory and builder, since gtest makes a new fixture object per test,
// so files of one test never reach another. The checks read from disk by a path prefix, so records
// added to the builder count only after write() has put them there.
class InputFileChecks : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  std::string prefix() const { return builder.base().string(); }
};

TEST_F(InputFileChecks, MissingFilesMeanNoData) {
  builder.write();
  EXPECT_TRUE(NoOpaqueConstructionData(prefix(), 1));
  EXPECT_TRUE(NoWindowData(prefix(), 1));
  EXPECT_FALSE(AnyOpaqueConstructionUsed(prefix(), 1));
  EXPECT_FALSE(AnyWindowUsed(prefix(), 1));
  EXPECT_FALSE(AnyWindowJunctionBridge(prefix(), 1));
}

// Zones 1 and 2 swap roles between the two record types, so a check that looked into the wrong
// zone's file would fail: the opaque record counts only in zone 2, the window only in zone 1.
TEST_F(InputFileChecks, OnlyIncludedRecordsWithValuesCount) {
  builder.add_to_zone<OpaqueRecordLayout>(1).set_f32("NetSurface", 12.0f);  // not included
  auto& used = builder.add_to_zone<OpaqueRecordLayout>(2);
  used.set_i16("IncludeInCalculation", 1);
  used.set_f32("UValue", 0.2f);
  auto& window = builder.add_to_zone<TransparentRecordLayout>(1);
  window.set_i16("IncludeInCalculation", 1);
  window.set_f32("SolarTransmittance", 0.5f);  // width, height and U are 0
  // This window lacks the include flag, so zone 2 has no window data, yet its psi value is enough
  // for AnyWindowJunctionBridge, which does not depend on that flag.
  builder.add_to_zone<TransparentRecordLayout>(2).set_f32("PsiHead", 0.1f);
  builder.write();

  EXPECT_TRUE(NoOpaqueConstructionData(prefix(), 1));
  EXPECT_FALSE(AnyOpaqueConstructionUsed(prefix(), 1));
  EXPECT_FALSE(NoOpaqueConstructionData(prefix(), 2));
  EXPECT_TRUE(AnyOpaqueConstructionUsed(prefix(), 2));
  EXPECT_FALSE(NoWindowData(prefix(), 1));
  EXPECT_TRUE(AnyWindowUsed(prefix(), 1));
  EXPECT_TRUE(NoWindowData(prefix(), 2));
  EXPECT_TRUE(AnyWindowJunctionBridge(prefix(), 2));
  EXPECT_FALSE(AnyWindowJunctionBridge(prefix(), 1));
}

TEST_F(InputFileChecks, AFileOfAWrongLengthStopsTheRun) {
  builder.add_to_zone<OpaqueRecordLayout>(1);
  builder.write();
  // Opened with app, the stream keeps the record already written and adds one byte, so the length
  // no longer fits whole records. The temporary stream closes at the end of the statement, so the
  // byte is in the file before the check reads it.
  std::ofstream(prefix() + "S01", std::ios::binary | std::ios::app) << "x";
  try {
    (void)NoOpaqueConstructionData(prefix(), 1);
    // Reached only when the check returns normally. FAIL records the failure and leaves the test
    // by a plain return, so the handler below does not see it.
    FAIL() << "no fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), kInputDataMessage);
  }
}

TEST_F(InputFileChecks, CurtainWallsCountOnlyWhenIncludedWithAValue) {
  builder.add_to_zone<CurtainWallRecordLayout>(1).set_f32("SectionArea", 20.0f);  // not included
  // A flag without a value: zone 2 is where the two checks part. NoCurtainWallData wants a value
  // besides the flag, while AnyCurtainWallUsed is satisfied by the flag alone.
  auto& empty = builder.add_to_zone<CurtainWallRecordLayout>(2);
  empty.set_i16("Included", 1);
  auto& wall = builder.add_to_zone<CurtainWallRecordLayout>(3);
  wall.set_i16("Included", 1);
  wall.set_f32("RecommendedU", 0.8f);
  builder.write();
  EXPECT_TRUE(NoCurtainWallData(prefix(), 1));
  EXPECT_FALSE(AnyCurtainWallUsed(prefix(), 1));
  EXPECT_TRUE(NoCurtainWallData(prefix(), 2));
  EXPECT_TRUE(AnyCurtainWallUsed(prefix(), 2));
  EXPECT_FALSE(NoCurtainWallData(prefix(), 3));
}

// Each row: a ground record set by method and case and one value; whether it counts as data.
TEST(GroundRecordEmpty, JudgesOnlyTheValuesOfItsMethodAndCase) {
  struct Case {
    int16_t method, floor_type;
    FloorRecord::F32 field;
    float value;
    bool empty;
  };
  // EdgePsi shows the dependence on the case: 0.2 is ignored under case 2, while -0.2 counts under
  // case 0. The sign matters by field: a negative ReductionFactor, JunctionPsi or WindShieldFactor
  // is data, but an UnheatedAirVolume of -1 is not.
  const Case cases[] = {
      {1, 0, "ReducedU", 0.3f, false},          {1, 0, "FloorArea", 50.0f, true},  // method 1 ignores the rest
      {1, 0, "ReductionFactor", -0.5f, false},  {0, 0, "JunctionPsi", -0.1f, false},
      {0, 2, "FloorArea", 50.0f, false},        {0, 2, "HeatedBasementDepth", 2.0f, false},
      {0, 2, "SlabWallThickness", 0.4f, true},  // a value of another case does not count
      {0, 2, "EdgePsi", 0.2f, true},            {0, 0, "EdgePsi", -0.2f, false},
      {0, 1, "WindShieldFactor", -0.05f, false}, {0, 1, "CrawlBaseDepth", 0.5f, false},
      {0, 3, "UnheatedBasementDepth", 1.5f, false}, {0, 3, "UnheatedAirVolume", -1.0f, true},
      {0, 5, "FloorArea", 0.0f, true},         {2, 0, "ReducedU", 0.3f, true},  // no such method
  };
  for (const auto& c : cases) {
    // A new record for each row, so that a value set for one row cannot make a later row count as
    // data.
    FloorRecord r;
    r.set_i16("CalcMethod", c.method);
    r.set_i16("FloorType", c.floor_type);
    r.set_f32(c.field, c.value);
    EXPECT_EQ(GroundRecordEmpty(r), c.empty) << c.field.field().name << " method " << c.method << " case "
                                             << c.floor_type;
  }
}

TEST_F(InputFileChecks, GroundDataNeedsTheIncludeFlag) {
  auto& excluded = builder.add_to_zone<FloorRecordLayout>(1);
  excluded.set_f32("FloorArea", 80.0f);
  auto& included = builder.add_to_zone<FloorRecordLayout>(2);
  included.set_i16("Included", 1);
  included.set_f32("FloorArea", 80.0f);
  builder.write();
  EXPECT_TRUE(NoGroundContactData(prefix(), 1));
  EXPECT_FALSE(NoGroundContactData(prefix(), 2));
  EXPECT_TRUE(NoGroundContactData(prefix(), 3));
}

TEST_F(InputFileChecks, UnheatedSpaceByInputModeAndInUseRounding) {
  // SpaceInUse is a float that acts as a flag after rounding: 0.5 gives 0 and leaves zone 1 out,
  // 1.4 gives 1 and takes zone 2 in. The b-factor is the same in both, so only the rounding
  // decides.
  auto approx = [](float in_use) {
    UnheatedSpaceRecord r;
    r.set_f32("SpaceInUse", in_use);
    r.set_f32("ApproxFactorB", -0.4f);  // mode 0: a b-factor other than 0 counts
    return r;
  };
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, approx(0.5f));  // 0.5 rounds to 0
  builder.add_to_zone<UnheatedSpaceRecordLayout>(2, approx(1.4f));
  auto detailed = approx(1.0f);
  detailed.set_i16("CalcMethod", 1);  // the approximate values no longer count
  builder.add_to_zone<UnheatedSpaceRecordLayout>(3, detailed);
  auto glazed = detailed;
  glazed.set_f32("GlazedA_e", 2.0f, 9);  // area without a count: product 0
  glazed.set_i16("GlazedInUse_e", 1, 9);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(4, glazed);
  // Element 9 now has a second nonzero value, and that one counts by itself: zone 5 differs from
  // zone 4 in GlazedSolarG_e only, while the area still has no count.
  glazed.set_f32("GlazedSolarG_e", 0.6f, 9);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(5, glazed);
  builder.write();
  EXPECT_TRUE(NoUnheatedSpaceData(prefix(), 1));
  EXPECT_FALSE(NoUnheatedSpaceData(prefix(), 2));
  EXPECT_TRUE(NoUnheatedSpaceData(prefix(), 3));
  EXPECT_TRUE(NoUnheatedSpaceData(prefix(), 4));
  EXPECT_FALSE(NoUnheatedSpaceData(prefix(), 5));
}

TEST_F(InputFileChecks, PhotovoltaicsNeedAllEightValuesCollectorsAllFive) {
  PvSystemRecord pv;
  pv.set_f32("PanelSurface", 1.6f);
  pv.set_i16("PanelCount", 10);
  // Five values here, with the surface and the count above, make seven. The angular loss factor is
  // held back, so zones 1 and 2 differ in that one value.
  for (const PvSystemRecord::F32 f : {PvSystemRecord::F32("InverterEuroEfficiency"),
                                      PvSystemRecord::F32("NominalOperatingTemperature"),
                                      PvSystemRecord::F32("InverterMaxEfficiency"),
                                      PvSystemRecord::F32("PowerTemperatureCoefficient"),
                                      PvSystemRecord::F32("PanelEfficiency")})
    pv.set_f32(f, 0.5f);
  builder.add_to_zone<PvSystemRecordLayout>(1, pv);  // seven values: not enough
  pv.set_f32("AngularLossFactor", 0.95f);
  builder.add_to_zone<PvSystemRecordLayout>(2, pv);
  CollectorSystemRecord k;
  k.set_f32("CollectorAperture", 2.0f);
  k.set_i16("CollectorCount", 3);
  k.set_f32("MeanFluidTemperature", 50.0f);
  k.set_f32("Eta0", 0.8f);
  builder.add_to_zone<CollectorSystemRecordLayout>(1, k);  // a1 missing
  k.set_f32("LossCoefficientA1", 3.5f);
  builder.add_to_zone<CollectorSystemRecordLayout>(2, k);
  builder.write();
  EXPECT_TRUE(NoPhotovoltaicData(prefix(), 1));
  EXPECT_FALSE(NoPhotovoltaicData(prefix(), 2));
  EXPECT_TRUE(NoSolarCollectorData(prefix(), 1));
  EXPECT_FALSE(NoSolarCollectorData(prefix(), 2));
}

TEST_F(InputFileChecks, ThermalBridgesAndTheEnvelopeSummary) {
  auto& linear = builder.add_to_zone<ThermalBridgeRecordLayout>(1);
  linear.set_i16("LinearInUse", 1, 4);
  linear.set_f32("LinearLength", 12.0f, 4);  // a length without psi: data, but no linear bridge
  auto& point = builder.add_to_zone<ThermalBridgeRecordLayout>(2);
  point.set_i16("PointInUse", 1, 9);
  point.set_f32("PointChi", 0.05f, 9);
  // The include flag is not set on this window, yet its sill psi gives zone 1 a linear bridge in
  // the summary, although AnyLinearBridge is false for the same zone.
  builder.add_to_zone<TransparentRecordLayout>(1).set_f32("PsiSill", 0.04f);
  builder.write();

  EXPECT_FALSE(NoThermalBridgeData(prefix(), 1, false));
  EXPECT_TRUE(NoThermalBridgeData(prefix(), 1, true));  // bridges taken approximately
  EXPECT_FALSE(AnyLinearBridge(prefix(), 1));
  EXPECT_FALSE(AnyPointBridge(prefix(), 1));
  EXPECT_TRUE(AnyPointBridge(prefix(), 2));

  const auto zone1 = ZoneEnvelopeDataPresent(prefix(), 1, true, false, true, false);
  EXPECT_FALSE(zone1.constructions);
  EXPECT_TRUE(zone1.linear_bridges);  // from the window's sill junction
  EXPECT_FALSE(zone1.point_bridges);
  // Only the second of the four flags differs from the call above. Setting it takes the window
  // junctions out, and since zone 1's linear bridge came from there alone, linear_bridges turns
  // false.
  const auto zone1_no_openings = ZoneEnvelopeDataPresent(prefix(), 1, true, true, true, false);
  EXPECT_FALSE(zone1_no_openings.linear_bridges);
  const auto zone2 = ZoneEnvelopeDataPresent(prefix(), 2, false, false, false, false);
  EXPECT_TRUE(zone2.point_bridges);
  EXPECT_FALSE(ZoneEnvelopeDataPresent(prefix(), 2, false, false, false, true).point_bridges);
}

TEST_F(InputFileChecks, ZoneInterfacesAndTheirFlags) {
  builder.write();
  EXPECT_TRUE(NoZoneInterfaceData(prefix()));
  EXPECT_THROW((void)AnyInterfaceFlag(prefix()), FatalError);  // DT3 is opened without looking first

  ZoneLinkRecord flagged;
  flagged.set_i16("ConstructionIncluded", 1, 2);  // entered, but without values
  builder.add<ZoneLinkRecordLayout>(flagged);
  ZoneLinkRecord bridge;
  bridge.set_i16("BridgeIncluded", 1, 0);
  // A negative psi still counts as a value. The record before it is flagged but empty, so this one
  // is what makes the file hold interface data.
  bridge.set_f32("BridgePsi", -0.1f, 0);
  builder.add<ZoneLinkRecordLayout>(bridge);
  builder.write();
  EXPECT_FALSE(NoZoneInterfaceData(prefix()));
  EXPECT_TRUE(AnyInterfaceFlag(prefix()));
  EXPECT_TRUE(AnyInterfaceFlag2(prefix()));
}

TEST_F(InputFileChecks, VentilationDevicesOfUnheatedSpaces) {
  builder.write();
  EXPECT_TRUE(NoVentilationDeviceData(prefix()));
  UnheatedSpaceUseRecord r;
  r.set_f32("OtherElectricity", -3.0f);
  r.set_f32("IncludeInCalculation", 0.4f);
  builder.add<UnheatedSpaceUseRecordLayout>(r);
  builder.write();
  EXPECT_TRUE(NoVentilationDeviceData(prefix()));
  // The include field is a float here: 0.4 does not switch the device on, 1.0 does. The
  // electricity stays at -3 in both records, so a value below zero counts as data.
  r.set_f32("IncludeInCalculation", 1.0f);
  builder.add<UnheatedSpaceUseRecordLayout>(r);
  builder.write();
  EXPECT_FALSE(NoVentilationDeviceData(prefix()));
}

TEST_F(InputFileChecks, VentilationSourceDataTakesTheLastGivenRecordOfTheName) {
  EXPECT_FALSE(FindVentilationSourceData(prefix(), "VZT 1").found);  // no DT5
  auto device = [](const char* name, float given, float first) {
    EquipmentRecord r;
    r.set_text("Name", name);
    r.set_f32("MonthlyFanPowerGiven", given);
    // Twelve different values, from first to first + 11, so a shifted month would show: the record
    // starting at 200 must end at 211.
    for (std::size_t m = 0; m < 12; ++m) r.set_f32("MonthlySpecificFanPower", first + static_cast<float>(m), m);
    return r;
  };
  builder.add<EquipmentRecordLayout>(device("VZT 1", 1.0f, 100.0f));
  builder.add<EquipmentRecordLayout>(device("VZT 1", 1.0f, 200.0f));
  builder.add<EquipmentRecordLayout>(device("VZT 1", 0.0f, 300.0f));  // fan power not given
  builder.add<EquipmentRecordLayout>(device("VZT 2", 1.0f, 400.0f));
  builder.write();
  // Three records carry this name. The last has its fan power not given and is passed over, so the
  // second wins over the first: 200, not 100 or 300. Spaces around the name are ignored in the
  // lookup, while its letter case counts, as the lowercase name below shows.
  const auto found = FindVentilationSourceData(prefix(), "  VZT 1 ");
  ASSERT_TRUE(found.found);
  EXPECT_FLOAT_EQ(found.values[0], 200.0f);
  EXPECT_FLOAT_EQ(found.values[11], 211.0f);
  EXPECT_FALSE(FindVentilationSourceData(prefix(), "vzt 1").found);
}

}  // namespace
}  // namespace calc
