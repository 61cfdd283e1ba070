// Tests of the reference envelope areas, the q50 conversion, the design external temperature and the
// zone-interface matrix, on hand cases (areas summed by hand in the comments).
#include <gtest/gtest.h>

#include <memory>

#include "calc/run/recording_progress_view.h"
#include "calc/zones/reference_envelope.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using namespace common::records;

class ReferenceEnvelope : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;

  void Start(int zones) {
    builder.write();
    CommandLine line;
    line.ZoneCount = zones;
    line.TaskPrefix = builder.base().string();
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int z = 1; z <= zones; ++z) {
      rc->Zones.At(z).Zahrnout = true;
      rc->Zones.At(z).vyt_Ti[0] = 20.0f;
    }
  }
  void Opaque(int zone, const char* code, float slope, float area, float b = 1.0f) {
    auto& r = builder.add_to_zone<OpaqueRecordLayout>(zone);
    r.set_i16("IncludeInCalculation", 1);
    r.set_text("RequirementCode", code);
    r.set_f32("Slope", slope);
    r.set_f32("NetSurface", area);
    r.set_f32("UValue", 0.3f);
    r.set_f32("TemperatureReductionFactor", b);
  }
  void Window(int zone, const char* code, float slope, float w, float h, int16_t n) {
    auto& r = builder.add_to_zone<TransparentRecordLayout>(zone);
    r.set_i16("IncludeInCalculation", 1);
    r.set_text("RequirementCode", code);
    r.set_f32("Slope", slope);
    r.set_f32("Width", w);
    r.set_f32("Height", h);
    r.set_i16("WindowCount", n);
    r.set_f32("UValue", 1.2f);
    r.set_f32("TemperatureReductionFactor", 1.0f);
  }
  void SingleSpace(int zone, float area, float x) {
    auto& r = builder.add_to_zone<UnheatedSpaceRecordLayout>(zone);
    r.set_f32("SpaceInUse", 1.0f);
    r.set_f32("ApproxA", area);
    r.set_f32("ApproxU", 0.5f);
    r.set_f32("ApproxFactorB", x);
  }
};

TEST(DesignExternalTemperatureTest, WarmerThanMinusFiveGivesMinusFifteen) {
  UiThread ui;
  RecordingProgressView view;
  RunContext rc(CommandLine{}, ui, view);
  const std::pair<float, float> cases[] = {{0.0f, -15.0f}, {-4.9f, -15.0f}, {-5.0f, -5.0f}, {-18.0f, -18.0f}};
  for (const auto& [stored, expected] : cases) {
    rc.task.Record.set_f32("TeNavrhova", stored);
    EXPECT_EQ(DesignExternalTemperature(rc), expected) << stored;
  }
}

