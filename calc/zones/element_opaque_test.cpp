// Tests of the opaque envelope elements and their hourly adjacent temperatures. Expected values are
// worked out by hand in the comments.
#include "calc/zones/element_opaque.h"

#include <cmath>
#include <numeric>

#include "calc/run/fatal_error.h"
#include "calc/numerics/node_models.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/opaque_record.h"

namespace calc {
namespace {

using common::records::OpaqueRecordLayout;

// Each test first adds its records to the task builder, then calls Run(), which writes them to a
// temporary folder and makes the run context, and only then calls the function under test. Records
// added after Run() would not be in the files that the builders read. The results are read from
// the zone's NK array, whose first PocetNK entries are in use.
class OpaqueElements : public ElementBuilderTest {
 protected:
  // Gives a vertical wall that is in use and has no entered dimensions, obstacles or version tag.
  // The returned reference lets a test change single fields before Run(). The two reference U
  // values differ, 0.30 and 0.21, so that a test can tell which reference variant was built.
  common::records::OpaqueRecord& AddWall(const std::string& type, float area, float u) {
    auto& r = builder.add_to_zone<OpaqueRecordLayout>(1);
    r.set_i16("IncludeInCalculation", 1);
    r.set_text("TypeName", type);
    r.set_f32("NetSurface", area);
    r.set_f32("UValue", u);
    r.set_f32("UReference", 0.30f);
    r.set_f32("UReferenceSecond", 0.21f);
    r.set_f32("Slope", 90.0f);
    r.set_i16("Orientation", 2);
    r.set_f32("TemperatureReductionFactor", 1.0f);
    return r;
  }
  // Brick 0.3 m (0.5 W/mK, 900 J/kgK, 1500 kg/m3) inside, EPS 0.1 m (0.04, 1270, 20) outside:
  // R = 0.6 + 2.5 = 3.1 m2K/W; sum d rho c = 405,000 + 2,540 = 407,540 J/(m2K).
  void AddBrickWall() { AddLayered("Zdivo", {{0.3f, 0.5f, 900.0f, 1500.0f}, {0.1f, 0.04f, 1270.0f, 20.0f}}); }
};

// The evaluated variant with layers is the one case that keeps them for the calculation: TypZadani
// 1 and N equal to the number of layers.
TEST_F(OpaqueElements, LayeredCompositionGivesTheNodeModelOfItsLayers) {
  AddBrickWall();
  AddWall("Zdivo", 20.0f, 0.3f);
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 1);
  const OpaqueConstruction& e = z.NK[0];
  EXPECT_EQ(e.FBx, "FB3");
  EXPECT_EQ(e.cForm, 1);
  EXPECT_EQ(e.Nazev, "Zdivo");
  EXPECT_EQ(e.Typ, 2);
  EXPECT_EQ(e.TypZadani, 1);
  EXPECT_EQ(e.N, 2);
  EXPECT_EQ(e.Orient, "J");
  // Without an entered width and height the wall is taken as a square of its area: sqrt(20) =
  // 4.472 m.
  EXPECT_FLOAT_EQ(e.Sirka, std::sqrt(20.0f));
  EXPECT_FLOAT_EQ(e.Rsi, 0.13f);
  EXPECT_FLOAT_EQ(e.hri, 5.13f);
  // The radiative and convective parts add up to the inverse of the surface resistance: 5.13 +
  // 2.5623 = 1/0.13 inside and 4.14 + 20.86 = 1/0.04 = 25 outside.
  EXPECT_NEAR(e.hci, 1 / 0.13 - 5.13, 1e-5);  // 2.5623
  EXPECT_FLOAT_EQ(e.hre, 4.14f);
  EXPECT_NEAR(e.hce, 25 - 4.14, 1e-4);
  // R follows from the U of the record less both surface resistances (0.13 + 0.04 = 0.17), not
  // from the layers, whose own sum is the 3.1 checked below.
  EXPECT_NEAR(e.R, 1 / 0.3 - 0.17, 1e-5);  // 3.1633
  EXPECT_FLOAT_EQ(e.FsunIn, 1.0f);
  // The node model of the layers reproduces the composition: sum 1/h = R, sum K = sum d rho c.
  const std::vector<Layer> layers(e.Vrstva.begin(), e.Vrstva.begin() + e.N);
  // Only the first N entries of Vrstva belong to the element, so the copy above stops there before
  // the layers are divided again.
  const auto subs = SubdivideLayers(layers);
  const auto h = SubLayerConductances(subs);
  const auto k = NodeCapacitiesFromLayers(subs);
  double r = 0;
  for (float x : h) r += 1.0 / x;
  EXPECT_NEAR(r, 3.1, 1e-4);
  EXPECT_NEAR(std::accumulate(k.begin(), k.end(), 0.0), 407540.0, 1.0);
  EXPECT_LE(h.size(), 30u);
}

// A record of the previous format ("2020") never stored its sky view factor: the calculation takes
// what its page shows and stores on the next save (1 horizontal, 0.5 else), not the 0 in its bytes;
// the current tag keeps the stored value.
TEST_F(OpaqueElements, APreviousFormatRecordSeesTheSkyAsItsPageShows) {
  // One record: its version tag, slope and stored sky view factor, and the factor the element must
  // get.
  struct Case {
    const char* tag;
    float slope, stored, expected;
  };
  // The first and third cases differ in the tag alone: with a stored 0 at 90 degrees, "2020" gives
  // 0.5 and "2020.4" keeps the 0.
  const Case cases[] = {{"2020", 90.0f, 0.0f, 0.5f}, {"2020", 0.0f, 0.0f, 1.0f}, {"2020.4", 90.0f, 0.0f, 0.0f},
                        {"2020.4", 35.0f, 0.8f, 0.8f}};
  AddBrickWall();
  for (const Case& c : cases) {
    auto& r = AddWall("Zdivo", 20.0f, 0.3f);
    r.set_text("VersionTag", c.tag);
    r.set_f32("Slope", c.slope);
    r.set_f32("SkyViewFactor", c.stored);
  }
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 4);
  // The index of the case is also the index of the element, because the builder follows the order
  // of the records and skips none of these four.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(z.NK[i].ViditelnostOblohy, cases[i].expected) << cases[i].tag << " " << i;
}

