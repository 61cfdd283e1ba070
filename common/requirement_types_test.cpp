/*
 * Checks the required U-value lookups, the rounding and temperature corrections, and the override
 * taken from a task's window type records, against worked figures. A lookup fills the un20, un and
 * urec of a RequiredU and returns whether it knew the code, while the corrections change un and
 * urec in place as separate floats. The table-driven tests put the code or temperature into the
 * failure message, so that a failing row can be told from its neighbours. The override tests share
 * a fixture that builds the records in a temporary folder, and they must call the builder's write
 * before the types can be found.
 */
#include "common/requirement_types.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/records/window_type_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace common {
namespace {

// Absolute tolerance: wide enough for single-precision noise such as 0.7f * 0.45f against 0.315f,
// yet far below the 0.001 step of the finest expected figures.
constexpr float kTol = 1e-5f;

// A failure is reported at these lines and not at the caller's, so `what` has to identify the
// case.
void ExpectValues(const RequiredU& v, float un20, float un, float urec, const std::string& what) {
  EXPECT_NEAR(v.un20, un20, kTol) << what;
  EXPECT_NEAR(v.un, un, kTol) << what;
  EXPECT_NEAR(v.urec, urec, kTol) << what;
}

struct CodeCase {
  const char* code;
  float un20;
  float urec;
};

// The code lists of the type pages: the 2011 group alone, or the 2022 group, the shared codes and the
// rest of the 2011 group.
TEST(OfferedCodeTexts, FollowTheEdition) {
  // The blanks around the edition must not matter. The ids run without a gap: 18845 - 18821 + 1 =
  // 25.
  const std::vector<int> y2011 = OfferedCodeTextIds(kConstructionCodeTexts2011, kConstructionCodeTexts2022, " 2011 ");
  // Stops the test here on a wrong size, because front() and back() of an empty vector are
  // undefined.
  ASSERT_EQ(y2011.size(), 25u);
  EXPECT_EQ(y2011.front(), 18821);
  EXPECT_EQ(y2011.back(), 18845);
  const std::vector<int> y2022 = OfferedCodeTextIds(kConstructionCodeTexts2011, kConstructionCodeTexts2022, "2022");
  // 45 = 20 codes of 2022 (19460 to 19479) + the 2 shared ones (18844, 18845) + the other 23 of
  // 2011 (18821 to 18843). The shared ones move ahead and are not repeated at the end.
  ASSERT_EQ(y2022.size(), 45u);
  EXPECT_EQ(y2022[0], 19460);
  EXPECT_EQ(y2022[19], 19479);
  EXPECT_EQ(y2022[20], 18844);
  EXPECT_EQ(y2022[21], 18845);
  EXPECT_EQ(y2022[22], 18821);
  EXPECT_EQ(y2022.back(), 18843);
  // The same order for openings, compared in full: 5 new, 2 shared, then the 6 remaining.
  EXPECT_EQ(OfferedCodeTextIds(kOpeningCodeTexts2011, kOpeningCodeTexts2022, "2022"),
            (std::vector<int>{19480, 19481, 19482, 19483, 19484, 18866, 18867, 18860, 18861, 18862, 18863, 18864, 18865}));
}

TEST(RequiredU2011, EveryCodeGivesItsRequiredAndRecommendedValue) {
  const CodeCase cases[] = {
      {"WallExtH11", 0.30f, 0.25f}, {"WallExtL11", 0.30f, 0.20f}, {"RoofSlop11", 0.30f, 0.20f},
      {"RoofFlat11", 0.24f, 0.16f}, {"FloorExt11", 0.24f, 0.16f}, {"FloorAtt11", 0.30f, 0.20f},
      {"WallAttH11", 0.30f, 0.25f}, {"WallAttL11", 0.30f, 0.20f}, {"FloorGro11", 0.45f, 0.30f},
      {"WallGrou11", 0.45f, 0.30f}, {"CeilIntU11", 0.60f, 0.40f}, {"WallIntU11", 0.60f, 0.40f},
      {"CeilIntT11", 0.75f, 0.50f}, {"WallIntT11", 0.75f, 0.50f}, {"CeilTemE11", 0.75f, 0.50f},
      {"WallTemE11", 0.75f, 0.50f}, {"FloorTeG11", 0.85f, 0.60f}, {"WallTemG11", 0.85f, 0.60f},
      {"WallNeig11", 1.05f, 0.70f}, {"Ceil_10C11", 1.05f, 0.70f}, {"Wall_10C11", 1.30f, 0.90f},
      {"Ceil_5C_11", 2.20f, 1.45f}, {"Wall_5C_11", 2.70f, 1.80f}, {"WinExtVe11", 1.50f, 1.20f},
      {"WinExtSl11", 1.40f, 1.10f}, {"DoorExtV11", 1.70f, 1.20f}, {"WinDoHTe11", 3.50f, 2.30f},
      {"WinDoTeE11", 3.50f, 2.30f}, {"WinExtST11", 2.60f, 1.70f}, {"CoolCham11", -100, -100},
      {"IndivInput", -100, -100},
  };
  for (const auto& c : cases) {
    // Starts from 9, a figure no row expects, so a field the lookup fails to write shows up.
    RequiredU v{9, 9, 9};
    EXPECT_TRUE(GetRequiredU2011(c.code, 0.0, v)) << c.code;
    // un20 is expected twice because the lookup sets un equal to un20; correcting un for
    // temperature is a separate call. The -100 rows are known codes without a requirement, so they
    // still return true.
    ExpectValues(v, c.un20, c.un20, c.urec, c.code);
  }
}

TEST(RequiredU2022, EveryCodeGivesItsRequiredAndRecommendedValue) {
  const CodeCase cases[] = {
      {"WallExtH22", 0.30f, 0.21f},  {"WallExtL22", 0.30f, 0.21f},  {"RoofSlop22", 0.30f, 0.21f},
      {"RoofFlat22", 0.24f, 0.168f}, {"FloorExt22", 0.24f, 0.168f}, {"FloorGro22", 0.45f, 0.315f},
      {"WallGrou22", 0.45f, 0.315f}, {"FloorCrw22", 0.30f, 0.21f},  {"FloorAtt22", 0.30f, 0.21f},
      {"WallAttH22", 0.30f, 0.21f},  {"WallAttL22", 0.30f, 0.21f},  {"Ceil_IUh22", 0.85f, 0.595f},
      {"Wall_IUh22", 0.85f, 0.595f}, {"Ceil_IUu22", 0.30f, 0.21f},  {"Wall_IUu22", 0.30f, 0.21f},
      {"WallNeig22", 1.05f, 0.735f}, {"Ceil_10C22", 1.05f, 0.735f}, {"Wall_10C22", 1.30f, 0.91f},
      {"Ceil_5C_22", 2.20f, 1.54f},  {"Wall_5C_22", 2.70f, 1.89f},  {"WinExtVe22", 1.50f, 1.05f},
      {"WinExtSl22", 1.50f, 1.05f},  {"DoorExtV22", 1.70f, 1.19f},  {"WinDoHUh22", 3.00f, 2.10f},
      {"WinDoHUu22", 1.50f, 1.05f},  {"CoolCham11", -100, -100},    {"IndivInput", -100, -100},
  };
  for (const auto& c : cases) {
    RequiredU v{9, 9, 9};
    EXPECT_TRUE(GetRequiredU2022(c.code, 0.0, v)) << c.code;
    ExpectValues(v, c.un20, c.un20, c.urec, c.code);
    // Ties the recommended value to 70 % of the required one, e.g. 0.7 * 0.24 = 0.168. The -100
    // mark must come through unscaled, not as -70. The 2011 set has no such fixed ratio: 0.30 goes
    // with 0.25 or with 0.20.
    EXPECT_NEAR(v.urec, c.un20 < 0 ? -100 : 0.7f * c.un20, kTol) << c.code;
  }
}

TEST(RequiredU, CodesOutsideTheSetLeaveTheValuesUnchanged) {
  // Matching is exact: another edition's code, a different letter case or a missing last character
  // all make a code unknown.
  const char* foreign_to_2011[] = {"WallExtH22", "CurtWall22", "", "wallexth11", "WallExtH1", "XYZ"};
  for (const char* code : foreign_to_2011) {
    // Three different values, so that a partial write or a swap of fields is noticed as well.
    RequiredU v{1, 2, 3};
    EXPECT_FALSE(GetRequiredU2011(code, 0.0, v)) << code;
    ExpectValues(v, 1, 2, 3, code);
  }
  const char* foreign_to_2022[] = {"WallExtH11", "CurtainW11", "indivinput"};
  for (const char* code : foreign_to_2022) {
    RequiredU v{1, 2, 3};
    EXPECT_FALSE(GetRequiredU2022(code, 0.0, v)) << code;
    ExpectValues(v, 1, 2, 3, code);
  }
}

TEST(RequiredU, CodeIsFoundWithBlanksAroundIt) {
  RequiredU v;
  EXPECT_TRUE(GetRequiredU2011("  WallExtH11   ", 0.0, v));
  ExpectValues(v, 0.30f, 0.30f, 0.25f, "blanks");
  // Reuses v on purpose: all three fields must be overwritten with the new code's values.
  EXPECT_TRUE(GetRequiredU2022(" FloorGro22", 0.0, v));
  ExpectValues(v, 0.45f, 0.45f, 0.315f, "blanks 2022");
}

TEST(RequiredU, CurtainWallsFollowTheGlazedFraction) {
  struct Case { const char* code; double fw; float un; float urec; };
  // The 2011 requirement bends at a fraction of 0.5: 0.30 + 1.4 * 0.5 = 1.00, then 0.70 + 0.6 *
  // 0.6 = 1.06. A single straight line from 0.30 to 1.30 would give 0.90 at 0.6, which is why that
  // row is there.
  const Case cases[] = {
      {"CurtainW11", 0.0, 0.30f, 0.20f}, {"CurtainW11", 0.5, 1.00f, 0.70f}, {"CurtainW11", 0.6, 1.06f, 0.80f},
      {"CurtainW11", 1.0, 1.30f, 1.20f}, {"CurtWall22", 0.0, 0.25f, 0.175f}, {"CurtWall22", 0.5, 0.85f, 0.595f},
      {"CurtWall22", 1.0, 1.30f, 0.91f},
  };
  for (const auto& c : cases) {
    RequiredU v;
    // The fifth character tells the two codes apart: 'a' in CurtainW11, 'W' in CurtWall22.
    const bool known = c.code[4] == 'a' ? GetRequiredU2011(c.code, c.fw, v) : GetRequiredU2022(c.code, c.fw, v);
    EXPECT_TRUE(known);
    ExpectValues(v, c.un, c.un, c.urec, std::string(c.code) + " fw=" + std::to_string(c.fw));
  }
}

TEST(RequiredU, TheEditionDecidesWhichSetACodeIsComputedWith) {
  // The calls below that pass no edition depend on this default; changing it reverses their
  // expected results.
  EXPECT_EQ(kStandardEdition, "2011");
  EXPECT_FALSE(UsesEdition2022Rules("WallExtH22"));
  EXPECT_TRUE(UsesEdition2022Rules("WallExtH22", "2022"));
  // IndivInput and CoolCham11 belong to both sets, so here the edition decides and not the code.
  EXPECT_TRUE(UsesEdition2022Rules("IndivInput", "2022"));
  EXPECT_TRUE(UsesEdition2022Rules("CoolCham11 ", "2022"));
  EXPECT_FALSE(UsesEdition2022Rules("WallExtH11", "2022"));

  RequiredU v{1, 2, 3};
  EXPECT_FALSE(GetRequiredU("WallExtH22", 0.0, v));  // built for 2011: a 2022 code changes nothing
  ExpectValues(v, 1, 2, 3, "2022 code under 2011");
  EXPECT_TRUE(GetRequiredU("WallExtH22", 0.0, v, "2022"));
  ExpectValues(v, 0.30f, 0.30f, 0.21f, "2022 code under 2022");
  // A 2011 code stays usable under 2022 and keeps its own recommended value, 0.25 and not 0.21.
  EXPECT_TRUE(GetRequiredU("WallExtH11", 0.0, v, "2022"));
  ExpectValues(v, 0.30f, 0.30f, 0.25f, "2011 code under 2022");
}

TEST(RoundRequiredU, RoundsBelowPointFourAndFromTwoByDecimalsAndInBetweenToTheGrid) {
  struct Case { float in; float out; };
  // The grid step is 0.05: 0.43 / 0.05 = 8.6 goes to 9 steps, 0.45. Below 0.4 two decimals apply,
  // so 0.364 gives 0.36 where the grid would give 0.35; from 2 one decimal applies, so 2.26 gives
  // 2.3 and not 2.25.
  const Case cases[] = {{0.42f, 0.40f}, {0.43f, 0.45f}, {0.47f, 0.45f}, {0.48f, 0.50f}, {1.03f, 1.05f},
                        {1.99f, 2.00f}, {0.399f, 0.40f}, {2.26f, 2.3f},  {0.40f, 0.40f}, {0.8f, 0.80f},
                        {0.436f, 0.45f}, {0.667f, 0.65f}, {0.364f, 0.36f}, {1.0f, 1.0f}, {1.51f, 1.50f}};
  for (const auto& c : cases) EXPECT_NEAR(RoundRequiredU(c.in), c.out, kTol) << c.in;
}

struct CorrectionCase {
  float theta;
  float un_in, urec_in;
  float un_out, urec_out;
};

TEST(TemperatureFactors, ReferenceFactorIsLimitedAndThe2011FactorIsNot) {
  // Outside 18 to 22 the factor is 16 / |theta - 4|, held between 0.75 and 1.75. At 30, 16 / 26 =
  // 0.615 is raised to 0.75; at 12, 16 / 8 = 2 is cut to 1.75, and 4, where the divisor is zero,
  // gets the same limit.
  const std::pair<double, double> reference[] = {{20, 1}, {18, 1}, {22, 1}, {24, 0.8}, {30, 0.75},
                                                 {12, 1.75}, {4, 1.75}, {-15, 16.0 / 19}};
  for (const auto& [theta, e1] : reference) EXPECT_DOUBLE_EQ(ReferenceTemperatureFactor(theta), e1) << theta;
  // Without limits 6 gives 16 / 2 = 8. The factor is 1 at 5 and -10, so the divisor never reaches
  // zero in these rows.
  const std::pair<double, double> edition2011[] = {{20, 1}, {5, 1}, {-10, 1}, {6, 8}, {30, 16.0 / 26}};
  for (const auto& [theta, f] : edition2011) EXPECT_DOUBLE_EQ(RequiredUTemperatureFactor2011(theta), f) << theta;
}

TEST(CorrectRequiredU2011, ScalesByTheInteriorTemperatureOutsideTheNeutralBands) {
  // At 15 the factor is 16 / 11 = 1.4545: 0.30 becomes 0.436 and goes to the grid as 0.45, while
  // 0.25 becomes 0.364, below 0.4, and is rounded to 0.36.
  const CorrectionCase cases[] = {
      {15, 0.30f, 0.25f, 0.45f, 0.36f}, {24, 0.30f, 0.25f, 0.24f, 0.20f}, {10, 0.30f, 0.25f, 0.80f, 0.65f},
      {5, 0.30f, 0.25f, 0.30f, 0.25f},  {18, 0.30f, 0.25f, 0.30f, 0.25f}, {22, 0.30f, 0.25f, 0.30f, 0.25f},
      {20, 0.437f, 0.251f, 0.437f, 0.251f},  // no rounding inside the neutral band
      {-10, 0.30f, 0.25f, 0.30f, 0.25f},
  };
  for (const auto& c : cases) {
    // Copies, since the correction overwrites its arguments and the case is const.
    float un = c.un_in, urec = c.urec_in;
    CorrectRequiredU2011(c.theta, un, urec);
    EXPECT_NEAR(un, c.un_out, kTol) << c.theta;
    EXPECT_NEAR(urec, c.urec_out, kTol) << c.theta;
  }
}

TEST(CorrectRequiredU2022, ScalesByALimitedFactorAndAlwaysRoundsToTwoDecimals) {
  // At 10 the factor 16 / 6 is cut to 1.75, so 0.45 gives 0.7875 and then 0.79. At 30, 0.30 * 0.75
  // = 0.225 is also a tie and goes to 0.22. Rounding applies even at 20, where 0.168 becomes 0.17.
  const CorrectionCase cases[] = {
      {15, 0.30f, 0.21f, 0.44f, 0.31f},  {10, 0.45f, 0.315f, 0.79f, 0.55f}, {4, 0.45f, 0.315f, 0.79f, 0.55f},
      {30, 0.30f, 0.21f, 0.22f, 0.16f},  {20, 0.24f, 0.168f, 0.24f, 0.17f}, {-15, 0.30f, 0.21f, 0.25f, 0.18f},
      // ties of the decimal values, to the even digit: 0.315 and 0.175 up, 0.385 down
      {20, 0.45f, 0.315f, 0.45f, 0.32f}, {20, 0.25f, 0.175f, 0.25f, 0.18f}, {20, 0.55f, 0.385f, 0.55f, 0.38f},
  };
  for (const auto& c : cases) {
    float un = c.un_in, urec = c.urec_in;
    CorrectRequiredU2022(c.theta, un, urec);
    EXPECT_NEAR(un, c.un_out, kTol) << c.theta;
    EXPECT_NEAR(urec, c.urec_out, kTol) << c.theta;
  }
}

TEST(Interpolate, IsLinearAndZeroForEqualAbscissae) {
  EXPECT_FLOAT_EQ(Interpolate(0, 10, 10, 20, 5), 15.0f);
  EXPECT_FLOAT_EQ(Interpolate(0, 10, 10, 20, 0), 10.0f);
  // Both abscissae are 2, so the slope would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(Interpolate(2, 1, 2, 3, 7), 0.0f);
}

// GoogleTest constructs the fixture anew for each test, so no records carry over from one to the
// next.
class WindowTypeOverride : public ::testing::Test {
 protected:
  using Layout = records::WindowTypeRecordLayout;