TEST_F(ReferenceEnvelope, AreasByTiltAndCode) {
  Opaque(1, "WallExtH11", 90.0f, 20.0f);   // facade
  Opaque(1, "WallExtH11", 60.0f, 2.0f);    // 60 deg is vertical: facade
  Opaque(1, "WallExtH11", 120.0f, 1.0f);   // 120 deg too
  Opaque(1, "WallExtH11", 59.9f, 5.0f);    // total only
  Opaque(1, "RoofSlop11", 45.0f, 10.0f);   // roof
  Opaque(1, "RoofSlop11", 75.0f, 8.0f);    // facade
  Opaque(1, "RoofFlat11", 90.0f, 3.0f);    // total only
  Opaque(1, "WallExtH11", 90.0f, 100.0f, 0.0f);  // b = 0: nothing
  Window(1, "WinExtVe11", 90.0f, 1.2f, 1.5f, 4);  // 7.2: windows and facade
  Window(1, "WinDoHTe11", 30.0f, 1.0f, 1.0f, 1);  // roof window: total only
  Window(1, "WinExtVe11", 20.0f, 1.0f, 2.0f, 1);  // other non-vertical opening: roof 2
  auto& cw = builder.add_to_zone<CurtainWallRecordLayout>(1);
  cw.set_i16("Included", 1);
  cw.set_f32("Slope", 90.0f);
  cw.set_f32("TotalArea", 50.0f);
  cw.set_f32("TotalTransparentArea", 35.0f);
  cw.set_f32("SectionU", 1.0f);
  cw.set_f32("ReductionFactor", 1.0f);
  auto& basement = builder.add_to_zone<FloorRecordLayout>(1);
  basement.set_i16("Included", 1);
  basement.set_i16("FloorType", 2);
  basement.set_i16("BasementScope", 0);
  basement.set_f32("FloorArea", 80.0f);
  basement.set_f32("HeatedBasementWallArea", 60.0f);  // 140 m2
  SingleSpace(1, 12.0f, 100005.0f);  // space at 5 degC: (20 - 5) / (20 + 15) > 0, counts
  SingleSpace(1, 7.0f, 100025.0f);   // space at 25 degC: heat flows in, does not count
  SingleSpace(1, 4.0f, 0.5f);        // b 0.5: counts
  Start(1);
  rc->task.Record.set_f32("TeNavrhova", -15.0f);
  SetupReferenceEnvelope(*rc);

  const Zone& z = rc->Zones.At(1);
  // total: 20 + 2 + 1 + 5 + 10 + 8 + 3 + 7.2 + 1 + 2 + 50 + 140 + 12 + 4 = 265.2
  EXPECT_NEAR(z.CelkObalPlocha, 265.2f, 1e-3);
  // facade: 20 + 2 + 1 + 8 + 7.2 + 50 = 88.2; windows 7.2 + 35 = 42.2; roof 10 + 2 = 12
  EXPECT_NEAR(z.SumaAPlast, 88.2f, 1e-3);
  EXPECT_NEAR(z.SumaAOkna, 42.2f, 1e-3);
  EXPECT_NEAR(z.SumaAStrecha, 12.0f, 1e-3);
  EXPECT_NEAR(rc->zoneModel.BuildingFacadeArea, 88.2f, 1e-3);
  EXPECT_NEAR(rc->zoneModel.BuildingWindowArea, 42.2f, 1e-3);
}

TEST_F(ReferenceEnvelope, Q50BecomesN50AndExcludedZonesAreSkipped) {
  Opaque(1, "WallExtH11", 90.0f, 400.0f);
  Opaque(2, "WallExtH11", 90.0f, 30.0f);
  Opaque(3, "WallExtH11", 90.0f, 30.0f);
  Start(3);
  Zone& z = rc->Zones.At(1);
  z.TypZadaniTesnosti = 1;
  z.n50 = 3.0f;  // q50 [m3/(h m2)]
  z.V = 1000.0f;
  rc->Zones.At(2).n50 = 3.0f;  // given as n50: unchanged
  rc->Zones.At(3).Zahrnout = false;
  rc->Zones.At(3).CelkObalPlocha = 7.0f;
  SetupReferenceEnvelope(*rc);
  EXPECT_FLOAT_EQ(z.n50, 1.2f);  // 3 x 400 / 1000
  EXPECT_FLOAT_EQ(rc->Zones.At(2).n50, 3.0f);
  EXPECT_FLOAT_EQ(rc->Zones.At(3).CelkObalPlocha, 7.0f);
  EXPECT_FLOAT_EQ(rc->zoneModel.BuildingFacadeArea, 430.0f);
}

