// Tests of the unheated-space setup: matching across zones, coefficients, reference U-values and the
// reduction and distribution factors written back into the Z files. Expected values are worked out by
// hand in the comments.
#include "calc/zones/unheated_space_setup.h"

#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/unheated_space_test_support.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;
using testing::AddExteriorConstruction;
using testing::AddInteriorConstruction;
using testing::DetailedSpace;

class UnheatedSpaceSetup : public ::testing::Test {
 protected:
  UnheatedSpaceSetup() : builder(dir.path(), "Dum") {}
  UnheatedSpaceRecord Read(int zone, int number) {
    return ReadUnheatedSpaceFile(builder.base().string(), zone).at(static_cast<std::size_t>(number - 1)).record;
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
};

// Space "Sklep" entered in zone 1 and as " sklep" in zone 2; "GARÁŽ" and "garáž" are two spaces.
//   zone 1, Sklep: interior A 10 U 0.5 (U,N,20 0 -> 0.6), exterior A 20 U 1, V 50 n 0.5
//   zone 2, sklep: interior A 5 U 1 U,N,20 0.4; zone 2 has Tim -1, so its reference U are U,N,20
//   Hiu = 5 + 5 = 10; Hue = 20 + 0.337 * 25 = 28.425; b = 28.425 / 38.425; F1 = F2 = 0.5
//   Hiu,N = 6 + 2 = 8; b,N = 28.425 / 36.425; F,N1 = 0.75
//   reference U of zone 1: fR e1 U,N,20 = 0.6 (cap 1.9), 0.7 * 0.6 = 0.42
//   Hiu,R = 6 + 2 = 8, F,R1 = 0.75; Hiu,Z = 4.2 + 2 = 6.2, F,Z1 = 4.2 / 6.2
TEST_F(UnheatedSpaceSetup, ASpaceSharedByTwoZonesGetsFactorsFromBothRecords) {
  auto sklep1 = DetailedSpace("Sklep", 50, 0.5f);
  AddInteriorConstruction(sklep1, 0, 10, 0.5f);
  AddExteriorConstruction(sklep1, 0, 20, 1.0f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, sklep1);
  auto garage1 = DetailedSpace("GARÁŽ");
  AddInteriorConstruction(garage1, 0, 4, 1);
  AddExteriorConstruction(garage1, 0, 4, 1);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, garage1);
  auto unused = DetailedSpace("Sklep", 1000, 1);
  unused.set_f32("SpaceInUse", 0);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, unused);
  auto sklep2 = DetailedSpace(" sklep");
  AddInteriorConstruction(sklep2, 3, 5, 1, 0.4f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(2, sklep2);
  auto garage2 = DetailedSpace("garáž");
  AddInteriorConstruction(garage2, 0, 2, 1);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(2, garage2);
  testing::TestRun run(builder, 2);
  run.rc->Zones.At(2).Tim = -1;

  SetUnheatedSpaceReferenceU(*run.rc, {});
  SetUnheatedSpaceReductionFactors(*run.rc);

  const auto z1 = Read(1, 1);
  EXPECT_FLOAT_EQ(z1.f32("OpaqueUN20_i", 0), 0.6f);
  EXPECT_FLOAT_EQ(z1.f32("OpaqueURef_i", 0), 0.6f);
  EXPECT_FLOAT_EQ(z1.f32("OpaqueURef07_i", 0), 0.42f);
  EXPECT_NEAR(z1.f32("ComputedFactorB"), 28.425 / 38.425, 1e-6);
  EXPECT_NEAR(z1.f32("ComputedFactorBN20"), 28.425 / 36.425, 1e-6);
  EXPECT_NEAR(z1.f32("ComputedFactorBRef"), 28.425 / 36.425, 1e-6);
  EXPECT_NEAR(z1.f32("ComputedFactorBRef07"), 28.425 / 34.625, 1e-6);
  EXPECT_FLOAT_EQ(z1.f32("ZoneShare"), 0.5f);
  EXPECT_FLOAT_EQ(z1.f32("ZoneShareN20"), 0.75f);
  EXPECT_FLOAT_EQ(z1.f32("ZoneShareRef"), 0.75f);
  EXPECT_NEAR(z1.f32("ZoneShareRef07"), 4.2 / 6.2, 1e-6);

  const auto z2 = Read(2, 1);
  EXPECT_FLOAT_EQ(z2.f32("OpaqueURef_i", 3), 0.4f);
  EXPECT_FLOAT_EQ(z2.f32("OpaqueURef07_i", 3), 0.4f);
  EXPECT_NEAR(z2.f32("ComputedFactorB"), 28.425 / 38.425, 1e-6);
  EXPECT_FLOAT_EQ(z2.f32("ZoneShare"), 0.5f);
  EXPECT_FLOAT_EQ(z2.f32("ZoneShareN20"), 0.25f);

  // Letters with diacritics are not folded: each garage is a space of its own.
  EXPECT_FLOAT_EQ(Read(1, 2).f32("ComputedFactorB"), 0.5f);  // 4 / (4 + 4)
  EXPECT_FLOAT_EQ(Read(1, 2).f32("ZoneShare"), 1.0f);
  EXPECT_FLOAT_EQ(Read(2, 2).f32("ComputedFactorB"), 0.0f);  // no exterior side: 0 / (0 + 2)
  EXPECT_FLOAT_EQ(Read(2, 2).f32("ZoneShare"), 1.0f);

  // A record not in use is neither counted nor rewritten.
  EXPECT_EQ(Read(1, 3), unused);

  std::string zones_text = "1";
  EXPECT_EQ(FindUnheatedSpaceByName(*run.rc, 1, "SKLEP", zones_text), 1);
  EXPECT_EQ(zones_text, "1, 2");
}

