#include "common/records/plausibility.h"

#include <gtest/gtest.h>

#include <limits>

namespace common::records {
namespace {

using enum PlausibilityRuleId;

// A few values per rule: what real buildings and materials have, what is rare, what cannot be.
TEST(Plausibility, JudgesEachRuleAgainstItsRanges) {
  struct Case {
    PlausibilityRuleId rule;
    double value;
    Plausibility verdict;
  };
  const Case cases[] = {
      {GroundFloorArea, 0.5, Plausibility::Plausible},      // a two-storey house
      {GroundFloorArea, 1.2, Plausibility::Unusual},        // external dimensions against internal ones
      {GroundFloorArea, 62500.0, Plausibility::Impossible}, // 10 km² under a 160 m² house
      {OpeningArea, 0.25, Plausibility::Plausible},
      {OpeningArea, 0.9, Plausibility::Unusual},            // a glass facade
      {OpeningArea, 1.5, Plausibility::Impossible},
      {OpeningAreaInConstruction, 0.85, Plausibility::Plausible},  // a shopfront
      {OpeningAreaInConstruction, 0.95, Plausibility::Unusual},    // a door in a short piece of wall
      {OpeningAreaInConstruction, 1.2, Plausibility::Impossible},
      {EnvelopePerVolume, 0.7, Plausibility::Plausible},
      {EnvelopePerVolume, 3.0, Plausibility::Unusual},
      {EnvelopePerVolume, 40.0, Plausibility::Impossible},
      {HotWaterPerArea, 0.36, Plausibility::Plausible},     // 3 persons, 40 l a day, 120 m²
      {HotWaterPerArea, 10.0, Plausibility::Unusual},
      {HotWaterPerArea, 54750.0, Plausibility::Impossible},
      {HotWaterPerPerson, 15.0, Plausibility::Plausible},
      {HotWaterPerPerson, 500.0, Plausibility::Unusual},
      {LayerConductivity, 0.04, Plausibility::Plausible},   // mineral wool
      {LayerConductivity, 0.005, Plausibility::Unusual},    // a vacuum panel
      {LayerConductivity, 380.0, Plausibility::Unusual},    // copper
      {LayerConductivity, 1e-6, Plausibility::Impossible},
      {LayerConductivity, 1000.0, Plausibility::Impossible},
      {LayerConductivity, -0.1, Plausibility::Impossible},
      {LayerDensity, 2400.0, Plausibility::Plausible},      // concrete
      {LayerDensity, 1e6, Plausibility::Impossible},
      {LayerHeatCapacity, 840.0, Plausibility::Plausible},
      {LayerHeatCapacity, 385.0, Plausibility::Plausible},  // copper sheet
      {LayerHeatCapacity, 130.0, Plausibility::Unusual},    // lead
      {LayerHeatCapacity, 5.0, Plausibility::Impossible},
  };
  for (const Case& c : cases)
    EXPECT_EQ(judge(plausibility_rule(c.rule), c.value), c.verdict) << plausibility_rule(c.rule).what << " " << c.value;
}

TEST(Plausibility, NoNumberIsImpossibleAndEveryUsualRangeLiesInsideThePhysicalOne) {
  for (const PlausibilityRule& rule : plausibility_rules()) {
    EXPECT_EQ(judge(rule, std::numeric_limits<double>::quiet_NaN()), Plausibility::Impossible) << rule.what;
    EXPECT_GE(rule.usual.lowest, rule.physical.lowest) << rule.what;
    EXPECT_LE(rule.usual.highest, rule.physical.highest) << rule.what;
    EXPECT_FALSE(rule.usual_text.empty()) << rule.what;
  }
}

}  // namespace
}  // namespace common::records