// The builder appends and does not clear the zone, so the second call adds its element behind the
// first: NK[0] belongs to the reference variant and NK[1] to the NZEB 2022 one.
TEST_F(OpaqueElements, ReferenceVariantsUseTheFiveNodeModelWithTheReferenceU) {
  AddBrickWall();
  AddWall("Zdivo", 20.0f, 0.3f);
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kReferenceVariant);
  BuildOpaqueElements(run, 1, kReferenceVariantABC);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 2);
  for (int i = 0; i < 2; ++i) {
    const OpaqueConstruction& e = z.NK[i];
    EXPECT_EQ(e.TypZadani, 0);
    EXPECT_EQ(e.N, 0);
    EXPECT_EQ(e.Trida, 1);
    // The layers still supply the heat capacity, and their names are copied, although N is 0 and
    // the node model does not use them one by one.
    EXPECT_NEAR(e.Km, 407540.0f, 1.0f);
    EXPECT_EQ(e.Vrstva[1].Nazev, "vrstva 2");
  }
  EXPECT_FLOAT_EQ(z.NK[0].U, 0.30f);
  EXPECT_FLOAT_EQ(z.NK[1].U, 0.21f);
  // R = 1/0.3 - 0.17 = 3.1633; the five conductances in series give R again.
  const auto h = FiveNodeConductances(z.NK[0].R);
  EXPECT_NEAR(1 / h[0] + 1 / h[1] + 1 / h[2] + 1 / h[3], 1 / 0.3 - 0.17, 1e-4);
}

// The second argument of Run() switches on the five-node model for the whole task, so even the
// evaluated variant gives up its layers.
TEST_F(OpaqueElements, FiveNodeOptionDerivesCapacityAndClassFromTheLayers) {
  AddBrickWall();
  AddWall("Zdivo", 20.0f, 0.3f);
  RunContext& run = Run(1, true);
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const OpaqueConstruction& e = run.Zones.At(1).NK[0];
  // TypZadani tells the three origins apart: 0 for a five-node model with a class that is given or
  // fixed, 1 for layers, 2 for a five-node model whose class is derived from the layers.
  EXPECT_EQ(e.TypZadani, 2);
  EXPECT_EQ(e.N, 0);
  EXPECT_NEAR(e.Km, 407540.0f, 1.0f);
  EXPECT_EQ(e.Trida, 1);  // massive brick inside, light insulation outside: "I"
}

