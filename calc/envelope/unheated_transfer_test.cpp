// unheated_transfer_test.cpp: adjoining unheated spaces by hand-calculated reference cases, the
// constant-temperature box, and the zone's file written back in place.
#include "calc/envelope/unheated_transfer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "calc/run/fatal_error.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

using common::records::RecordFile;
using common::records::UnheatedSpaceRecord;

// Conditions whose differences are easy to follow: 20 - (-12) = 32 K for the design factor, and an
// August outdoor temperature equal to the heating temperature, which makes that month's
// denominator zero. Bridges count in detail unless a test changes that.
GroundZoneConditions zone2() {
  GroundZoneConditions z;
  z.zone = 2;
  // Design value and months are filled alike, so these tests do not notice a mix-up between
  // element 0 and the monthly elements.
  z.vyt_Ti.fill(20.0f);
  z.chlaz_Ti.fill(26.0f);
  z.chlaz_Ti_poz = 26.0f;
  z.design_external = -12.0f;
  z.external = {0.0f, 1.0f, 4.0f, 8.0f, 13.0f, 16.0f, 18.0f, 20.0f, 14.0f, 9.0f, 4.0f, 1.0f};
  return z;
}

// Method 1 selects the detailed calculation, 0 the simplified one. The in-use value is a float
// field, the method an integer one, hence the different setters.
UnheatedSpaceRecord in_use(int16_t method) {
  UnheatedSpaceRecord r = common::records::new_unheated_space_record();
  r.set_f32("SpaceInUse", 1.0f);
  r.set_i16("CalcMethod", method);
  return r;
}

// Detailed space, b = 0.8, b_N = 0.9, b_ref = 0.7, b_ABC = 0.6:
//   opaque row 0: A 10, U 0.5 / 0.4 / 0.3, U_N 0 -> 0.6; H 4.0, H_ref 2.8, H_ABC 1.8, H_N 5.4
//   window row 1: 2 m2 x 3 pieces, U 1.2 / 1.0 / 0.9, U_N 1.5; H 5.76, H_ref 4.2, H_ABC 3.24, H_N 8.1
//   bridge row 0: 4 m x 0.1 = 0.4
//   opaque row 2 in use with U 0: drops out, its U_N (0) stays
//   S_U = 5 + 7.2 + 0.4 = 12.6 -> Hu 10.08; HuTJ 0.32; Hu_ref 0.7 x 10 = 7; Hu_ABC 0.6 x 8.4 = 5.04;
//   requirement 0.9 x (6 + 9) = 13.5
UnheatedSpaceRecord detailed_space() {
  UnheatedSpaceRecord r = in_use(1);
  r.set_f32("ComputedFactorB", 0.8f);
  r.set_f32("ComputedFactorBN20", 0.9f);
  r.set_f32("ComputedFactorBRef", 0.7f);
  r.set_f32("ComputedFactorBRef07", 0.6f);
  r.set_i16("OpaqueInUse_i", 1, 0);
  r.set_f32("OpaqueA_i", 10.0f, 0);
  r.set_f32("OpaqueU_i", 0.5f, 0);
  r.set_f32("OpaqueURef_i", 0.4f, 0);
  r.set_f32("OpaqueURef07_i", 0.3f, 0);
  // This row gets an area but no U, so its product is 0 and the row must drop out although its
  // flag is set.
  r.set_i16("OpaqueInUse_i", 1, 2);
  r.set_f32("OpaqueA_i", 10.0f, 2);
  r.set_i16("GlazedInUse_i", 1, 1);
  r.set_f32("GlazedA_i", 2.0f, 1);
  // The piece count has to enter the area: 2 m2 x 3 = 6 m2, and 6 x 1.2 x 0.8 = 5.76 W/K. Without
  // it the row would give 1.92.
  r.set_f32("GlazedCount_i", 3.0f, 1);
  r.set_f32("GlazedU_i", 1.2f, 1);
  r.set_f32("GlazedURef_i", 1.0f, 1);
  r.set_f32("GlazedURef07_i", 0.9f, 1);
  r.set_f32("GlazedUN20_i", 1.5f, 1);
  r.set_i16("BridgeInUse_i", 1, 0);
  r.set_f32("BridgeL_i", 4.0f, 0);
  r.set_f32("BridgePsi_i", 0.1f, 0);
  r.set_f32("ApproxH", 99.0f);  // stale value of an earlier run
  r.set_f32("ApproxHN20", 7.0f);
  return r;
}

