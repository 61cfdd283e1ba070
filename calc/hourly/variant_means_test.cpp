// The annual means a variant forms at its end: the cogeneration means of the building that the results
// file reports, and the means of a source that never ran.
#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/hourly/variant_sequence.h"

namespace calc {
namespace {

class VariantMeansTest : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{[] {
                  CommandLine line;
                  line.ZoneCount = 1;
                  return line;
                }(),
                ui, view};
};

// Two units, 50 % thermal / 80 % total and 40 % / 90 %: heat 500 + 400 kWh, fuel 1000 + 1000 kWh by
// the thermal efficiency and 625 + 444.4 kWh by the total one; fuel factors 1.1 / 0.22 and 1.3 / 0.3.
TEST_F(VariantMeansTest, CogenerationMeansOfTheBuilding) {
  BuildingHourPools& p = rc.carriers.pools;
  p.ChpHeatTotal = 900;
  p.ChpFuelByThermalEff = 2000;
  p.ChpFuelByTotalEff = 625.0f + 400.0f / 0.9f;
  p.ChpFuelTotal = 2000;
  p.ChpFuelNpeTotal = 1100 + 1300;
  p.ChpFuelCo2Total = 220 + 300;
  SetBuildingChpMeans(rc);
  const ChpResultFigures& f = rc.carriers.chpResults;
  EXPECT_NEAR(f.HeatShare, 45.0f, 1e-4f);
  EXPECT_NEAR(f.TotalEfficiency, 100.0f * 900.0f / (625.0f + 400.0f / 0.9f), 1e-4f);
  EXPECT_NEAR(f.ElectricEfficiency, f.TotalEfficiency - 45.0f, 1e-4f);
  EXPECT_NEAR(f.PrimaryFactorOwnUse, 1.2f, 1e-6f);
  EXPECT_NEAR(f.CO2FactorOwnUse, 0.26f, 1e-6f);
}

TEST_F(VariantMeansTest, NoCogenerationLeavesTheMeansAtZero) {
  rc.carriers.pools.ChpFuelTotal = 100;  // fuel without factors: nothing to weigh
  SetBuildingChpMeans(rc);
  const ChpResultFigures& f = rc.carriers.chpResults;
  EXPECT_EQ(f.HeatShare, 0.0f);
  EXPECT_EQ(f.TotalEfficiency, 0.0f);
  EXPECT_EQ(f.ElectricEfficiency, 0.0f);
  EXPECT_EQ(f.PrimaryFactorOwnUse, 0.0f);
  EXPECT_EQ(f.CO2FactorOwnUse, 0.0f);
}

// A source that never ran reports 100 for its efficiencies; its share is 0 beside a zone need and 100
// only where the zone needed nothing. The lighting factor becomes the mean of its hourly sum, or the
// reference factor where no hour was summed.
TEST_F(VariantMeansTest, SourcesThatNeverRanAndTheLightingFactorMean) {
  struct Case {
    float zone_need;
    float share;
    int32_t lit_hours;
    float lighting_factor;
  };
  for (const Case& c : {Case{500.0f, 0.0f, 4, 0.5f}, Case{0.0f, 100.0f, 0, 0.7f}}) {
    SCOPED_TRACE(c.zone_need);
    Zone& z = rc.Zones.At(1);
    z = Zone{};
    z.Zahrnout = true;
    z.osv_CinitelZavlNaSvetle = 2.0f;
    z.osv_pocetHod_VypocetCinZavlNaSvetle = c.lit_hours;
    z.osv_CinitelZavlNaSvetle_ref = 0.7f;
    z.vyt_PocetZdroju = 1;
    z.Qh[0] = c.zone_need;
    z.vyt_Zdroj[0].UcinnostDistribuce_IntRozvody = 3.0f;  // sums of hours that never came
    z.vyt_Zdroj[0].UcinnostSdileni = 3.0f;
    z.tv_PocetZdroju = 1;
    z.QW_need[0] = c.zone_need;
    FinishZoneMeans(rc, 1);
    const ZdrojVytapeni& h = z.vyt_Zdroj[0];
    EXPECT_EQ(h.UcinnostDistribuce_IntRozvody, 100.0f);
    EXPECT_EQ(h.UcinnostSdileni, 100.0f);
    EXPECT_EQ(h.UcinnostDistribuce, 100.0f);
    EXPECT_EQ(h.Podil, c.share);
    EXPECT_EQ(z.tv_Zdroj[0].UcinnostDistribuce, 100.0f);
    EXPECT_EQ(z.tv_Zdroj[0].Podil, c.share);
    EXPECT_FLOAT_EQ(z.osv_CinitelZavlNaSvetle, c.lighting_factor);
  }
}

// A source that ran: its hourly sums become means over its hours of operation, and the distribution
// efficiency is the need over the distributed heat outside the zone.
TEST_F(VariantMeansTest, MeansOfASourceThatRan) {
  Zone& z = rc.Zones.At(1);
  z.Zahrnout = true;
  z.vyt_PocetZdroju = 1;
  z.Qh[0] = 1000;
  ZdrojVytapeni& h = z.vyt_Zdroj[0];
  h.ProvozZaRok = 10;
  h.UcinnostDistribuce_IntRozvody = 950;  // 10 hours at 95 %
  h.UcinnostSdileni = 900;                // 10 hours at 90 %
  h.DistribuceVne = 50;
  h.DistribuceVne_ref = 100;
  h.QH_nd[0] = 400;
  h.QH_distr[0] = 1000;
  FinishZoneMeans(rc, 1);
  EXPECT_FLOAT_EQ(h.UcinnostDistribuce_IntRozvody, 95.0f);
  EXPECT_FLOAT_EQ(h.UcinnostSdileni, 90.0f);
  EXPECT_NEAR(h.UcinnostDistribuce, 100.0 * 400 / (0.9 * 1000 * 0.5), 1e-4);  // 88.9 %
  EXPECT_FLOAT_EQ(h.Podil, 40.0f);
}

}  // namespace
}  // namespace calc
