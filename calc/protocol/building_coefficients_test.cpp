// Tests of the building coefficients and mean values: hand-calculated sums over two included zones and
// one excluded zone, the variant columns, the approximate bridges, the heating season and its edges.
#include "calc/protocol/building_coefficients.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

struct BuildingFixture : ::testing::Test {
  ZoneArray zones;
  BuildingZones b{zones, 3};

  void SetUp() override {
    Zone& a = zones.At(1);
    a.Zahrnout = true;
    a.CelkObalPlocha = 100;
    a.V = 180;
    a.ProcentoVzduchu = 90;  // enclosed 200 m3
    a.Tim = 20;
    a.vyt_Ti.fill(20);
    a.Hd = 50; a.HdTJ = 5; a.Hg = 20; a.HgTJ = 2; a.Hu = 10; a.HuTJ = 1; a.HtConstTemp = 4; a.Hv = 16;
    a.Hd_ref = 40; a.HdTJ_ref = 4; a.Hg_ref = 18; a.Hu_ref = 8; a.HtConstTemp_ref = 3; a.Hv_ref = 15;
    a.Hd_ABC = 30; a.HdTJ_ABC = 3; a.Hg_ABC = 15; a.Hu_ABC = 6; a.HtConstTemp_ABC = 2;
    Zone& c = zones.At(2);
    c.Zahrnout = true;
    c.CelkObalPlocha = 60;
    c.V = 100;
    c.ProcentoVzduchu = 100;
    c.Tim = 15;
    c.vyt_Ti.fill(15);
    c.VazbyPriblizne = true;
    c.Hd = 20; c.HdTJ = 2; c.Hg = 0; c.Hu = 6; c.HuTJ = 3; c.HtConstTemp = 0; c.Hv = 4;
    Zone& excluded = zones.At(3);
    excluded.CelkObalPlocha = 1000;
    excluded.Hd = 1000;
    excluded.Hv = 1000;
  }
};

TEST_F(BuildingFixture, TotalsAndVariantCoefficients) {
  EXPECT_FLOAT_EQ(TotalEnvelopeSurface(b), 160.0f);
  EXPECT_FLOAT_EQ(TotalEnclosedVolume(b), 300.0f);  // 180 x 100 / 90 + 100
  // Zone 1: Ht 84, Hv 16; zone 2: Ht 26, Hv 4.
  EXPECT_FLOAT_EQ(BuildingHT(b, 1), 110.0f);
  EXPECT_FLOAT_EQ(BuildingHV(b, 1), 20.0f);
  EXPECT_FLOAT_EQ(BuildingH(b, 1), 130.0f);
  EXPECT_FLOAT_EQ(BuildingHT(b, 2), 69.0f);
  EXPECT_FLOAT_EQ(BuildingH(b, 2), 84.0f);
  EXPECT_FLOAT_EQ(BuildingHT(b, 3), 53.0f);
  EXPECT_FLOAT_EQ(BuildingH(b, 3), 68.0f);  // the NZEB 2022 reference uses Hv_ref
  EXPECT_FLOAT_EQ(BuildingHV(b, 3), 15.0f);
  for (int bad : {0, 4}) {
    EXPECT_EQ(BuildingH(b, bad), 0.0f);
    EXPECT_EQ(BuildingHBridges(b, bad), 0.0f);
  }
  EXPECT_FLOAT_EQ(BuildingUem(b, 1), 110.0f / 160.0f);
  EXPECT_FLOAT_EQ(ZoneUem(zones.At(1)), 0.84f);
  EXPECT_FLOAT_EQ(ZoneGrossVolume(zones.At(1)), 200.0f);  // 180 x 100 / 90
  Zone no_share = zones.At(1);
  no_share.ProcentoVzduchu = 0;
  EXPECT_EQ(ZoneGrossVolume(no_share), 180.0f);  // the air volume itself
}