// Checks both outputs of one pass, the row results in the record and the zone sums. They agree
// with each other: 4.0 + 5.76 + 0.32 of the bridges make the 10.08 of Hu.
TEST(UnheatedTransfer, DetailedSpaceAppliesItsFourFactorsRowByRow) {
  std::vector<UnheatedSpaceRecord> records{detailed_space()};
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, zone2(), processed);
  const UnheatedSpaceRecord& r = records[0];
  EXPECT_FLOAT_EQ(r.f32("OpaqueH_i", 0), 4.0f);
  EXPECT_FLOAT_EQ(r.f32("OpaqueHRef_i", 0), 2.8f);
  EXPECT_FLOAT_EQ(r.f32("OpaqueHRef07_i", 0), 1.8f);
  EXPECT_FLOAT_EQ(r.f32("OpaqueUN20_i", 0), 0.6f);
  EXPECT_FLOAT_EQ(r.f32("OpaqueHN20_i", 0), 5.4f);
  EXPECT_EQ(r.f32("OpaqueUN20_i", 2), 0.0f);  // dropped row keeps its U_N
  EXPECT_EQ(r.f32("OpaqueH_i", 2), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("GlazedH_i", 1), 5.76f);
  EXPECT_FLOAT_EQ(r.f32("GlazedHRef_i", 1), 4.2f);
  EXPECT_FLOAT_EQ(r.f32("GlazedHRef07_i", 1), 3.24f);
  EXPECT_FLOAT_EQ(r.f32("GlazedHN20_i", 1), 8.1f);
  EXPECT_FLOAT_EQ(r.f32("BridgesH_i"), 0.32f);
  EXPECT_EQ(r.f32("ApproxH"), 0.0f);
  EXPECT_EQ(r.f32("ApproxHN20"), 7.0f);  // not touched by the detailed method
  EXPECT_FLOAT_EQ(c.Hu, 10.08f);
  EXPECT_FLOAT_EQ(c.HuTJ, 0.32f);
  EXPECT_FLOAT_EQ(c.Hu_ref, 7.0f);
  EXPECT_FLOAT_EQ(c.Hu_ABC, 5.04f);
  EXPECT_FLOAT_EQ(c.SumaA_UN_b, 13.5f);
  EXPECT_EQ(c.HtConstTemp, 0.0f);
}

TEST(UnheatedTransfer, ApproximateBridgesIgnoreTheBridgeRows) {
  GroundZoneConditions z = zone2();
  z.VazbyPriblizne = true;
  std::vector<UnheatedSpaceRecord> records{detailed_space()};
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, z, processed);
  EXPECT_FLOAT_EQ(c.Hu, 0.8f * 12.2f);
  EXPECT_EQ(c.HuTJ, 0.0f);
  EXPECT_EQ(records[0].f32("BridgesH_i"), 0.0f);
}

TEST(UnheatedTransfer, ZeroFactorOrSpaceWithoutConstructionsAddsNothing) {
  UnheatedSpaceRecord zero_b = detailed_space();
  // Only b is zero here; the requirement and reference factors stay at 0.9, 0.7 and 0.6. The zero
  // sums below thus show that b alone decides whether a row counts.
  zero_b.set_f32("ComputedFactorB", 0.0f);
  UnheatedSpaceRecord empty = in_use(1);
  empty.set_f32("ComputedFactorB", 1.0f);
  // Has a b-factor but neither area nor U, so the simplified method takes its early exit and
  // clears its results.
  UnheatedSpaceRecord empty_simplified = in_use(0);
  empty_simplified.set_f32("ApproxFactorB", 0.5f);
  std::vector<UnheatedSpaceRecord> records{zero_b, empty, empty_simplified};
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, zone2(), processed);
  EXPECT_EQ(c.Hu, 0.0f);
  EXPECT_EQ(c.Hu_ref, 0.0f);
  EXPECT_EQ(c.SumaA_UN_b, 0.0f);
  EXPECT_EQ(c.HtConstTemp, 0.0f);
  EXPECT_EQ(records[0].f32("OpaqueH_i", 0), 0.0f);
  EXPECT_EQ(records[0].f32("GlazedHN20_i", 1), 0.0f);
  EXPECT_EQ(records[0].f32("OpaqueUN20_i", 0), 0.0f);  // nothing defaulted in a dropped row
  for (const UnheatedSpaceRecord& r : records)
    for (float v : {r.f32("ApproxH"), r.f32("ApproxHRef"), r.f32("ApproxHN20"), r.f32("BridgesH_i")})
      EXPECT_TRUE(std::isfinite(v));
}

