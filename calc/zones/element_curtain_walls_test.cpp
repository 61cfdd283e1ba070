// Tests of the curtain-wall elements: the split into an opaque and a glazed part and the variants.
#include "calc/zones/element_curtain_walls.h"

#include <cmath>

#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"

namespace calc {
namespace {

using common::records::CurtainWallRecordLayout;
using common::records::CurtainWallTypeRecordLayout;

class CurtainWallElements : public ElementBuilderTest {
 protected:
  common::records::CurtainWallRecord& AddWall(float opaque_u) {
    auto& t = builder.add<CurtainWallTypeRecordLayout>();
    t.set_text("TypeName", "LOP");
    t.set_f32("UGlazing", 0.7f);
    auto& r = builder.add_to_zone<CurtainWallRecordLayout>(1);
    r.set_text("VersionTag", "2022");  // a current record: its movable shading as stored
    r.set_text("TypeName", "LOP");
    r.set_i16("Included", 1);
    r.set_f32("SectionArea", 20.0f);
    r.set_f32("TotalArea", 20.0f);
    r.set_f32("TotalOpaqueArea", 6.0f);
    r.set_f32("TotalTransparentArea", 14.0f);
    r.set_f32("OpaqueU", opaque_u);
    r.set_f32("TransparentU", 1.2f);
    r.set_f32("UrefOpaque", 0.3f);
    r.set_f32("UrefTransparent", 1.5f);
    r.set_f32("GlazingG", 0.55f);
    r.set_f32("PanelAbsorptance", 0.7f);
    r.set_f32("ReductionFactor", 1.0f);
    r.set_f32("Slope", 90.0f);
    r.set_i16("Orientation", 4);
    return r;
  }
};

TEST_F(CurtainWallElements, SplitsIntoAnOpaqueAndAGlazedPart) {
  AddWall(0.4f);
  RunContext& run = Run();
  BuildCurtainWallElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 1);
  ASSERT_EQ(z.PocetPK, 1);
  const OpaqueConstruction& o = z.NK[0];
  const TransparentConstruction& g = z.PK[0];
  EXPECT_EQ(o.Nazev, "LOP - neprůsvitná část");
  EXPECT_EQ(g.Nazev, "LOP - průsvitná část");
  EXPECT_FLOAT_EQ(o.A, 6.0f);
  EXPECT_FLOAT_EQ(g.A, 14.0f);
  EXPECT_NEAR(o.Sirka, 4.472f, 1e-3f);  // sqrt 20
  EXPECT_NEAR(g.Vyska, 4.472f, 1e-3f);
  EXPECT_EQ(o.cKce, 1);
  EXPECT_EQ(g.cKce, 2);
  EXPECT_EQ(o.TypZadani, 0);
  EXPECT_FLOAT_EQ(o.Km, 50000.0f);
  EXPECT_EQ(o.Trida, 4);
  EXPECT_FLOAT_EQ(o.U, 0.4f);
  EXPECT_NEAR(o.R, 2.5 - 0.17, 1e-5);
  EXPECT_FLOAT_EQ(o.Alfa, 0.7f);
  EXPECT_EQ(o.Orient, "Z");
  EXPECT_FLOAT_EQ(g.U, 1.2f);
  EXPECT_FLOAT_EQ(g.pvG, 0.55f);
  EXPECT_FLOAT_EQ(g.pvUg, 0.7f);
  EXPECT_FLOAT_EQ(g.Rsi, 0.13f);
}

// A curtain wall of an older format holds of its movable shading only the reduction factor: its glazed
// part is shaded by the device its page derives from it, not by the other bytes.
TEST_F(CurtainWallElements, AnOlderWallShadesAsItsPageDerivesTheDevice) {
  auto& r = AddWall(0.4f);
  r.set_text("VersionTag", "2020");
  r.set_f32("DeviceReductionFactor", 0.5f);
  r.set_f32("HasShadingDevice", 0.0f);
  r.set_f32("DeviceDetailed", 1.0f);
  RunContext& run = Run();
  BuildCurtainWallElements(run, 1, kEvaluatedVariant);
  const TransparentConstruction& g = run.Zones.At(1).PK[0];
  EXPECT_EQ(g.ShadingDevice, 1);
  EXPECT_EQ(g.sdDetailed, 0);
  EXPECT_FLOAT_EQ(g.sdRedfactor, 0.5f);
  EXPECT_FLOAT_EQ(g.sdProstupSvetla, 0.45f);
}

TEST_F(CurtainWallElements, ReferenceVariantTakesReferenceUsButKeepsTheFixedCapacity) {
  AddWall(0.4f);
  RunContext& run = Run();
  BuildCurtainWallElements(run, 1, kReferenceVariant);
  const Zone& z = run.Zones.At(1);
  EXPECT_FLOAT_EQ(z.NK[0].U, 0.3f);
  EXPECT_FLOAT_EQ(z.NK[0].Km, 50000.0f);
  EXPECT_EQ(z.NK[0].Trida, 4);
  EXPECT_FLOAT_EQ(z.PK[0].U, 1.5f);
  EXPECT_FLOAT_EQ(z.PK[0].pvG, 0.5f);
  EXPECT_FLOAT_EQ(z.PK[0].sdRedfactor, 0.2f);  // west: the standard device
}

TEST_F(CurtainWallElements, AnOpaquePartWithoutEvaluatedUIsLeftOutInEveryVariant) {
  AddWall(0.0f);
  RunContext& run = Run();
  BuildCurtainWallElements(run, 1, kReferenceVariant);
  EXPECT_EQ(run.Zones.At(1).PocetNK, 0);
  EXPECT_EQ(run.Zones.At(1).PocetPK, 1);
}

// A type the type file does not hold stops the run when the record would give an element, and is of
// no matter for a record whose parts give none.
TEST_F(CurtainWallElements, AMissingTypeStopsOnlyARecordThatGivesAnElement) {
  auto& r = AddWall(0.4f);
  r.set_text("TypeName", "Neexistuje");
  r.set_f32("TotalOpaqueArea", 0.0f);
  r.set_f32("TransparentU", 0.0f);
  BuildCurtainWallElements(Run(), 1, kEvaluatedVariant);
  EXPECT_EQ(rc->Zones.At(1).PocetNK + rc->Zones.At(1).PocetPK, 0);

  r.set_f32("TransparentU", 1.2f);
  try {
    BuildCurtainWallElements(Run(), 1, kEvaluatedVariant);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("odkazuje na typ „Neexistuje“"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(".DT8“ neobsahuje"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace calc
