// Tests of the zone-interface elements: the same elements in both zones, slot kinds, reference values.
#include "calc/zones/element_interfaces.h"

#include "calc/run/fatal_error.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

using common::records::ZoneLinkRecordLayout;

// Fixture with one interface between zones 2 and 5 whose four slots cover an opaque composition, a
// window, a curtain wall and a name that matches no type.
class InterfaceElements : public ElementBuilderTest {
 protected:
  void AddInterface() {
    AddUOnly("Stropni deska", 2, 2);
    auto& w = builder.add<common::records::WindowTypeRecordLayout>();
    w.set_text("TypeName", "Okno");
    w.set_f32("SolarTransmittance", 0.6f);
    auto& cw = builder.add<common::records::CurtainWallTypeRecordLayout>();
    cw.set_text("TypeName", "LOP");
    auto& r = builder.add<ZoneLinkRecordLayout>(common::records::new_zone_link_record());
    r.set_i16("FirstZoneIndex", 1);   // zone 2
    r.set_i16("SecondZoneIndex", 4);  // zone 5
    const char* names[] = {"Stropni deska", "¨ Okno", "° LOP", "Neznama"};
    const float areas[] = {40.0f, 2.0f, 10.0f, 5.0f};
    // The window's U of 0 tests how a resistance is set when 1 / U does not exist.
    const float us[] = {0.5f, 0.0f, 1.0f, 0.5f};
    for (std::size_t i = 0; i < 4; ++i) {
      r.set_i16("ConstructionIncluded", 1, i);
      r.set_text("ConstructionName", names[i], i);
      r.set_f32("ConstructionA", areas[i], i);
      r.set_f32("ConstructionU", us[i], i);
      r.set_f32("UN20", 0.9f, i);
    }
    // The transparent share is left unset, so the curtain wall must come out as one opaque part.
    r.set_f32("CurtainWallOpaqueA", 2.0f, 2);
  }
};

TEST_F(InterfaceElements, BothZonesGetTheSameElements) {
  AddInterface();
  RunContext& run = Run(5);
  BuildInterfaceElements(run, 2, kEvaluatedVariant);
  BuildInterfaceElements(run, 5, kEvaluatedVariant);
  // Zone 1 is not named by the record and must stay empty.
  BuildInterfaceElements(run, 1, kEvaluatedVariant);
  EXPECT_EQ(run.Zones.At(1).PocetNK, 0);
  for (int zone : {2, 5}) {
    const Zone& z = run.Zones.At(zone);
    // The opaque slab and the curtain wall's opaque part; the unknown fourth name adds nothing to
    // either list.
    ASSERT_EQ(z.PocetNK, 2);
    ASSERT_EQ(z.PocetPK, 1);
    const OpaqueConstruction& o = z.NK[0];
    EXPECT_EQ(o.FBx, "FB11");
    EXPECT_EQ(o.Typ, 0);
    // The order is 2, 5 in both zones, not own zone first.
    EXPECT_EQ(o.cZony1, 2);
    EXPECT_EQ(o.cZony2, 5);
    EXPECT_EQ(o.cKce, 1);
    EXPECT_FLOAT_EQ(o.A, 40.0f);
    EXPECT_FLOAT_EQ(o.Sklon, 90.0f);
    EXPECT_EQ(o.Orient, "H");
    EXPECT_FLOAT_EQ(o.U, 0.5f);
    EXPECT_EQ(o.Trida, 4);  // whatever the composition's class
    EXPECT_FLOAT_EQ(o.Km, 110000.0f);
    EXPECT_FLOAT_EQ(o.b, 1.0f);
    const TransparentConstruction& w = z.PK[0];
    EXPECT_EQ(w.Nazev, "Okno");
    EXPECT_FLOAT_EQ(w.pvG, 0.6f);
    // With U 0 the resistance is the fallback value 1 and not an infinite one.
    EXPECT_FLOAT_EQ(w.R, 1.0f);  // U 0
    // Room air lies on both sides of an interface window, hence the indoor value 0.13 twice.
    EXPECT_FLOAT_EQ(w.Rsi, 0.13f);
    EXPECT_FLOAT_EQ(w.Rse, 0.13f);
    // Curtain wall with shares 2 (opaque) and 0: only the opaque part, with the whole area.
    EXPECT_EQ(z.NK[1].Nazev, "LOP - neprůsvitná část");
    // Shares 2 and 0 divide the slot's 10 m2, so the opaque part gets all 10 and not 2.
    EXPECT_FLOAT_EQ(z.NK[1].A, 10.0f);
    EXPECT_EQ(z.NK[1].cKce, 3);
  }
}

TEST_F(InterfaceElements, ReferenceVariantsTakeTheReferenceUAndGHalf) {
  AddInterface();
  RunContext& run = Run(5);
  BuildInterfaceElements(run, 2, kReferenceVariant);
  const Zone& z = run.Zones.At(2);
  EXPECT_FLOAT_EQ(z.NK[0].U, 0.9f);
  EXPECT_FLOAT_EQ(z.PK[0].U, 0.9f);
  // The window type itself says 0.6, so 0.5 proves that the reference value was taken.
  EXPECT_FLOAT_EQ(z.PK[0].pvG, 0.5f);
  // 1 / 0.9 less the two surface resistances of 0.13 gives about 0.851.
  EXPECT_NEAR(z.PK[0].R, 1 / 0.9 - 0.26, 1e-5);
}