// Simplified construction, A 20 m2, U 0.4, b 0.5, U_N 0.3:
//   "CoolCham11": U_ref = U_ABC = 0.3; H 4.0, H_ref 3.0, H_ABC 3.0, N 3.0
//   another code (fR 1, e1 1, no vertical envelope): U_ref 0.3, U_ABC 0.7 x 0.3 = 0.21; H_ABC 2.1
TEST(UnheatedTransfer, SimplifiedConstructionWithFactorB) {
  // One type code per case; only the second reference depends on it, so the expected U and H of
  // that reference are all that varies.
  struct Case {
    const char* code;
    float u_abc, h_abc;
  };
  for (const Case& k : {Case{"CoolCham11", 0.3f, 3.0f}, Case{"WallAttH22", 0.21f, 2.1f}}) {
    // Built anew for each code, because the calculation writes into the record and would otherwise
    // pass results on to the next case.
    UnheatedSpaceRecord r = in_use(0);
    r.set_f32("ApproxA", 20.0f);
    r.set_f32("ApproxU", 0.4f);
    r.set_f32("ApproxFactorB", 0.5f);
    r.set_f32("ApproxUN20", 0.3f);
    r.set_text("ApproxTypeCode", k.code);
    // Row 3 is never switched on, yet its value must go, which shows that the simplified method
    // clears rows without looking at their flags.
    r.set_f32("OpaqueH_i", 5.0f, 3);  // stale row result
    std::vector<UnheatedSpaceRecord> records{r};
    std::vector<bool> processed;
    const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, zone2(), processed);
    const UnheatedSpaceRecord& out = records[0];
    SCOPED_TRACE(k.code);
    EXPECT_FLOAT_EQ(c.Hu, 4.0f);
    EXPECT_FLOAT_EQ(c.Hu_ref, 3.0f);
    EXPECT_FLOAT_EQ(c.Hu_ABC, k.h_abc);
    EXPECT_FLOAT_EQ(c.SumaA_UN_b, 3.0f);
    EXPECT_FLOAT_EQ(out.f32("ApproxURef"), 0.3f);
    EXPECT_FLOAT_EQ(out.f32("ApproxURef07"), k.u_abc);
    EXPECT_FLOAT_EQ(out.f32("ApproxH"), 4.0f);
    EXPECT_FLOAT_EQ(out.f32("ApproxHN20"), 3.0f);
    // The requirement has no factor of its own in this method and takes the same 0.5.
    EXPECT_EQ(out.f32("ComputedFactorBN20"), 0.5f);
    EXPECT_EQ(out.f32("OpaqueH_i", 3), 0.0f);
  }
}

// Constant temperature: stored 100012 -> theta_u 12; theta_i 20, theta_e,d -12: f = 8 / 32 = 0.25.
// A 10, U 0.8 -> H 2.0 to HtConstTemp (not Hu); U_N 0 -> 0.6, N = 10 x 0.6 x 0.25 = 1.5; U_ref from the
// stored U_N 0 is 0. January (theta_e 0): heating 8 x 8/20 = 3.2, cooling 8 x 14/26; August
// (theta_e 20 = theta_i): the heating term has a zero denominator and adds 0.
TEST(UnheatedTransfer, ConstantTemperatureGoesToItsOwnCoefficients) {
  UnheatedSpaceRecord r = in_use(0);
  r.set_f32("ApproxA", 10.0f);
  r.set_f32("ApproxU", 0.8f);
  r.set_f32("ApproxFactorB", 100012.0f);
  r.set_text("ApproxTypeCode", "WallAttH22");
  std::vector<UnheatedSpaceRecord> records{r};
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, zone2(), processed);
  EXPECT_EQ(c.Hu, 0.0f);
  EXPECT_FLOAT_EQ(c.HtConstTemp, 2.0f);
  // Zero although U_N ends up as 0.6: the reference U was taken before the default was stored.
  EXPECT_EQ(c.HtConstTemp_ref, 0.0f);
  EXPECT_FLOAT_EQ(c.SumaA_UN_b, 1.5f);
  EXPECT_FLOAT_EQ(records[0].f32("ComputedFactorB"), 0.25f);
  EXPECT_FLOAT_EQ(records[0].f32("ApproxUN20"), 0.6f);
  EXPECT_FLOAT_EQ(records[0].f32("ApproxHN20"), 1.5f);
  EXPECT_FLOAT_EQ(c.HtConstTemp_H[0], 3.2f);
  // Cooling uses 26 degC inside, so the same wall has 26 - 12 = 14 K to the constant side and 26 K
  // to the January air.
  EXPECT_FLOAT_EQ(c.HtConstTemp_C[0], 8.0f * 14.0f / 26.0f);
  EXPECT_EQ(c.HtConstTemp_H[7], 0.0f);
}

