// The corrections of the systematic thermal bridges, air gaps, fasteners and inverted roofs, and the
// share fields' arithmetic.
#include "main/calculators/ucorrection/u_corrections.h"

#include <gtest/gtest.h>

#include "main/calculators/ucorrection/section_bridges.h"
#include "main/calculators/ucorrection/section_shares.h"

namespace calculators {
namespace {

// The thickness d is in metres, so d / lambda is the layer's resistance: 0.1 / 0.04 = 2.5.
SectionLayer Layer(const char* name, float d, float lambda) { return {1, name, d, lambda}; }

// The worked example: section 1 (90 %) two layers 0.1 m / 0.04; section 2 (10 %) 0.15 m / 0.2 then 0.05 m / 0.04.
struct WorkedExample {
  SectionInputs in;
  SectionLayerTable table{};
  // The layers add up to resistances of 5 in section 1 and 0.75 + 1.25 = 2 in section 2, or 5.17
  // and 2.17 with rsi + rse = 0.17. The expected values below follow from these.
  WorkedExample() {
    in.count = 2, in.share = {90, 10, 0, 0}, in.shown = {true, true, false, false}, in.rsi = 0.13f, in.rse = 0.04f;
    table[0][0] = Layer("EPS", 0.1f, 0.04f);
    table[0][1] = Layer("EPS", 0.1f, 0.04f);
    table[1][0] = Layer("Beton", 0.15f, 0.2f);
    table[1][1] = Layer("EPS", 0.05f, 0.04f);
  }
};

TEST(SectionBridges, WorkedExampleLimitsAndCorrection) {
  WorkedExample x;
  // The sections act as parallel paths weighted by their shares: 1 / (0.9 / 5.17 + 0.1 / 2.17) =
  // 4.542.
  EXPECT_NEAR(CalcUpperLimitTotal(x.in, x.table), 4.542f, 0.001f);
  // Here the shares weight the conductivities slice by slice: 0.15 m at 0.9 * 0.04 + 0.1 * 0.2 =
  // 0.056, then 0.05 m at 0.04, gives 2.679 + 1.25 = 3.929. The total below adds 0.17.
  EXPECT_NEAR(CalcLowerLimitLayers(x.in, x.table), 3.929f, 0.001f);
  EXPECT_NEAR(CalcLowerLimitTotal(x.in, x.table), 4.099f, 0.001f);
  const BridgeCorrection c = CalculateCorrections(x.in, x.table, x.table[0]);
  EXPECT_EQ(c.check, SectionCheck::Passed);
  EXPECT_FALSE(c.differsFromPage);
  EXPECT_FALSE(c.limitsApart);
  // The mean of both limits is 4.320, and 1 / 4.320 - 1 / 5.17 = 0.038.
  EXPECT_NEAR(c.deltaU, 0.038f, 0.0005f);
}

// The near misses bracket the tolerances: a share sum may be off by 0.0005 but not by 0.002, and a
// thickness by 0.00009 m but not by 0.0002 m.
TEST(SectionBridges, ChecksInOrder) {
  struct Case {
    std::array<float, 4> shares;
    float secondThickness;
    SectionCheck expected;
  } cases[] = {
      {{50, 50}, 0.2f, SectionCheck::FirstNotPrevailing}, {{100, 0}, 0.2f, SectionCheck::ShareNotPositive},
      {{60, 40.0005f}, 0.2f, SectionCheck::Passed},       {{60, 40.002f}, 0.2f, SectionCheck::SharesNot100},
      {{60, 40}, 0.20009f, SectionCheck::Passed},         {{60, 40}, 0.2002f, SectionCheck::ThicknessesDiffer},
  };
  for (const Case& c : cases) {
    WorkedExample x;
    x.in.share = c.shares;
    // The first layer of section 2 keeps its 0.15 m, so the second takes the rest and the
    // section's total becomes c.secondThickness.
    x.table[1][1].thickness = c.secondThickness - 0.15f;
    EXPECT_EQ(CalculateCorrections(x.in, x.table, x.table[0]).check, c.expected)
        << c.shares[1] << " " << c.secondThickness;
  }
  // The shares stay at a valid 90 and 10, so the empty table alone decides the result.
  WorkedExample none;
  none.table = {};
  EXPECT_EQ(CalculateCorrections(none.in, none.table, none.table[0]).check, SectionCheck::NoLayers);
}

TEST(SectionBridges, PageComparisonIgnoresCaseAndBlanksButNotStaleRows) {
  WorkedExample x;
  SectionComposition page = x.table[0];
  page[0].name = "  eps ";
  page[1].thickness = 0.10009f;
  EXPECT_TRUE(SectionMatches(x.table[0], page));
  // Row 7 is empty in the section, so a leftover name there is enough to break the match.
  page[7].name = "stale";
  EXPECT_FALSE(SectionMatches(x.table[0], page));
  EXPECT_TRUE(CalculateCorrections(x.in, x.table, page).differsFromPage);
}

TEST(SectionBridges, EqualSectionsGiveZeroAndSectionsEndingEarlyStillEnd) {
  WorkedExample x;
  x.table[1] = x.table[0];
  x.in.share = {60, 40};
  // With identical sections both limits equal section 1's own 5.17, which leaves nothing to
  // correct.
  EXPECT_NEAR(CalculateCorrections(x.in, x.table, x.table[0]).deltaU, 0, 1e-6f);
  // Section 2 ends 0.00005 m before section 1: no boundary beyond it, the loop ends at section 1's end.
  WorkedExample early;
  early.table[1][1].thickness = 0.04995f;
  // The slices up to 0.15 m give only 2.68, so a sum above 3.9 shows that the last slice was
  // counted.
  EXPECT_GT(CalcLowerLimitLayers(early.in, early.table), 3.9f);
  // Four staggered sections: about 60 slices, all summed.
  SectionInputs in;
  in.count = 4, in.share = {40, 20, 20, 20}, in.shown = {true, true, true, true};
  SectionLayerTable many{};
  for (int j = 0; j < kSectionCount; ++j)
    for (int i = 0; i < kSectionLayers; ++i) {
      // The first layers of 10, 2.5, 5 and 7.5 mm shift the boundaries against each other, and
      // layer 14 makes up the difference so that every section is 0.15 m thick.
      const float first = j == 0 ? 0.01f : 0.0025f * j;
      many[j][i] = Layer("m", i == 0 ? first : (i == 14 ? 0.02f - first : 0.01f), 1);
    }
  // At a conductivity of 1 the resistance equals the thickness, so a lost slice would show as a
  // sum below 0.15.
  EXPECT_NEAR(CalcLowerLimitLayers(in, many), 0.15f, 1e-4f);
}

TEST(UCorrections, AirGapsFastenersAndInvertedRoofs) {
  EXPECT_NEAR(AirGapCorrection(2, 4, 5, 0.13f, 0.04f), 0.024f, 0.0005f);
  // The resistance of 6 exceeds the 5 of all layers and is limited to it, so the ratio stays below
  // 1.
  EXPECT_NEAR(AirGapCorrection(1, 6, 5, 0.13f, 0.04f), 0.01f * (5 / 5.17f) * (5 / 5.17f), 1e-6f);
  // All-zero input must give exactly 0; a NaN from 0 / 0 would fail the comparison.
  EXPECT_EQ(AirGapCorrection(0, 0, 0, 0, 0), 0.0f);
  FastenerInput f{false, 0, 50, 3, 18.1f, 0.1f, 0, 2.5f, 3.0f};
  // 0.8 * 50 * 18.1e-6 * 3 / 0.1 * (2.5 / 3)² = 0.0151, the area being converted from mm² to m².
  EXPECT_NEAR(FastenerCorrection(f), 0.015f, 0.0005f);
  f.recess = 0.02f;
  // The recess scales the result by (0.1 - 0.02) / 0.1 = 0.8, from 0.0151 to 0.0121.
  EXPECT_NEAR(FastenerCorrection(f), 0.012f, 0.0005f);
  f.d0 = 0;
  EXPECT_EQ(FastenerCorrection(f), 0.0f);
  // The type selects a value per fastener, multiplied by the 6 pieces: 0.008 * 6 = 0.048 for type
  // 5.
  for (const auto& [type, expected] : {std::pair{5, 0.048f}, {2, 0.024f}, {3, 0.012f}, {4, 0.012f}})
    EXPECT_NEAR(FastenerCorrection(FastenerInput{false, type, 0, 6}), expected, 1e-6f) << type;
  // With the flag set the entered 0.002 replaces the value of type 2, giving 0.012 instead of
  // 0.024.
  EXPECT_NEAR(FastenerCorrection(FastenerInput{true, 2, 0.002f, 6}), 0.012f, 1e-6f);
  EXPECT_NEAR(InvertedRoofCorrection(*LocationRainfall(8), 3, 3.5f, *ArrangementDrainage(1)), 0.026f, 0.0005f);
  EXPECT_EQ(InvertedRoofCorrection(-1, 3, 3.5f, 83), 0.0f);
  EXPECT_NEAR(InvertedRoofCorrection(1, 5, 3.5f, 100), 0.0481f, 1e-6f);
  // Index 0 yields an empty optional, so a caller has to test the result before dereferencing it.
  EXPECT_FALSE(LocationRainfall(0));
  EXPECT_EQ(AnchorCrossSection("Kotva2"), 18.1f);
  EXPECT_EQ(AnchorCrossSection("LAMBDA"), 0.0f);
}

// Fields 8 to 11 stand for s[0] to s[3]. The filled field gets 100 minus the other shares,
// unclipped: 100 - 60 - 64 = -24. Two empty shares leave the remainder undecided and nothing is
// written.
TEST(SectionShares, BalancingFollowsTheKeystrokeTable) {
  struct Case {
    int n, changed;
    std::array<float, 4> s;
    std::optional<int> field;
    float value;
  } cases[] = {
      {2, 8, {65, 0, 0, 0}, 9, 35},    {2, 9, {65, 0, 0, 0}, std::nullopt, 0},
      {3, 8, {6, 0, 30, 0}, 9, 64},    {3, 8, {60, 64, 30, 0}, 10, -24},
      {3, 9, {0, 20, 10, 0}, 8, 70},   {4, 8, {60, 0, 0, 30}, std::nullopt, 0},
      {4, 8, {60, 15, 10, 5}, 11, 15}, {4, 10, {70, 0, 10, 5}, 9, 15},
      {4, 10, {0, 20, 10, 5}, 8, 65},  {1, 8, {50, 0, 0, 0}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto w = BalanceShares(c.n, c.changed, c.s);
    // Stopping here on a mismatch guarantees that c.field holds a value wherever w does.
    ASSERT_EQ(w.has_value(), c.field.has_value()) << c.n << " " << c.changed;
    if (w) {
      EXPECT_EQ(w->field, *c.field);
      EXPECT_FLOAT_EQ(w->value, c.value);
    }
  }
}

TEST(SectionShares, ReadingCountsAndDiagram) {
  EXPECT_EQ(ReadSectionShare("-5", ','), 1.0f);
  EXPECT_EQ(ReadSectionShare("150", ','), 99.0f);
  // Text without a number reads as 0 and is not raised to the lower limit of 1, unlike "-5".
  EXPECT_EQ(ReadSectionShare("-", ','), 0.0f);
  // Halves round to the even number before the limits 2 and 4 apply: "2,5" gives 2 and "3,5" gives
  // 4.
  for (const auto& [text, n] : {std::pair{"7", 4}, {"-3", 2}, {"", 2}, {"2,5", 2}, {"3,5", 4}, {"3", 3}})
    EXPECT_EQ(SectionCountFromText(text, ',', 2, 4), n) << text;
  // The heights share out a fixed 2176: 1741 + 435 here, and 1523.5 + 436 + 216.5 for three
  // sections.
  const auto two = SectionDiagram(2, {80, 20, 0, 0});
  EXPECT_FLOAT_EQ(two[0].height, 1741);
  EXPECT_FLOAT_EQ(two[1].top, 3541);
  EXPECT_FLOAT_EQ(two[1].height, 435);
  const auto three = SectionDiagram(3, {70, 20, 10, 0});
  EXPECT_FLOAT_EQ(three[0].height, 1523.5f);
  EXPECT_FLOAT_EQ(three[1].height, 436);
  EXPECT_FLOAT_EQ(three[2].height, 216.5f);
}

}  // namespace
}  // namespace calculators