TEST_F(ReferenceEnvelope, InterfaceMatrixDirectsTheAirAndSharesTheRest) {
  auto link = [&](int first, int second, float flow) -> ZoneLinkRecord& {
    auto& r = builder.add<ZoneLinkRecordLayout>();
    r.set_i16("FirstZoneIndex", static_cast<int16_t>(first - 1));
    r.set_i16("SecondZoneIndex", static_cast<int16_t>(second - 1));
    r.set_f32("AirFlow", flow);
    return r;
  };
  auto& r1 = link(5, 2, 200.0f);  // stored from 5 to 2
  r1.set_f32("GroundHeatTransfer", 4.0f);
  r1.set_i16("ConstructionIncluded", 1, 0);
  r1.set_f32("ConstructionA", 10.0f, 0);
  r1.set_f32("ConstructionU", 0.5f, 0);
  r1.set_f32("UN20", 0.4f, 0);
  r1.set_i16("BridgeIncluded", 1, 3);
  r1.set_f32("BridgeLength", 5.0f, 3);
  r1.set_f32("BridgePsi", 0.1f, 3);
  auto& r2 = link(2, 5, 100.0f);  // a second record of the pair: constructions count, air and ground not
  r2.set_f32("GroundHeatTransfer", 9.0f);
  r2.set_i16("ConstructionIncluded", 1, 0);
  r2.set_f32("ConstructionA", 2.0f, 0);
  r2.set_f32("ConstructionU", 1.0f, 0);
  auto& r3 = link(1, 3, 360.0f);  // zone 3 not included
  r3.set_f32("GroundHeatTransfer", 1.0f);
  link(4, 1, 360.0f);  // stored the other way: air into zone 1 from 4
  link(1, 2, -720.0f);  // negative: from zone 2 into zone 1
  Start(5);
  rc->Zones.At(3).Zahrnout = false;
  LoadZoneInterfaceMatrix(*rc);

  const ZoneInterfaceMatrix& m = rc->zoneInterfaces;
  // Air +200 m3/h from 5 into 2: 1211 x 200 / 3600 = 67.278 W/K into zone 2 from 5.
  EXPECT_NEAR(m.Cell(2, 5).Hv, 67.2778f, 1e-3);
  EXPECT_EQ(m.Cell(5, 2).Hv, 0.0f);
  // Ht: 10 x 0.5 + 2 x 1 + 5 x 0.1 + ground 4 = 11.5, both ways.
  for (auto [a, b] : {std::pair{2, 5}, std::pair{5, 2}}) {
    const ZoneInterfaceCell c = m.Cell(a, b);
    EXPECT_NEAR(c.Ht, 11.5f, 1e-5);
    EXPECT_NEAR(c.Ht_ref, 10 * 0.4f + 0.5f, 1e-5);  // reference U 0 of the second record adds 0
    EXPECT_NEAR(c.HtNK_ref, 4.0f, 1e-5);
    EXPECT_NEAR(c.HtTJ, 0.5f, 1e-5);
    EXPECT_NEAR(c.SumaA, 12.0f, 1e-5);
  }
  EXPECT_NEAR(m.Cell(1, 4).Hv, 121.1f, 1e-3);  // 1211 x 0.1, into zone 1
  EXPECT_EQ(m.Cell(4, 1).Hv, 0.0f);
  EXPECT_NEAR(m.Cell(1, 2).Hv, 242.2f, 1e-3);  // 1211 x 0.2, into zone 1
  EXPECT_EQ(m.Cell(1, 3).Hv, 0.0f);
  EXPECT_EQ(m.Cell(3, 1).Ht, 0.0f);
}

TEST_F(ReferenceEnvelope, FlowIntoTheHigherZoneDoesNotStopTheNextRecordOfThePair) {
  // Only an Hv of the cell (lower, higher) stops a later record; air into the higher zone lands in
  // the other cell, so both records add their flow and their ground coefficient.
  for (auto [flow, ground] : {std::pair{360.0f, 1.0f}, std::pair{720.0f, 2.0f}}) {
    auto& r = builder.add<ZoneLinkRecordLayout>();
    r.set_i16("FirstZoneIndex", 0);
    r.set_i16("SecondZoneIndex", 1);
    r.set_f32("AirFlow", flow);
    r.set_f32("GroundHeatTransfer", ground);
  }
  Start(2);
  LoadZoneInterfaceMatrix(*rc);
  const ZoneInterfaceMatrix& m = rc->zoneInterfaces;
  EXPECT_NEAR(m.Cell(2, 1).Hv, 1211 * 0.3f, 1e-3);
  EXPECT_EQ(m.Cell(1, 2).Hv, 0.0f);
  EXPECT_NEAR(m.Cell(1, 2).Ht, 3.0f, 1e-5);
  EXPECT_NEAR(m.Cell(2, 1).Ht, 3.0f, 1e-5);
}

TEST_F(ReferenceEnvelope, NoInterfaceFileLeavesTheMatrixZero) {
  Start(2);
  LoadZoneInterfaceMatrix(*rc);
  EXPECT_EQ(rc->zoneInterfaces.Cell(1, 2).Ht, 0.0f);
  EXPECT_EQ(rc->zoneInterfaces.Cell(2, 1).Hv, 0.0f);
}

}  // namespace
}  // namespace calc