// The composition has no layers, so Km comes from its capacity class (2 gives 110,000) and Trida
// from its distribution class, which counts from 0 (2 gives 3).
TEST_F(OpaqueElements, UOnlyCompositionTakesItsClassesAndTheResistancesOfItsCode) {
  AddUOnly("Panel", 2, 2);
  AddWall("Panel", 10.0f, 0.25f);
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const OpaqueConstruction& e = run.Zones.At(1).NK[0];
  EXPECT_EQ(e.TypZadani, 0);
  EXPECT_FLOAT_EQ(e.Km, 110000.0f);
  EXPECT_EQ(e.Trida, 3);
  // AddUOnly() writes no Rsi or Rse. The expected 0.13 and 0.04 are those of the type code
  // WallExtH11, and R is 1/0.25 - 0.17 = 3.83.
  EXPECT_FLOAT_EQ(e.Rsi, 0.13f);
  EXPECT_FLOAT_EQ(e.Rse, 0.04f);
  EXPECT_NEAR(e.R, 4.0 - 0.17, 1e-5);
}

TEST_F(OpaqueElements, RecordsWithoutUseOrAreaGiveNoElement) {
  AddBrickWall();
  AddWall("Zdivo", 20.0f, 0.3f).set_i16("IncludeInCalculation", 0);
  AddWall("Zdivo", 0.0f, 0.3f);
  AddWall("Neexistuje", 5.0f, 0.3f).set_i16("IncludeInCalculation", 0);  // left out: its type is not looked up
  AddWall("Zdivo", 7.0f, 0.0f);  // U 0 gives R 1
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 1);
  // cForm is the position of the record in the file, with skipped records counted, so the only
  // element carries 4 and not 1.
  EXPECT_EQ(z.NK[0].cForm, 4);
  // A U of 0 does not drop the wall. R takes the fixed value 1, as 1/U has no finite value here.
  EXPECT_FLOAT_EQ(z.NK[0].R, 1.0f);
}

// An element whose type the type file does not hold stops the run naming the record, the field and
// the type, instead of leaving the building without the wall.
TEST_F(OpaqueElements, ATypeNameThatResolvesToNothingStopsTheRun) {
  AddBrickWall();
  AddWall("Zdivo", 20.0f, 0.3f);
  AddWall("Neexistuje", 5.0f, 0.3f);
  RunContext& run = Run();
  // A build that ends normally reaches FAIL(). An exception of another type passes the catch and
  // fails the test as well.
  try {
    BuildOpaqueElements(run, 1, kEvaluatedVariant);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    const std::string message = e.what();
    // Only parts of the message are compared, because it also quotes the type file. The number 2
    // is the position of the record, and the valid first wall does not hide the error.
    EXPECT_NE(message.find("záznam č. 2: položka TypeName odkazuje na typ „Neexistuje“"), std::string::npos)
        << message;
    EXPECT_NE(message.find(".DT6“ neobsahuje"), std::string::npos) << message;
  }
}