TEST(UnheatedTransfer, ConstantTemperatureAboveTheRoomGivesNoLossButNegativeMonths) {
  UnheatedSpaceRecord r = in_use(0);
  r.set_f32("ApproxA", 10.0f);
  r.set_f32("ApproxU", 0.8f);
  // Decodes to 25 degC, 5 K above the heated room but below the cooling temperature of 26.
  r.set_f32("ApproxFactorB", 100025.0f);
  r.set_f32("ApproxUN20", 0.5f);
  std::vector<UnheatedSpaceRecord> records{r};
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients c = unheated_space_coefficients(records, zone2(), processed);
  EXPECT_EQ(c.HtConstTemp, 0.0f);
  // The requirement follows the clamped loss. The plain product 10 x 0.5 x -5/32 would be -0.78
  // and would reduce the sum.
  EXPECT_EQ(c.SumaA_UN_b, 0.0f);
  EXPECT_EQ(records[0].f32("ApproxHN20"), 0.0f);
  // The record keeps the factor with its sign; only the coefficients derived from it are held at
  // zero.
  EXPECT_FLOAT_EQ(records[0].f32("ComputedFactorB"), -5.0f / 32.0f);
  // January is not clamped: 8 x (20 - 25) / (20 - 0) = -2 W/K, a gain for the zone.
  EXPECT_FLOAT_EQ(c.HtConstTemp_H[0], 8.0f * -5.0f / 20.0f);
}

// Gives each test a directory of its own for the zone's file and removes it afterwards. No file is
// created here, so a test that writes none sees the missing-file case.
class UnheatedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("kalorin_unheated_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // A name prefix and not a folder: the zone letter and number are appended to it.
    base_ = dir_ / "uloha.";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The 2 must match the zone number set in zone2(), otherwise the tests would write one file and
  // the calculation look for another.
  std::filesystem::path file() const { return common::records::zone_file_path(base_, 'Z', 2); }
  std::filesystem::path dir_, base_;
};

TEST_F(UnheatedFile, IncludedRecordsAreWrittenBackExcludedOnesKeepTheirBytes) {
  UnheatedSpaceRecord excluded = detailed_space();
  // Otherwise identical to the first record. If it were counted by mistake, Hu would be 20.16
  // instead of 10.08.
  excluded.set_f32("SpaceInUse", 0.0f);
  {
    // The inner block closes the file before the calculation opens it.
    auto f = RecordFile::open(file(), UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->append(detailed_space().bytes()));
    ASSERT_TRUE(f->append(excluded.bytes()));
  }
  const UnheatedSpaceCoefficients c = ComputeUnheatedSpaceCoefficients(base_, zone2());
  EXPECT_FLOAT_EQ(c.Hu, 10.08f);

  // The expected first record comes from the in-memory pass, whose numbers the tests above check
  // by hand. This test adds that the file receives exactly that result.
  std::vector<UnheatedSpaceRecord> expected{detailed_space()};
  std::vector<bool> processed;
  (void)unheated_space_coefficients(expected, zone2(), processed);
  auto f = RecordFile::open(file(), UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadOnly);
  ASSERT_TRUE(f);
  EXPECT_TRUE(*f->read_record<common::records::UnheatedSpaceRecordLayout>(1) == expected[0]);
  // Compared as a whole record, so even a default or a cleared result written into the excluded
  // space would be noticed.
  EXPECT_TRUE(*f->read_record<common::records::UnheatedSpaceRecordLayout>(2) == excluded);
}

TEST_F(UnheatedFile, SpaceInUseThatDescribesNothingLeavesTheFileAlone) {
  // Values only in rows that are not counted: no usable data, so the stale results stay on disk.
  UnheatedSpaceRecord idle = in_use(1);
  // The factor, area and U would give 5 W/K, but the row's in-use flag is never set.
  idle.set_f32("ComputedFactorB", 1.0f);
  idle.set_f32("OpaqueA_i", 10.0f, 0);
  idle.set_f32("OpaqueU_i", 0.5f, 0);
  // This value and the 2 of the bridges would both become 0 if the record were calculated, so they
  // reveal any rewrite.
  idle.set_f32("OpaqueH_i", 3.0f, 0);
  idle.set_f32("BridgesH_i", 2.0f);
  {
    auto f = RecordFile::open(file(), UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadWrite);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->append(idle.bytes()));
  }
  const UnheatedSpaceCoefficients c = ComputeUnheatedSpaceCoefficients(base_, zone2());
  EXPECT_EQ(c.Hu, 0.0f);
  auto f = RecordFile::open(file(), UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadOnly);
  ASSERT_TRUE(f);
  EXPECT_TRUE(*f->read_record<common::records::UnheatedSpaceRecordLayout>(1) == idle);
}

TEST_F(UnheatedFile, MissingFileGivesZeroAndUnreadableFileIsFatal) {
  const UnheatedSpaceCoefficients c = ComputeUnheatedSpaceCoefficients(base_, zone2());
  EXPECT_EQ(c.Hu, 0.0f);
  // Looking for the file must not create an empty one.
  EXPECT_FALSE(std::filesystem::exists(file()));
  // The path now exists but cannot be read as a record file, so the failure must not pass for a
  // missing file.
  std::filesystem::create_directories(file());  // a folder where the file should be
  EXPECT_THROW((void)ComputeUnheatedSpaceCoefficients(base_, zone2()), FatalError);
}

}  // namespace
}  // namespace calc