TEST_F(InterfaceElements, AnInterfaceToAnExcludedZoneGivesNothing) {
  AddInterface();
  RunContext& run = Run(5);
  // Zone 2, for which the elements are built, stays included; the excluded partner alone must
  // suppress the record.
  run.Zones.At(5).Zahrnout = false;
  BuildInterfaceElements(run, 2, kEvaluatedVariant);
  EXPECT_EQ(run.Zones.At(2).PocetNK, 0);
  EXPECT_EQ(run.Zones.At(2).PocetPK, 0);
}

// A layered composition: its layers in the evaluated building (a missing thickness as 0.01 m), the
// five-node model from their heat capacity in the reference variants, with class D as every interface.
TEST_F(InterfaceElements, LayeredCompositionsByVariant) {
  // The second layer has no thickness, to exercise the 0.01 m replacement.
  AddLayered("Pricka", {{0.15f, 0.8f, 900.0f, 1200.0f}, {0.0f, 0.04f, 1500.0f, 30.0f}});
  auto& r = builder.add<ZoneLinkRecordLayout>(common::records::new_zone_link_record());
  r.set_i16("FirstZoneIndex", 0);
  r.set_i16("SecondZoneIndex", 1);
  r.set_i16("ConstructionIncluded", 1, 0);
  // The blanks around the name must not prevent the type from being found, and must not reach
  // Nazev.
  r.set_text("ConstructionName", "  Pricka ", 0);
  r.set_f32("ConstructionA", 12.0f, 0);
  r.set_f32("ConstructionU", 0.6f, 0);
  r.set_f32("UN20", 0.9f, 0);
  RunContext& run = Run(2);
  BuildInterfaceElements(run, 1, kEvaluatedVariant);
  BuildInterfaceElements(run, 2, 3);  // the second reference building
  const OpaqueConstruction& layered = run.Zones.At(1).NK[0];
  EXPECT_EQ(layered.Nazev, "Pricka");
  EXPECT_EQ(layered.TypZadani, 1);
  ASSERT_EQ(layered.N, 2);
  EXPECT_FLOAT_EQ(layered.Vrstva[1].D, 0.01f);
  EXPECT_FLOAT_EQ(layered.U, 0.6f);
  EXPECT_FLOAT_EQ(layered.Rsi, 0.13f);
  EXPECT_FLOAT_EQ(layered.Rse, 0.04f);
  const OpaqueConstruction& reference = run.Zones.At(2).NK[0];
  EXPECT_EQ(reference.TypZadani, 0);
  EXPECT_EQ(reference.N, 0);
  EXPECT_EQ(reference.Trida, 4);
  EXPECT_FLOAT_EQ(reference.U, 0.9f);
  // 162,000 from the first layer and 450 from the second, whose replaced thickness also counts in
  // the heat capacity.
  EXPECT_NEAR(reference.Km, 0.15 * 900 * 1200 + 0.01 * 1500 * 30, 1.0);
}

// A composition with no counted layer cannot be modelled from its layers: the evaluated building stops
// with the message, the two reference buildings take it by the reference U and build.
TEST_F(InterfaceElements, ACompositionWithoutCountedLayersStopsOnlyTheEvaluatedBuilding) {
  auto& none = AddLayered("Bez vrstev", {{0.2f, 1.0f, 1000.0f, 2000.0f}});
  // The composition's only layer is marked as not counted, so it has a layer in the record but
  // none for the model.
  none.set_i16("Nezapocitat", 1, 0);
  auto& r = builder.add<ZoneLinkRecordLayout>(common::records::new_zone_link_record());
  r.set_i16("FirstZoneIndex", 0);
  r.set_i16("SecondZoneIndex", 1);
  r.set_i16("ConstructionIncluded", 1, 0);
  r.set_text("ConstructionName", "Bez vrstev", 0);
  r.set_f32("ConstructionA", 12.0f, 0);
  r.set_f32("ConstructionU", 0.6f, 0);
  r.set_f32("UN20", 0.9f, 0);
  RunContext& run = Run(2);
  try {
    BuildInterfaceElements(run, 1, kEvaluatedVariant);
    // Reached only if the build did not throw; FAIL ends the test at this point.
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), NoLayerMessage(1, "Bez vrstev"));
  }
  for (int variant : {kReferenceVariant, kReferenceVariantABC}) {
    Zone& z = run.Zones.At(2);
    // Resetting the count lets the second variant fill NK[0] again, so the checks below see the
    // element of the current variant.
    z.PocetNK = 0;
    BuildInterfaceElements(run, 2, variant);
    ASSERT_EQ(z.PocetNK, 1) << variant;
    EXPECT_EQ(z.NK[0].TypZadani, 0);
    EXPECT_EQ(z.NK[0].N, 0);
    EXPECT_EQ(z.NK[0].Trida, 4);
    // No counted layer means no heat capacity, and the reference variants accept that.
    EXPECT_FLOAT_EQ(z.NK[0].Km, 0.0f);
    EXPECT_FLOAT_EQ(z.NK[0].U, 0.9f);
  }
}

}  // namespace
}  // namespace calc