TEST_F(OpaqueElements, DoubleShellReductionFactorShadingAndGeometry) {
  // The double-shell flag of the composition gives its walls Typ 3 and Fvent 0.5 and lowers the
  // absorptance and emissivity.
  AddUOnly("Dvouplast", 1, 0).set_i16("Dvouplastova", 1);
  auto& a = AddWall("Dvouplast", 10.0f, 0.25f);
  // The reduction factor is limited to the range -1 to 2: -3 becomes -1 here, and 2.5 becomes 2
  // for the second wall.
  a.set_f32("TemperatureReductionFactor", -3.0f);
  a.set_i16("ShadedByFixedObstacles", 1);
  // Without detailed input the shading is the product of the three factors: 0.9 x 0.8 x 1.0 =
  // 0.72.
  a.set_f32("ShadingFactorFh", 0.9f);
  a.set_f32("ShadingFactorFf", 0.8f);
  a.set_f32("ShadingFactorFc", 1.0f);
  auto& b = AddWall("Dvouplast", 12.0f, 0.25f);
  b.set_f32("TemperatureReductionFactor", 2.5f);
  b.set_i16("Orientation", 8);
  b.set_i16("SurfaceInputMethod", 1);
  // Entered dimensions are taken as they are and replace the square, which would give sqrt(12) =
  // 3.46 m.
  b.set_f32("TotalWidth", 3.0f);
  b.set_f32("TotalHeight", 5.0f);
  b.set_i16("ShadedByFixedObstacles", 1);
  b.set_i16("DetailedObstacleInput", 1);
  b.set_f32("OverhangDimA", 1.2f);
  b.set_f32("OverhangDimB", 0.3f);
  b.set_f32("SurroundingDimA", 0.0f);  // no height: no obstruction
  b.set_f32("SurroundingDimB", 10.0f);
  auto& c = AddWall("Dvouplast", 12.0f, 0.25f);
  c.set_i16("ShadedByFixedObstacles", 1);
  c.set_i16("DetailedObstacleInput", 1);
  // For surrounding buildings dimension A is the height and ends in Lb, while B is the distance
  // and ends in Db. For the overhang above it is the other way round: A goes to DOver and B to
  // LOver.
  c.set_f32("SurroundingDimA", 8.0f);
  c.set_f32("SurroundingDimB", 15.0f);
  // Sector indices count from 0. A share of 0.6 marks a sector just as 1.0 does, so entries 3 and
  // 5 of Segment become 1.
  c.set_f32("SurroundingSectors", 1.0f, 3);
  c.set_f32("SurroundingSectors", 0.6f, 5);
  RunContext& run = Run();
  BuildOpaqueElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetNK, 3);
  const OpaqueConstruction& e = z.NK[0];
  EXPECT_EQ(e.Typ, 3);
  EXPECT_FLOAT_EQ(e.Fvent, 0.5f);
  // U 0.25, alpha 0.6: U_v = 0.2308, a1 = 0.005538, a2 = 0.000986, alpha 0.6 (0.5 a1 + 0.5 a2) / a1 = 0.353.
  EXPECT_NEAR(e.Alfa, 0.353f, 0.001f);
  // The emissivity is reduced in the same ratio as the absorptance: 0.353 / 0.6 = 0.588, which
  // gives 0.53.
  EXPECT_NEAR(e.Emisivita, 0.9f * 0.353f / 0.6f, 0.002f);
  EXPECT_FLOAT_EQ(e.b, -1.0f);
  EXPECT_NEAR(e.FsunIn, 0.72f, 1e-6f);
  EXPECT_EQ(e.Orient, "J");
  const OpaqueConstruction& g = z.NK[1];
  EXPECT_FLOAT_EQ(g.b, 2.0f);
  EXPECT_EQ(g.Orient, "H");
  EXPECT_FLOAT_EQ(g.Azimut, 0.0f);
  EXPECT_FLOAT_EQ(g.Sirka, 3.0f);
  EXPECT_FLOAT_EQ(g.Vyska, 5.0f);
  // With obstacles given by their dimensions there is no fixed factor, and -1 stands in its place.
  EXPECT_FLOAT_EQ(g.FsunIn, -1.0f);
  EXPECT_EQ(g.Over, 1);
  EXPECT_FLOAT_EQ(g.DOver, 1.2f);
  EXPECT_FLOAT_EQ(g.LOver, 0.3f);
  EXPECT_EQ(g.Build, 0);
  const OpaqueConstruction& h = z.NK[2];
  EXPECT_EQ(h.Build, 1);
  EXPECT_FLOAT_EQ(h.Db, 15.0f);
  EXPECT_FLOAT_EQ(h.Lb, 8.0f);
  const std::array<uint8_t, 8> sectors{0, 0, 0, 1, 0, 1, 0, 0};
  EXPECT_EQ(h.Segment, sectors);
}