  void AddType(testsupport::TaskBuilder& b, const char* name, float uw, float un) {
    auto& r = b.add<Layout>();
    r.set_text("TypeName", name);
    r.set_f32("Uw", uw);
    r.set_f32("UN20", un);
  }

  // Must stay declared before builder, which is initialised from its path.
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
};

TEST_F(WindowTypeOverride, TheTypesOwnRequirementReplacesTheCodesAndScalesTheOthers) {
  AddType(builder, "Okno A", 1.1f, 1.2f);
  builder.write();
  RequiredU v{1.5f, 1.5f, 1.2f};
  // The factor is the type's own requirement over the code's: 1.2 / 1.5 = 0.8, hence urec 1.2 *
  // 0.8 = 0.96. The name matches despite blanks and letter case.
  EXPECT_TRUE(ApplyWindowTypeRequirement(builder.base(), "  okno a ", v));
  ExpectValues(v, 1.2f, 1.2f, 0.96f, "scaled by 0.8");
}

TEST_F(WindowTypeOverride, NameIsComparedIgnoringCaseOfCzechLetters) {
  AddType(builder, "Střešní okno", 1.1f, 1.2f);
  builder.write();
  RequiredU v{1.5f, 1.5f, 1.2f};
  // Folding only ASCII letters would leave Ř, Š and Í unequal to their small forms and miss the
  // type.
  EXPECT_TRUE(ApplyWindowTypeRequirement(builder.base(), "STŘEŠNÍ OKNO", v));
  EXPECT_NEAR(v.un20, 1.2f, kTol);
}

TEST_F(WindowTypeOverride, NearlyEqualOrMissingRequirementChangesNothing) {
  // 0.0005 away from the code's 1.5, which counts as equal.
  AddType(builder, "A", 1.1f, 1.5005f);
  AddType(builder, "B", 1.1f, 1.2f);
  builder.write();
  RequiredU v{1.5f, 1.5f, 1.2f};
  EXPECT_FALSE(ApplyWindowTypeRequirement(builder.base(), "A", v));
  ExpectValues(v, 1.5f, 1.5f, 1.2f, "within 0.001");
  RequiredU none{-100, -100, -100};
  EXPECT_FALSE(ApplyWindowTypeRequirement(builder.base(), "B", none));  // no requirement of the code
  ExpectValues(none, -100, -100, -100, "code without requirement");
  EXPECT_FALSE(ApplyWindowTypeRequirement(builder.base(), "C", v));
  ExpectValues(v, 1.5f, 1.5f, 1.2f, "no such type");
}

TEST_F(WindowTypeOverride, TypeWithoutUIsSkippedAndTheWalkGoesOnToTheNextOfTheSameName) {
  // Uw of 0 rules this record out although its name matches; the expected 1.2 shows that neither
  // 0.9 nor 0.6 was taken.
  AddType(builder, "A", 0.0f, 0.9f);
  AddType(builder, "A", 1.0f, 1.2f);
  AddType(builder, "A", 1.0f, 0.6f);  // after the first match: never reached
  builder.write();
  RequiredU v{1.5f, 1.5f, 1.2f};
  EXPECT_TRUE(ApplyWindowTypeRequirement(builder.base(), "A", v));
  EXPECT_NEAR(v.un20, 1.2f, kTol);
}

TEST_F(WindowTypeOverride, MissingEmptyOrDamagedFileChangesNothing) {
  RequiredU v{1.5f, 1.5f, 1.2f};
  EXPECT_FALSE(ApplyWindowTypeRequirement(builder.base(), "A", v));  // no DT7
  builder.write();
  // Replaces whatever the builder wrote, as "wb" truncates the file.
  std::FILE* f = std::fopen((builder.base().string() + "DT7").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("short", f);  // not a multiple of the record length
  // Closing flushes the buffered bytes, so the lookup below meets the damaged content.
  std::fclose(f);
  EXPECT_FALSE(ApplyWindowTypeRequirement(builder.base(), "A", v));
  ExpectValues(v, 1.5f, 1.5f, 1.2f, "damaged file");
}

}  // namespace
}  // namespace common
