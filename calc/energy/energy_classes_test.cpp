// Energy classes and heating-need limits: band boundaries (a value on a boundary takes the better
// class), rounded boundaries, the fallback to totals, and the limit curves.
#include "calc/energy/energy_classes.h"

#include <gtest/gtest.h>

#include <vector>

namespace calc {
namespace {

TEST(EnergyClasses, ExactBoundariesBelongToTheBetterClass) {
  EXPECT_EQ(ClassLetter(70.0f, 100.0f), "A");
  EXPECT_EQ(ClassLetter(70.5f, 100.0f), "B");
  EXPECT_EQ(ClassLetter(290.0f, 100.0f), "F");
  EXPECT_EQ(ClassLetter(291.0f, 100.0f), "G");
  EXPECT_EQ(ClassLetterHeating(true, 1200.0f, 1500.0f), "B");   // 1200 = 0.8 x 1500
  EXPECT_EQ(ClassLetterHeating(false, 1200.0f, 1500.0f), "2");
  EXPECT_EQ(ClassLetterCooling(false, 2.6f, 1.0f), "7");
  EXPECT_EQ(ClassLetterFans(true, 0.9f, 1.0f), "C");
  EXPECT_EQ(ClassLetterHumidity(true, 1.0f, 1.0f), "C");
  EXPECT_EQ(ClassLetterHotWater(true, 1.5f, 1.0f), "F");
  EXPECT_EQ(ClassLetterLighting(true, 1.1f, 1.0f), "D");
}

TEST(EnergyClasses, TransmittanceOnABoundaryAsByHand) {
  // Two-decimal values whose single-precision product lies a hair below the boundary by hand.
  struct Case {
    float uem, reference;
    const char* letter;
  } cases[] = {
      {0.36f, 0.40f, "B"},  // 0.9 x 0.40
      {0.37f, 0.40f, "C"},
      {0.63f, 0.90f, "A"},  // 0.7 x 0.90
      {0.30f, 0.25f, "C"},  // 1.2 x 0.25
      {0.85f, 0.50f, "D"},  // 1.7 x 0.50
  };
  for (const Case& c : cases) EXPECT_EQ(ClassLetter(c.uem, c.reference), c.letter) << c.uem << " / " << c.reference;
}

TEST(EnergyClasses, RoundedBoundaries) {
  EXPECT_EQ(ClassLetterRounded(true, 70.0f, 100.0f), "A");
  EXPECT_EQ(ClassLetterRounded(true, 71.0f, 100.0f), "B");
  // R = 1.3: boundaries 0.91 -> 1, 1.17 -> 1, 1.56 -> 2.
  EXPECT_EQ(ClassLetterRounded(true, 1.0f, 1.3f), "A");
  EXPECT_EQ(ClassLetterRounded(true, 1.05f, 1.3f), "C");
  EXPECT_EQ(ClassLetterRounded2(false, 80.0f, 100.0f), "1");
  EXPECT_EQ(ClassLetterRounded2(false, 371.0f, 100.0f), "7");
  EXPECT_EQ(RoundViaText(2.5), 3.0);
  EXPECT_EQ(RoundViaText(-2.5), -3.0);
  EXPECT_EQ(RoundViaText(123456789.0), 123456800.0);
}

TEST(EnergyClasses, ByTypeFallsBackToTotals) {
  EXPECT_EQ(ClassLetterByType(1, 50.0f, 4.0f, 0.0f, 0.0f), "");
  EXPECT_EQ(ClassLetterByType(1, 50.0f, 4.0f, 1500.0f, 1200.0f), "B");
  // Lighting: threshold 1 for the value, so 3 against 6 per m2 is classified (ratio 0.5: A).
  EXPECT_EQ(ClassLetterByType(6, 6.0f, 3.0f, 1000.0f, 5000.0f), "A");
  // A reference per area below 5 also falls back.
  EXPECT_EQ(ClassLetterByType(2, 4.0f, 40.0f, 100.0f, 300.0f), "G");
  EXPECT_FALSE(ClassLetterByType(7, 50.0f, 40.0f, 1.0f, 1.0f).has_value());
}

TEST(HeatingNeedLimit, CurvesAndZoneCases) {
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 100, 50), 30.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 150, 50), 40.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 150, 70), 50.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 150, 95), 60.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 100, 20), 20.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(false, 100, 95), 50.0f);
  EXPECT_FLOAT_EQ(HeatingNeedLimitCurve(true, 5, 500), 40.0f);

  const ZoneHeatingNeed typed{1, 200.0f, 10000.0f};
  const ZoneHeatingNeed plain{0, 200.0f, 10000.0f};  // d = 50, area above 120
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(typed, 0, false), 3.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(typed, 1, false), 10.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(typed, 2, false), 40.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(plain, 1, true), 20.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(plain, 1, false), 25.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(plain, 2, false), 40.0f);
  EXPECT_FLOAT_EQ(ZoneHeatingNeedLimit(plain, 3, false), 0.0f);
  // Area 0 counts as 1: d is the need itself (50 -> small-zone curve 20 + 20/2).
  EXPECT_FLOAT_EQ(ZoneHeatingClassValue(ZoneHeatingNeed{0, 0.0f, 50.0f}), 30.0f);
}

TEST(NoRefCoolingInType1Zones, OnlyIncludedType1ZonesCount) {
  EXPECT_TRUE(NoRefCoolingInType1Zones({}));
  const std::vector<ZoneReferenceCooling> zones = {{true, 2, true}, {false, 1, true}, {true, 1, false}};
  EXPECT_TRUE(NoRefCoolingInType1Zones(zones));
  const std::vector<ZoneReferenceCooling> cooled = {{true, 0, false}, {true, 1, true}};
  EXPECT_FALSE(NoRefCoolingInType1Zones2(cooled));
}

}  // namespace
}  // namespace calc