TEST_F(BuildingFixture, BridgesSplitWhicheverWayTheyAreGiven) {
  // Zone 1 exact: Hd 45, Hg 18, Hu 9, bridges 8; zone 2 approximate: Hd 18, Hg 0, Hu 6 whole, bridges 2.
  EXPECT_FLOAT_EQ(BuildingHd(b, 1), 63.0f);
  EXPECT_FLOAT_EQ(BuildingHg(b, 1), 18.0f);
  EXPECT_FLOAT_EQ(BuildingHu(b, 1), 15.0f);
  EXPECT_FLOAT_EQ(BuildingHBridges(b, 1), 10.0f);
  EXPECT_FLOAT_EQ(BuildingHd(b, 1) + BuildingHg(b, 1) + BuildingHu(b, 1) + BuildingHBridges(b, 1), 106.0f);
  EXPECT_FLOAT_EQ(BuildingHBridges(b, 2), 4.0f);
  EXPECT_FLOAT_EQ(BuildingHd(b, 3), 27.0f);
}

TEST_F(BuildingFixture, MeanTemperaturesAndDesignLoss) {
  // Weights 100 (zone 1) and 30 (zone 2): (2000 + 450) / 130.
  EXPECT_FLOAT_EQ(MeanInternalTemperature(b, true, 0), 2450.0f / 130.0f);
  EXPECT_FLOAT_EQ(MeanInternalTemperature(b, false, 5), 17.5f);
  EXPECT_FLOAT_EQ(BuildingMeanInternalTemperature(b, true), 2450.0f / 130.0f);
  // Ground of zone 1 at (20 - 5) / (20 + 15); zone 2 has no ground.
  EXPECT_NEAR(BuildingDesignHeatLossCoefficient(b, -15, 5), 50 + 10 + 4 + 16 + 20 * 15.0 / 35.0 + 30, 1e-4);
  // A zone at the design external temperature counts its ground whole instead of dividing by zero.
  EXPECT_FLOAT_EQ(BuildingDesignHeatLossCoefficient(b, 20, 5), 50 + 10 + 4 + 16 + 20 + 30);
}

TEST(BuildingCoefficients, NoIncludedZone) {
  ZoneArray zones;
  zones.At(1).Hd = 10;
  const BuildingZones b{zones, 1};
  EXPECT_EQ(TotalEnvelopeSurface(b), 0.0f);
  EXPECT_EQ(BuildingH(b, 1), 0.0f);
  EXPECT_EQ(BuildingUem(b, 1), 0.0f);
  EXPECT_EQ(MeanInternalTemperature(b, true, 0), 20.0f);
  EXPECT_EQ(BuildingMeanInternalTemperature(b, false), 20.0f);
}

TEST_F(BuildingFixture, HeatingSeason) {
  Monthly13 shares{};
  Monthly12 te{};
  te.fill(0);
  shares[1] = 100;  // January: 31 days at -2
  te[0] = -2;
  shares[2] = 50;   // February: 14 days at 1
  te[1] = 1;
  shares[7] = -10;  // a negative share is left out
  te[6] = 30;
  EXPECT_FLOAT_EQ(HeatingSeasonDays(shares), 45.0f);
  EXPECT_FLOAT_EQ(HeatingSeasonMeanExternal(shares, te), (-62.0f + 14.0f) / 45.0f);
  const float ti = 2450.0f / 130.0f;
  EXPECT_NEAR(HeatingSeasonMeanInternal(b, shares, true), ti, 1e-4);
  EXPECT_NEAR(HeatingDegreeDays(b, shares, te), 45.0 * (ti + 48.0 / 45.0), 1e-2);

  const Monthly13 none{};
  EXPECT_EQ(HeatingSeasonDays(none), 0.0f);
  EXPECT_EQ(HeatingSeasonMeanExternal(none, te), 0.0f);
  EXPECT_EQ(HeatingSeasonMeanInternal(b, none, true), 0.0f);
  EXPECT_EQ(HeatingDegreeDays(b, none, te), 0.0f);
}

TEST(BuildingCoefficients, NormalisationAndWindowCorrection) {
  EXPECT_FLOAT_EQ(NormalizeTo3422(1711, 100), 200.0f);
  EXPECT_EQ(NormalizeTo3422(0, 100), 100.0f);
  EXPECT_EQ(NormalizeTo3422(-5, 100), 100.0f);
  EXPECT_EQ(NormalizeTo3422(3422, 100), 100.0f);
  // Facade 100, openings 60: E = 10, sum 200 - 15 + 3.
  EXPECT_FLOAT_EQ(CorrectedSumAUN20b(200, 100, 60), 188.0f);
  EXPECT_EQ(CorrectedSumAUN20b(200, 100, 50), 200.0f);
}

}  // namespace
}  // namespace calc
