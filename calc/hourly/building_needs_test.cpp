// Building sums of needs: the building's months are the sums of the zones' months, the shares the
// largest zone share, and months without need are removed from the zones first.
#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/hourly/building_needs.h"

namespace calc {
namespace {

class BuildingNeedsTest : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  RunContext rc{[] {
                  CommandLine line;
                  line.ZoneCount = 3;
                  return line;
                }(),
                ui, view};

  void SetUp() override {
    for (int zone = 1; zone <= 3; ++zone) {
      Zone& z = rc.Zones.At(zone);
      z.Zahrnout = zone != 3;  // zone 3 is excluded and must add nothing
      z.Vytapeni = true;
      for (int m = 1; m <= 12; ++m) {
        z.Qh[static_cast<std::size_t>(m)] = 10.0f * m * zone;
        z.Qt_H[static_cast<std::size_t>(m)] = 20.0f * m * zone;
        z.Qv_H[static_cast<std::size_t>(m)] = 5.0f * zone;
        z.Qgi_H[static_cast<std::size_t>(m)] = 4.0f * zone;
        z.Qs_okna_H[static_cast<std::size_t>(m)] = 6.0f * zone;
        z.Qs_okna_ref_H[static_cast<std::size_t>(m)] = 1000.0f;  // never taken in variant 1
      }
    }
    rc.Zones.At(1).Fh[3] = 40.0f;
    rc.Zones.At(2).Fh[3] = 75.0f;
    rc.Zones.At(1).Qh[7] = 0.0f;  // zone 1 has no July need
  }
};

TEST_F(BuildingNeedsTest, SumsEqualTheSumOfTheZones) {
  SumZoneNeedsToBuilding(rc, 1);
  const Building& b = rc.buildings.EvaluatedBuilding;
  EXPECT_FLOAT_EQ(b.sum_Qh[1], 10.0f + 20.0f);
  EXPECT_FLOAT_EQ(b.sum_Qt_H[2], 40.0f + 80.0f);
  EXPECT_FLOAT_EQ(b.sum_Qs_okna_H[4], 6.0f + 12.0f);
  // July: only zone 2 (zone 1's month removed)
  EXPECT_FLOAT_EQ(b.sum_Qt_H[7], 280.0f);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).Qt_H[7], 0.0f);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).Qs_okna_H[7], 0.0f);
  double year = 0;
  for (int m = 1; m <= 12; ++m) year += rc.Zones.At(1).Qh[static_cast<std::size_t>(m)] + rc.Zones.At(2).Qh[static_cast<std::size_t>(m)];
  EXPECT_NEAR(b.sum_Qh[0], year, 1e-3);
  EXPECT_NEAR(rc.Zones.At(1).Qh[0], 10.0 * (78 - 7), 1e-3);
  EXPECT_FLOAT_EQ(b.sum_Fh[3], 75.0f);
  EXPECT_FLOAT_EQ(b.sum_Fh[0], 0.0f);
  // UtF_H of January: (Qt + Qv - Qh) / G = (60 + 15 - 30) / 30
  EXPECT_NEAR(b.sum_UtF_H[1], 45.0 / 30.0, 1e-6);
  EXPECT_FLOAT_EQ(b.sum_Qc[0], 0.0f);
  EXPECT_FLOAT_EQ(b.sum_UtF_C[1], 0.0f);
}

TEST_F(BuildingNeedsTest, ReferenceVariantTakesTheReferenceSolarGains) {
  SumZoneNeedsToBuilding(rc, 2);
  EXPECT_FLOAT_EQ(rc.buildings.ReferenceBuilding.sum_Qs_okna_H[1], 2000.0f);
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_Qh[1], 0.0f);
}

TEST_F(BuildingNeedsTest, OtherVariantOnlyFormsYearsAndRemovesMonths) {
  SumZoneNeedsToBuilding(rc, 4);
  EXPECT_FLOAT_EQ(rc.Zones.At(1).Qt_H[7], 0.0f);
  EXPECT_GT(rc.Zones.At(2).Qh[0], 0.0f);
  EXPECT_FLOAT_EQ(rc.buildings.EvaluatedBuilding.sum_Qh[0], 0.0f);
}

// Cooling follows the variant's own cooling switch: a zone cooled only in the evaluated building adds
// nothing to the reference sums and keeps its cooling months; a slightly negative heating month is
// removed after the zone's year was formed with it.
TEST_F(BuildingNeedsTest, CoolingFollowsTheVariantsSwitchAndNegativeMonthsStayInTheZoneYear) {
  Zone& z = rc.Zones.At(2);
  z.Chlazeni = true;
  z.Chlazeni_ref = false;
  z.Qc[1] = 0.0f;  // no need: pruned only where the zone counts as cooled
  z.Qt_C[1] = 7.0f;
  z.Qc[6] = 50.0f;
  z.Qt_C[6] = 30.0f;
  z.Qv_C[6] = 10.0f;
  z.Qgi_C[6] = 60.0f;
  z.Qs_okna_C[6] = 40.0f;
  z.Qh[5] = -0.5f;
  z.Qt_H[5] = 3.0f;
  SumZoneNeedsToBuilding(rc, 2);
  EXPECT_FLOAT_EQ(rc.buildings.ReferenceBuilding.sum_Qc[6], 0.0f);
  EXPECT_FLOAT_EQ(z.Qt_C[1], 7.0f);
  EXPECT_FLOAT_EQ(z.Qt_H[5], 0.0f);
  EXPECT_NEAR(z.Qh[0], 20.0 * 78 - 100.0 - 0.5, 1e-3);

  SumZoneNeedsToBuilding(rc, 1);
  const Building& b = rc.buildings.EvaluatedBuilding;
  EXPECT_FLOAT_EQ(z.Qt_C[1], 0.0f);
  EXPECT_FLOAT_EQ(b.sum_Qc[6], 50.0f);
  EXPECT_FLOAT_EQ(b.sum_Qc[0], 50.0f);
  EXPECT_NEAR(b.sum_UtF_C[6], (60.0 + 40.0 - 50.0) / 40.0, 1e-6);
  EXPECT_FLOAT_EQ(b.sum_UtF_C[1], 0.0f);  // no losses: the factor is 0
}

}  // namespace
}  // namespace calc
