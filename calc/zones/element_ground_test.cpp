// Tests of the ground-contact elements: the ground and virtual layers of the layered model, the five-node
// ground rule, basements, the reduction-factor form and the variants' record values. Hand values below.
#include "calc/zones/element_ground.h"

#include <numeric>

#include "calc/numerics/node_models.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/floor_record.h"

namespace calc {
namespace {

using common::records::FloorRecordLayout;

// Fixture that fills one record with different numbers for the evaluated floor, the first
// reference floor and the second reference wall. A builder that reads the fields of a wrong part
// or variant then shows up as a wrong U, R or R_vi.
class GroundElements : public ElementBuilderTest {
 protected:
  // Concrete 0.15 m (1.5 W/mK, 1000 J/kgK, 2300 kg/m3) inside, EPS 0.1 m (0.035, 1270, 30) below.
  void AddFloorComposition(const std::string& name = "Podlaha") {
    AddLayered(name, {{0.15f, 1.5f, 1000.0f, 2300.0f}, {0.1f, 0.035f, 1270.0f, 30.0f}});
  }
  // Returns the record by reference so that a test can change single fields afterwards. Type 2
  // makes a basement; with BasementScope untouched it has both floor and wall.
  common::records::FloorRecord& AddFloor(const std::string& floor, const std::string& wall = "", int16_t type = 0) {
    auto& r = builder.add_to_zone<FloorRecordLayout>(1);
    r.set_i16("Included", 1);
    r.set_i16("FloorType", type);
    r.set_text("CompositionName", floor);
    r.set_text("WallCompositionName", wall);
    r.set_f32("FloorArea", 80.0f);
    r.set_f32("HeatedBasementWallArea", 30.0f);
    r.set_f32("GroundConductivity", 1.5f);
    // Evaluated U, R and R_vi in fields 1 to 3; the reference sets below hold the same three in
    // fields 2 to 4.
    r.set_f32("ResultFloor1", 0.25f);
    r.set_f32("ResultFloor2", 3.5f);
    r.set_f32("ResultFloor3", 2.0f);
    r.set_f32("ResultRef1Floor2", 0.4f);
    r.set_f32("ResultRef1Floor3", 2.2f);
    r.set_f32("ResultRef1Floor4", 1.1f);
    r.set_f32("ResultRef2Wall2", 0.35f);
    r.set_f32("ResultRef2Wall3", 2.4f);
    r.set_f32("ResultRef2Wall4", 0.9f);
    for (std::size_t m = 0; m < 12; ++m) {
      // The monthly value shows both its source and its month: 5 to 16 for the evaluated floor, 30
      // to 41 for the second reference wall.
      r.set_f32("MonthlyFloor", 5.0f + m, m);
      r.set_f32("MonthlyRef2Wall", 30.0f + m, m);
    }
    return r;
  }
};

TEST_F(GroundElements, LayeredFloorGetsTheGroundAndTheVirtualLayer) {
  AddFloorComposition();
  AddFloor("Podlaha");
  RunContext& run = Run();
  BuildGroundElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 1);
  const OpaqueConstruction& e = z.NK[0];
  EXPECT_EQ(e.FBx, "FB5");
  EXPECT_EQ(e.cKce, 1);
  EXPECT_EQ(e.Typ, 1);
  EXPECT_EQ(e.Orient, "H");
  EXPECT_FLOAT_EQ(e.Sklon, 0.0f);
  EXPECT_FLOAT_EQ(e.A, 80.0f);
  EXPECT_FLOAT_EQ(e.Sirka, std::sqrt(80.0f));
  EXPECT_EQ(e.TypZadani, 1);
  // Two composition layers plus the ground and the virtual layer.
  EXPECT_EQ(e.N, 4);
  EXPECT_EQ(e.Vrstva[2].Nazev, "Vrstva zeminy");
  EXPECT_FLOAT_EQ(e.Vrstva[2].La, 1.5f);
  EXPECT_EQ(e.Vrstva[3].Nazev, "Virtuální vrstva");
  EXPECT_FLOAT_EQ(e.Vrstva[3].La, 0.05f);  // 0.1 / R_vi 2.0
  EXPECT_FLOAT_EQ(e.U, 0.25f);
  EXPECT_FLOAT_EQ(e.R, 3.5f);
  // Both are zero because the layers above already contain the ground and virtual resistances.
  EXPECT_FLOAT_EQ(e.R_gr, 0.0f);
  EXPECT_FLOAT_EQ(e.R_vi, 0.0f);
  EXPECT_FLOAT_EQ(e.b, 1.0f);
  EXPECT_FLOAT_EQ(e.FsunIn, 0.0f);
  EXPECT_FLOAT_EQ(e.Te_virt[0], 5.0f);
  EXPECT_FLOAT_EQ(e.Te_virt[11], 16.0f);
  // Node model: sum 1/h = 0.15/1.5 + 0.1/0.035 + 0.5/1.5 + 0.1/0.05 = 5.290476;
  // sum K = 345,000 + 3,810 + 1,000,000 + 0.1 = 1,348,810.1.
  const std::vector<Layer> layers(e.Vrstva.begin(), e.Vrstva.begin() + e.N);
  // The total resistance and heat capacity must survive the subdivision, however many sublayers it
  // makes, so the sums are checked and not the single nodes.
  const auto subs = SubdivideLayers(layers);
  double r = 0;
  for (float h : SubLayerConductances(subs)) r += 1.0 / h;
  EXPECT_NEAR(r, 5.290476, 1e-4);
  const auto k = NodeCapacitiesFromLayers(subs);
  EXPECT_NEAR(std::accumulate(k.begin(), k.end(), 0.0), 1348810.1, 1.0);
}

// With the five-node option the two extra layers vanish from the element (N 0), and the same
// ground data must appear in R_gr and R_vi instead.
TEST_F(GroundElements, FiveNodeOptionUsesTheGroundLayerResistance) {
  AddFloorComposition();
  AddFloor("Podlaha");
  RunContext& run = Run(1, true);
  BuildGroundElements(run, 1, kEvaluatedVariant);
  const OpaqueConstruction& e = run.Zones.At(1).NK[0];
  EXPECT_EQ(e.TypZadani, 2);
  EXPECT_EQ(e.N, 0);
  EXPECT_NEAR(e.R_gr, 0.3333f, 1e-4f);  // 0.5 m / 1.5 W/mK
  EXPECT_FLOAT_EQ(e.R_vi, 2.0f);
  // 0.15 * 1000 * 2300 + 0.1 * 1270 * 30 = 345,000 + 3,810; the ground layer's 1,000,000 must not
  // be included.
  EXPECT_NEAR(e.Km, 348810.0f, 1.0f);   // construction layers only
  // The class follows from the layers; the test asks merely that one was set.
  EXPECT_GE(e.Trida, 1);
  // The ground rule's conductances in series: R + R_gr.
  const auto h = FiveNodeConductances2(1.0f / e.U - e.Rsi - e.Rse, e.R_gr);
  // 1 / U is 4.0, less 0.17 for the surfaces gives 3.83, plus 0.333 for the ground gives 4.163.
  // R_vi is not part of this sum.
  EXPECT_NEAR(1 / h[0] + 1 / h[1] + 1 / h[2] + 1 / h[3], 4.0 - 0.13 - 0.04 + 1.0 / 3.0, 1e-4);  // composition Rsi 0.13, Rse 0.04
}

TEST_F(GroundElements, BasementWallOnlyTakesTheWallValuesOfTheVariant) {
  AddFloorComposition();
  AddFloorComposition("Stena");
  // The floor name is stored and its composition exists, so only BasementScope 2 can keep the
  // floor from being built.
  AddFloor("Podlaha", "Stena", 2).set_i16("BasementScope", 2);
  RunContext& run = Run();
  BuildGroundElements(run, 1, kReferenceVariantABC);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 1);
  const OpaqueConstruction& e = z.NK[0];
  EXPECT_EQ(e.cKce, 2);
  EXPECT_EQ(e.Nazev, "Stena");
  EXPECT_FLOAT_EQ(e.A, 30.0f);
  // The composition has layers, but a reference variant does not use the layered model, so the
  // ground shows in R_gr and R_vi.
  EXPECT_EQ(e.TypZadani, 0);
  EXPECT_EQ(e.Trida, 1);
  EXPECT_FLOAT_EQ(e.U, 0.35f);
  EXPECT_FLOAT_EQ(e.R, 2.4f);
  EXPECT_FLOAT_EQ(e.R_vi, 0.9f);
  EXPECT_NEAR(e.R_gr, 0.3333f, 1e-4f);
  // Index 3 is April: 30 + 3.
  EXPECT_FLOAT_EQ(e.Te_virt[3], 33.0f);
}