TEST_F(OpaqueElements, ACompositionWithoutCountedLayersIsRefusedWithAMessage) {
  auto& none = AddLayered("Bez vrstev", {{0.2f, 1.0f, 1000.0f, 2000.0f}});
  // Leaves out the only layer, so the composition has a layer but none that counts.
  none.set_i16("Nezapocitat", 1, 0);
  AddWall("Bez vrstev", 10.0f, 0.3f);
  RunContext& run = Run();
  try {
    BuildOpaqueElements(run, 1, kEvaluatedVariant);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), NoLayerMessage(1, "Bez vrstev"));
    EXPECT_NE(std::string(e.what()).find("Výpočet nelze provést"), std::string::npos);
  }
  // In the reference variants the same composition is only a capacity and builds.
  run.Zones.At(1).PocetNK = 0;
  // The count was set back to 0 because builders append. The 1 below then belongs to this build
  // alone, whatever the stopped one left.
  BuildOpaqueElements(run, 1, kReferenceVariant);
  EXPECT_EQ(run.Zones.At(1).PocetNK, 1);
}

TEST_F(OpaqueElements, MoreSubLayersThanTheNodeArraysHoldAreRefused) {
  // Fifteen layers fill the composition. The thin ones lie below the target thickness and stay
  // whole, while the thick one is divided: 2.0 / 0.095 = 21, so 35 sub-layers in total.
  std::vector<TestLayer> many(14, TestLayer{0.01f, 0.5f, 900.0f, 1500.0f});
  many.push_back({2.0f, 1.5f, 900.0f, 2000.0f});  // target 2.14/22.5 = 0.095 m: 21 pieces + 14 layers
  AddLayered("Tlusta", many);
  AddWall("Tlusta", 10.0f, 0.3f);
  RunContext& run = Run();
  try {
    BuildOpaqueElements(run, 1, kEvaluatedVariant);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), TooManySubLayersMessage(1, "Tlusta"));
  }
}

TEST_F(OpaqueElements, TheTwoHundredAndFirstElementStopsTheRun) {
  AddBrickWall();
  for (int i = 0; i < 201; ++i) AddWall("Zdivo", 1.0f, 0.3f);
  RunContext& run = Run();
  try {
    BuildOpaqueElements(run, 1, kEvaluatedVariant);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "V zóně č. 1 je překročen maximální počet 200 neprůsvitných obalových konstrukcí.\r\n\r\n"
              "Aby bylo možné provést výpočet, je nutné snížit počet konstrukcí (např. vhodným rozdělením zóny "
              "na dvě).");
  }
  // The limit is checked before the count is raised, so the 200 elements already built remain.
  EXPECT_EQ(run.Zones.At(1).PocetNK, 200);
}

// The elements are set by hand, since the function needs only their fields and the zone
// temperatures. Ti is the zone's temperature of the previous step, 20.
TEST_F(OpaqueElements, AdjacentTemperaturesFollowTheKindOfTheOtherSide) {
  RunContext& run = Run(2);
  Zone& z = run.Zones.At(1);
  run.Zones.At(1).Ti_PredchoziKrok = 20.0f;
  run.Zones.At(2).Ti_PredchoziKrok = 17.0f;
  z.PocetNK = 6;
  z.NK[0].Typ = 2;  z.NK[0].b = 0.5f;          // 20 - 0.5 (20 - (-10)) = 5
  z.NK[1].Typ = 3;  z.NK[1].b = 1.0f;          // theta_e
  // The element names both zones of the interface, and the temperature must come from the one that
  // is not the current zone.
  z.NK[2].Typ = 0;  z.NK[2].cZony1 = 2; z.NK[2].cZony2 = 1;  // zone 2
  // Te_virt counts from 0 and the month from 1, so March is index 2.
  z.NK[3].Typ = 1;  z.NK[3].Te_virt[2] = 4.5f; // March
  z.NK[4].Typ = 4;  z.NK[4].Te = 15.0f;        // kept
  z.NK[5].Typ = 6;  z.NK[5].cForm = 1;         // no Z file: theta_e
  AdjacentZoneTemperatures(run, 1, 3, -10.0f);
  EXPECT_FLOAT_EQ(z.NK[0].Te, 5.0f);
  EXPECT_FLOAT_EQ(z.NK[1].Te, -10.0f);
  EXPECT_FLOAT_EQ(z.NK[2].Te, 17.0f);
  EXPECT_FLOAT_EQ(z.NK[3].Te, 4.5f);
  EXPECT_FLOAT_EQ(z.NK[4].Te, 15.0f);
  EXPECT_FLOAT_EQ(z.NK[5].Te, -10.0f);
}

}  // namespace
}  // namespace calc