// Degenerate records: one without any slot and volume (in a file whose other record holds data), and
// an in-use record of the single-construction kind sharing the name. Both get b 1 / F 0 or the
// detailed records' b with F 0; nothing is NaN.
TEST_F(UnheatedSpaceSetup, RecordsWithoutConstructionsGetNeutralFactors) {
  auto real = DetailedSpace("Půda");
  AddInteriorConstruction(real, 0, 10, 1);
  AddExteriorConstruction(real, 0, 10, 1);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, real);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, DetailedSpace("Prázdný"));
  auto single = DetailedSpace("půda");
  single.set_i16("CalcMethod", 0);
  single.set_f32("ApproxA", 3);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, single);
  testing::TestRun run(builder, 1);

  SetUnheatedSpaceReferenceU(*run.rc, {});
  SetUnheatedSpaceReductionFactors(*run.rc);

  const auto empty = Read(1, 2);
  EXPECT_EQ(empty.f32("ComputedFactorB"), 1.0f);
  EXPECT_EQ(empty.f32("ComputedFactorBN20"), 1.0f);
  EXPECT_EQ(empty.f32("ComputedFactorBRef"), 1.0f);
  EXPECT_EQ(empty.f32("ComputedFactorBRef07"), 1.0f);
  EXPECT_EQ(empty.f32("ZoneShare"), 0.0f);
  EXPECT_EQ(empty.f32("ZoneShareN20"), 0.0f);
  EXPECT_EQ(empty.f32("ZoneShareRef"), 0.0f);
  EXPECT_EQ(empty.f32("ZoneShareRef07"), 0.0f);
  EXPECT_FLOAT_EQ(Read(1, 3).f32("ComputedFactorB"), 0.5f);
  EXPECT_EQ(Read(1, 3).f32("ZoneShare"), 0.0f);
}

TEST(UnheatedSpaceRecordHeatTransfer, SumsSlotsBridgesAndAirChange) {
  auto r = DetailedSpace("Zádveří", 10, 2);  // 0.337 * 20 = 6.74
  AddInteriorConstruction(r, 0, 4, 0.5f, 0.3f);
  r.set_i16("GlazedInUse_i", 1, 2);
  r.set_f32("GlazedA_i", 2, 2);
  r.set_f32("GlazedCount_i", 3, 2);
  r.set_f32("GlazedU_i", 1.5f, 2);  // 2 * 3 * 1.5 = 9
  AddExteriorConstruction(r, 1, 10, 0.5f, -0.2f);  // 10 * 0.3 = 3
  r.set_i16("BridgeInUse_i", 1, 0);
  r.set_f32("BridgeL_i", 5, 0);
  r.set_f32("BridgePsi_i", 0.2f, 0);  // 1
  r.set_i16("BridgeInUse_e", 1, 0);
  r.set_f32("BridgeL_e", 10, 0);
  r.set_f32("BridgePsi_e", 0.1f, 0);  // 1

  const auto with = UnheatedSpaceRecordHeatTransfer(r, false, 1, 1);
  EXPECT_FLOAT_EQ(with.Hiu, 2 + 9 + 1);
  EXPECT_FLOAT_EQ(with.HiuN, 1.2f + 1);  // the opening has no U,N,20 stored: 0
  EXPECT_FLOAT_EQ(with.Hue, 3 + 1 + 6.74f);
  const auto without = UnheatedSpaceRecordHeatTransfer(r, true, 1, 1);
  EXPECT_FLOAT_EQ(without.Hiu, 11);
  EXPECT_FLOAT_EQ(without.Hue, 9.74f);
}

TEST(UnheatedSpaceRecordHeatTransfer, AGroundCorrectionBelowMinusUStopsTheRun) {
  auto r = DetailedSpace("Sklep");
  AddExteriorConstruction(r, 0, 10, 0.3f, -0.4f);
  try {
    (void)UnheatedSpaceRecordHeatTransfer(r, false, 3, 2);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Korekce součinitele prostupu tepla na vliv zeminy zadaná pro konstrukci v kontaktu se zeminou u "
              "nevytápěného prostoru č. 2 přilehlého k zóně č. 3 je vyšší než součinitel prostupu tepla "
              "konstrukce, což je nepřípustné.\r\n\r\nOpravte prosím zadání.");
  }
}

TEST(SameUnheatedSpaceName, FoldsOnlyPlainLettersAndTrimsBlanksAndControls) {
  EXPECT_TRUE(SameUnheatedSpaceName("Sklep", " sKLEP\t"));
  EXPECT_FALSE(SameUnheatedSpaceName("GARÁŽ", "garáž"));
  EXPECT_TRUE(SameUnheatedSpaceName("GARáŽ", "garáŽ"));
  EXPECT_FALSE(SameUnheatedSpaceName("Sklep 1", "Sklep1"));
}

// Monthly means 1..12 degC: day-weighted annual mean 2382 / 365 = 6.52603.
TEST(GroundTemperatureOfMonth, MeanOfAnnualAndPreviousMonth) {
  common::records::TaskRecord task;
  for (std::size_t m = 0; m < 12; ++m) task.set_f32("Te", static_cast<float>(m + 1), m);
  EXPECT_NEAR(GroundTemperatureOfMonth(task, 1), (6.52603 + 12) / 2, 1e-4);
  EXPECT_NEAR(GroundTemperatureOfMonth(task, 7), (6.52603 + 6) / 2, 1e-4);
}

}  // namespace
}  // namespace calc