// Four records give three elements: floor and wall from the first, nothing from the second, one
// floor from the third, nothing from the fourth.
TEST_F(GroundElements, FloorAndWallOfABasementAndTheReductionFactorForm) {
  AddFloorComposition();
  AddFloorComposition("Stena");
  AddFloor("Podlaha", "Stena", 2);                 // both parts
  AddFloor("Podlaha", "Chybi", 2);                 // missing wall drops the floor too
  auto& rf = AddFloor("Podlaha");
  rf.set_i16("CalcMethod", 1);
  rf.set_f32("ReducedArea", 12.0f);
  rf.set_f32("ReductionFactor", 0.6f);
  AddFloor("Podlaha", "Stena", 2).set_i16("BasementScope", 7);  // no known part
  RunContext& run = Run();
  BuildGroundElements(run, 1, kReferenceVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 3);
  EXPECT_EQ(z.NK[0].cKce, 1);
  EXPECT_EQ(z.NK[1].cKce, 2);
  EXPECT_EQ(z.NK[0].cForm, 1);
  EXPECT_EQ(z.NK[1].cForm, 1);
  EXPECT_FLOAT_EQ(z.NK[0].U, 0.4f);
  // The third record keeps number 3 although the second one gave no element.
  EXPECT_EQ(z.NK[2].cForm, 3);
  EXPECT_FLOAT_EQ(z.NK[2].A, 12.0f);
  EXPECT_FLOAT_EQ(z.NK[2].b, 0.6f);
  // The record also holds a conductivity of 1.5, which would give 0.333; the reduction-factor form
  // must ignore it.
  EXPECT_FLOAT_EQ(z.NK[2].R_gr, 0.25f);
}

