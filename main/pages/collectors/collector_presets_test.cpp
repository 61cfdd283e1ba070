// The collector page's knowledge of collectors: the 17 presets by name, the modifier estimates and the
// curve derived from its 50° value, and the scale both curves share.
#include <gtest/gtest.h>

#include "main/pages/collectors/collector_presets.h"
#include "main/ui/number_pattern.h"

namespace pages::collectors {
namespace {

TEST(CollectorPresets, EveryPresetIsFoundByItsNameInAnyCase) {
  for (const CollectorPreset& preset : kCollectorPresets) {
    EXPECT_EQ(FindCollectorPreset(preset.name), &preset) << preset.name;
    EXPECT_GE(preset.type, 0);
    EXPECT_LE(preset.type, 2);  // no preset is a tube collector with a reflector
    EXPECT_GT(preset.aperture, 0);
    EXPECT_GT(preset.eta0, 0);
  }
  const CollectorPreset* kpw = FindCollectorPreset("PLOCHÝ KOLEKTOR KPW 1 (REGULUS)  ");
  ASSERT_NE(kpw, nullptr);
  EXPECT_EQ(kpw, &kCollectorPresets[7]);
  EXPECT_EQ(PatternText(kpw->a2, kpw->a2Decimals, kpw->a2Decimals, ','), "0,010");
  EXPECT_EQ(FindCollectorPreset("plochý kolektor KPW"), nullptr);
  EXPECT_EQ(PatternText(kCollectorPresets[3].a2, kCollectorPresets[3].a2Decimals, kCollectorPresets[3].a2Decimals, ','),
            "0,000");
}

TEST(CollectorModifiers, EstimatesAndTheCurveDerivedFrom50) {
  EXPECT_FLOAT_EQ((*TransverseEstimate(2))[5], 1.49f);
  EXPECT_FLOAT_EQ((*LongitudinalEstimate(3))[3], 1.00f);
  EXPECT_EQ(LongitudinalEstimate(4), nullptr);
  EXPECT_EQ(TransverseEstimate(-1), nullptr);
  // 0.92 at 50° gives the flat glazed collector's estimate.
  const auto derived = DeriveLongitudinalFrom50(0.92);
  ASSERT_TRUE(derived);
  const char* expected[] = {"1,00", "0,99", "0,98", "0,96", "0,86", "0,72", "0,36"};
  for (std::size_t j = 0; j < 7; ++j) EXPECT_EQ(PatternText((*derived)[j], 2, 2, ','), expected[j]) << j;
  const auto low = DeriveLongitudinalFrom50(0.2);  // 60° and 70° negative: 0, and so 80°
  ASSERT_TRUE(low);
  EXPECT_EQ((*low)[4], 0);
  EXPECT_EQ((*low)[5], 0);
  EXPECT_EQ((*low)[6], 0);
  EXPECT_FALSE(DeriveLongitudinalFrom50(1));
  EXPECT_FALSE(DeriveLongitudinalFrom50(0));
}

TEST(CollectorModifiers, BothCurvesShareOneScale) {
  struct Case {
    ModifierCurve own, other;
    double min, max;
  };
  const ModifierCurve flat = *LongitudinalEstimate(0);
  const ModifierCurve ones{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const ModifierCurve halves{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  for (const Case& c : {Case{flat, *TransverseEstimate(2), 0, 1.49}, Case{ones, ones, -1, 3}, Case{halves, halves, 0.5, 1}}) {
    const ModifierScale scale = ModifierCurveScale(c.own, c.other);
    EXPECT_NEAR(scale.min, c.min, 1e-6);
    EXPECT_NEAR(scale.unitsPerValue, 490 / (c.max - c.min) / 1.01, 1e-3);
  }
}

}  // namespace
}  // namespace pages::collectors
