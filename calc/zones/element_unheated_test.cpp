// Tests of the elements towards unheated spaces and neighbours: detailed slots, single constructions
// with a b factor or a fixed temperature.
#include "calc/zones/element_unheated.h"

#include <cmath>

#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/unheated_space_record.h"
#include "common/records/window_type_record.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecordLayout;

// The tests fill their records through `builder` first and call Run() only afterwards, so the
// builders under test work on complete records.
class UnheatedSpaceElements : public ElementBuilderTest {
 protected:
  // Starts from the defaults of new_unheated_space_record() in zone 1 and marks the record as
  // used. `kind` 1 selects the detailed slots and 0 the single construction; the caller fills in
  // the rest through the returned reference.
  common::records::UnheatedSpaceRecord& AddSpace(int16_t kind) {
    auto& r = builder.add_to_zone<UnheatedSpaceRecordLayout>(1, common::records::new_unheated_space_record());
    r.set_f32("SpaceInUse", 1.0f);
    r.set_i16("CalcMethod", kind);
    return r;
  }
};

// The one record is built twice into the same zone, so index 0 of NK and PK holds the evaluated
// elements and index 1 the reference ones. Both counts are 2 because only one opaque and one
// glazed slot yield an element per build.
TEST_F(UnheatedSpaceElements, DetailedRecordSlotsBecomeElementsOfTheSpace) {
  AddUOnly("Stena", 1, 2);
  auto& w = builder.add<common::records::WindowTypeRecordLayout>();
  w.set_text("TypeName", "Dvere");
  auto& r = AddSpace(1);
  r.set_i16("OpaqueInUse_i", 1, 0);
  r.set_text("OpaqueName_i", "Stena", 0);
  r.set_f32("OpaqueA_i", 12.0f, 0);
  r.set_f32("OpaqueU_i", 0.4f, 0);
  r.set_f32("OpaqueURef_i", 0.35f, 0);
  r.set_i16("OpaqueEntryMode_i", 1, 0);
  r.set_f32("OpaqueWidth_i", 4.0f, 0);
  r.set_f32("OpaqueHeight_i", 2.5f, 0);
  r.set_i16("GlazedInUse_i", 1, 0);
  r.set_text("GlazedName_i", "Dvere", 0);
  r.set_f32("GlazedA_i", 1.5f, 0);
  r.set_f32("GlazedCount_i", 3.0f, 0);
  r.set_f32("GlazedU_i", 1.7f, 0);
  r.set_i16("GlazedInUse_i", 1, 1);  // no pieces: nothing
  r.set_text("GlazedName_i", "Dvere", 1);
  r.set_f32("GlazedA_i", 1.5f, 1);
  r.set_f32("GlazedU_i", 1.7f, 1);
  RunContext& run = Run();
  BuildUnheatedSpaceElements(run, 1, kEvaluatedVariant);
  BuildUnheatedSpaceElements(run, 1, kReferenceVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 2);
  ASSERT_EQ(z.PocetPK, 2);
  const OpaqueConstruction& o = z.NK[0];
  EXPECT_EQ(o.FBx, "FB6");
  EXPECT_EQ(o.Typ, 6);
  EXPECT_FALSE(o.b_PrimoZadano);
  EXPECT_FLOAT_EQ(o.Sirka, 4.0f);  // from the record even though 4 x 2.5 differs from 12
  EXPECT_FLOAT_EQ(o.Vyska, 2.5f);
  EXPECT_FLOAT_EQ(o.Alfa, 0.6f);
  EXPECT_EQ(o.Trida, 3);
  EXPECT_FLOAT_EQ(o.U, 0.4f);
  EXPECT_FLOAT_EQ(z.NK[1].U, 0.35f);
  EXPECT_EQ(z.NK[1].Trida, 3);
  const TransparentConstruction& d = z.PK[0];
  // 1.5 m2 per piece x 3 pieces = 4.5. The slot is given no dimensions, so the opening is expected
  // as a square of side sqrt(4.5), about 2.12.
  EXPECT_FLOAT_EQ(d.A, 4.5f);
  EXPECT_FLOAT_EQ(d.Sirka, std::sqrt(4.5f));
  EXPECT_FLOAT_EQ(d.pvG, 0.5f);
  // What is left of 1 / U after taking off 0.26: 0.588 - 0.26 = 0.328.
  EXPECT_NEAR(d.R, 1 / 1.7 - 0.26, 1e-5);
}

TEST_F(UnheatedSpaceElements, SingleConstructionsCarryTheirBOrFixedTemperature) {
  AddUOnly("Stena", 1, 0);
  // One value per rule: 100015 is above 90000 and means a fixed 15 degC; exactly 90000 is still a
  // factor and is limited to 2; -3 is limited to -1; 0.4 passes unchanged.
  const float stored_b[] = {100015.0f, 90000.0f, -3.0f, 0.4f};
  for (float b : stored_b) {
    auto& r = AddSpace(0);
    r.set_text("ApproxTypeName", "Stena");
    r.set_f32("ApproxA", 9.0f);
    r.set_f32("ApproxU", 0.5f);
    r.set_f32("ApproxURef07", 0.3f);
    r.set_f32("ApproxFactorB", b);
  }
  // A fifth record that is not in use must add nothing, which is why the count below stays at 4.
  AddSpace(0).set_f32("SpaceInUse", 0.0f);
  RunContext& run = Run();
  BuildUnheatedSpaceElements(run, 1, kReferenceVariantABC);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 4);
  EXPECT_EQ(z.NK[0].Typ, 4);
  EXPECT_FLOAT_EQ(z.NK[0].Te, 15.0f);
  EXPECT_FLOAT_EQ(z.NK[0].b, 1.0f);
  EXPECT_EQ(z.NK[1].Typ, 6);
  EXPECT_FLOAT_EQ(z.NK[1].b, 2.0f);
  EXPECT_FLOAT_EQ(z.NK[2].b, -1.0f);
  EXPECT_FLOAT_EQ(z.NK[3].b, 0.4f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(z.NK[i].b_PrimoZadano);
    // The value of ApproxURef07; the entered 0.5 must not show up in this variant.
    EXPECT_FLOAT_EQ(z.NK[i].U, 0.3f);
    // An area of 9 without dimensions gives a square of side 3.
    EXPECT_FLOAT_EQ(z.NK[i].Sirka, 3.0f);
    EXPECT_EQ(z.NK[i].cKce, 1);
  }
}

}  // namespace
}  // namespace calc