// A composition that fills all 15 layer places. The evaluated variant must cut it to 13 and add
// two, while the reference variant keeps all 15.
TEST_F(GroundElements, OnlyThirteenLayersLeaveRoomForTheGroundLayers) {
  std::vector<TestLayer> layers(15, TestLayer{0.02f, 0.5f, 900.0f, 1500.0f});
  AddLayered("Patnact", layers);
  AddFloor("Patnact");
  RunContext& run = Run();
  BuildGroundElements(run, 1, kEvaluatedVariant);
  // The second call appends to the same zone, so NK[0] is the evaluated element and NK[1] the
  // reference one.
  BuildGroundElements(run, 1, kReferenceVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 2);
  EXPECT_EQ(z.NK[0].N, 15);
  EXPECT_EQ(z.NK[0].Vrstva[13].Nazev, "Vrstva zeminy");
  EXPECT_EQ(z.NK[0].Vrstva[14].Nazev, "Virtuální vrstva");
  EXPECT_EQ(z.NK[1].Vrstva[14].Nazev, "vrstva 15");
  // All 15 layers count: 15 * 0.02 * 900 * 1500 = 405,000. With 13 layers it would be 351,000.
  EXPECT_NEAR(z.NK[1].Km, 15 * 0.02f * 900 * 1500, 1.0f);
}

}  // namespace
}  // namespace calc
