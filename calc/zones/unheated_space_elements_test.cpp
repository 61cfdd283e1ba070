// Tests of the elements of an unheated space built from its records: far-side temperatures per zone,
// reference variants, ground-contact elements with their soil and virtual layers, the ventilated-shell
// correction, horizontal openings, split curtain walls and the element limit. Hand values in comments.
#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/zones/element_test_fixture.h"
#include "calc/zones/unheated_space_elements.h"
#include "calc/zones/unheated_space_setup.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/window_type_record.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecord;

// Helpers fill only the fields a test needs, so each expected value can be traced to one call.
// Slots are numbered from 0 and elements from 1, in the order they were appended.
class UnheatedSpaceElementsTest : public ElementBuilderTest {
 protected:
  // An in-use record of the detailed kind without any construction. Its name matters in the limit
  // test, where it must appear in the message.
  static UnheatedSpaceRecord Space() {
    UnheatedSpaceRecord r;
    r.set_text("SpaceName", "Garáž");
    r.set_f32("SpaceInUse", 1.0f);
    r.set_i16("CalcMethod", 1);
    return r;
  }
  // The second reference U is kept 0.05 above the first, so an element built from the wrong column
  // would show a different U.
  static void Interior(UnheatedSpaceRecord& r, std::size_t i, const char* name, float a, float u, float u_ref) {
    r.set_i16("OpaqueInUse_i", 1, i);
    r.set_text("OpaqueName_i", name, i);
    r.set_f32("OpaqueA_i", a, i);
    r.set_f32("OpaqueU_i", u, i);
    r.set_f32("OpaqueURef_i", u_ref, i);
    r.set_f32("OpaqueURef07_i", u_ref + 0.05f, i);
  }
  // The three shading factors are 0.9, 0.8 and 1.0, so their product 0.72 differs from each of
  // them and shows that all are multiplied.
  static void Exterior(UnheatedSpaceRecord& r, std::size_t i, const char* name, float a, float u, int16_t orientation) {
    r.set_i16("OpaqueInUse_e", 1, i);
    r.set_text("OpaqueName_e", name, i);
    r.set_f32("OpaqueA_e", a, i);
    r.set_f32("OpaqueU_e", u, i);
    r.set_i16("OpaqueOrientation_e", orientation, i);
    r.set_f32("OpaqueAbsorptance_e", 0.6f, i);
    r.set_f32("OpaqueEmissivity_e", 0.9f, i);
    r.set_f32("OpaqueShadeHorizon_e", 0.9f, i);
    r.set_f32("OpaqueShadeOverhang_e", 0.8f, i);
    r.set_f32("OpaqueShadeFins_e", 1.0f, i);
  }
  const OpaqueConstruction& Opaque(int n) const { return rc->unheated.UnheatedOpaqueElements[std::size_t(n - 1)]; }
  const TransparentConstruction& Glazed(int n) const {
    return rc->unheated.UnheatedTransparentElements[std::size_t(n - 1)];
  }
};

TEST_F(UnheatedSpaceElementsTest, InteriorSidesTakeTheirZoneAndTheReferenceU) {
  AddUOnly("Stena", 2, 1);
  Run(2);
  // The two zones get different previous-step temperatures, so the Te of an element tells which
  // zone it was built for.
  rc->Zones.At(1).Ti_PredchoziKrok = 21.0f;
  rc->Zones.At(2).Ti_PredchoziKrok = 18.0f;
  UnheatedSpaceRecord in_zone1 = Space();
  Interior(in_zone1, 0, "Stena", 12.0f, 0.5f, 0.3f);
  Exterior(in_zone1, 0, "Stena", 20.0f, 0.25f, 2);
  UnheatedSpaceRecord in_zone2 = Space();
  // The slots used here start at 3. The element still becomes the next one in the list, since
  // unused slots leave no gaps.
  Interior(in_zone2, 3, "Stena", 8.0f, 0.4f, 0.3f);
  Interior(in_zone2, 4, "Neznama", 8.0f, 0.4f, 0.3f);  // no such composition: no element
  Interior(in_zone2, 5, "Stena", 0.0f, 0.4f, 0.3f);    // no area: no element

  // The count is not cleared between the two calls, so the second appends to the first: two
  // elements from zone 1 and one from zone 2 make three.
  BuildUnheatedZoneElements(*rc, in_zone1, 1, 2, 1, -5.0f);
  BuildUnheatedZoneElements(*rc, in_zone2, 2, 2, 1, -5.0f);
  ASSERT_EQ(rc->unheated.UnheatedOpaqueCount, 3);
  const OpaqueConstruction& wall1 = Opaque(1);
  EXPECT_EQ(wall1.Typ, 4);
  EXPECT_EQ(wall1.Te, 21.0f);
  EXPECT_EQ(wall1.U, 0.3f);  // variant 2: the reference U of the slot
  EXPECT_EQ(wall1.TypZadani, 0);
  EXPECT_EQ(wall1.Km, 110000.0f);
  EXPECT_EQ(wall1.Trida, 2);
  // R follows the U chosen for the variant: it starts from 1 / 0.3 = 3.333, not from 1 / 0.5 = 2
  // of the entered U.
  EXPECT_NEAR(wall1.R, 1.0f / 0.3f - wall1.Rsi - wall1.Rse, 1e-5);
  // The width is the side of a square of the same area, here about 3.464 for 12.
  EXPECT_NEAR(wall1.Sirka, std::sqrt(12.0f), 1e-5);
  const OpaqueConstruction& outside = Opaque(2);
  EXPECT_EQ(outside.U, 0.25f);  // the exterior side keeps its entered U
  EXPECT_EQ(outside.Typ, 2);
  EXPECT_EQ(outside.Orient, "J");
  EXPECT_EQ(outside.Sklon, 90.0f);
  EXPECT_EQ(outside.ViditelnostOblohy, 0.5f);
  EXPECT_EQ(outside.Te, -5.0f);
  EXPECT_NEAR(outside.FsunIn, 0.72f, 1e-6);  // 0.9 x 0.8 x 1
  // The third element comes from the second call. Its 18 degrees belong to zone 2 and its area 8
  // to slot 3, which shows that slots 4 and 5 were dropped.
  EXPECT_EQ(Opaque(3).Te, 18.0f);
  EXPECT_EQ(Opaque(3).A, 8.0f);
}

TEST_F(UnheatedSpaceElementsTest, GroundElementsGetSoilAndVirtualLayers) {
  AddUOnly("Podlaha", 1, 0, "FloorGro22");
  auto& layered = AddLayered("Deska", {{0.2f, 1.0f, 1000.0f, 2000.0f}});  // R of the layer 0.2
  layered.set_text("KodTypu", "FloorGro11");
  AddLayered("Tenka", {{0.2f, 1.0f, 1000.0f, 2000.0f}}).set_text("KodTypu", "FloorGro11");
  Run(1);
  // With all months equal, the annual mean and the previous month are both 2, so the expected
  // ground temperature is (2 + 2) / 2 = 2 and differs from the hour's -5.
  for (std::size_t m = 0; m < 12; ++m) rc->task.Record.set_f32("Te", 2.0f, m);
  UnheatedSpaceRecord r = Space();
  Exterior(r, 0, "Podlaha", 30.0f, 0.4f, 2);
  Exterior(r, 1, "Deska", 30.0f, 0.5f, 2);
  // Rv = 1/3 - 0.13 - 0.2 - 0.25 = -0.247, from which no conductivity can be derived, so the
  // virtual layer is expected to take 0.1.
  Exterior(r, 2, "Tenka", 30.0f, 3.0f, 2);  // the layers already exceed 1/U
  BuildUnheatedZoneElements(*rc, r, 1, 1, 3, -5.0f);
  ASSERT_EQ(rc->unheated.UnheatedOpaqueCount, 3);

  const OpaqueConstruction& u_only = Opaque(1);
  EXPECT_EQ(u_only.Typ, 1);
  EXPECT_EQ(u_only.Sklon, 0.0f);
  // 0.6 applies while no ground correction is entered; the next test expects 1 once the flag is
  // set.
  EXPECT_EQ(u_only.b, 0.6f);
  EXPECT_EQ(u_only.Te, GroundTemperatureOfMonth(rc->task.Record, 3));
  EXPECT_EQ(u_only.Te, 2.0f);
  EXPECT_EQ(u_only.R_gr, 0.25f);
  EXPECT_EQ(u_only.R_vi, 0.1f);
  // Only the inner surface resistance is subtracted, because a ground element has no outside air
  // film.
  EXPECT_NEAR(u_only.R, 1.0f / 0.4f - u_only.Rsi, 1e-5);

  // Rv = 1/0.5 - Rsi 0.13 - 0.2 - 0.25 = 1.42; lambda of the virtual layer 0.1 / 1.42 = 0.070423.
  const OpaqueConstruction& slab = Opaque(2);
  EXPECT_EQ(slab.TypZadani, 1);
  ASSERT_EQ(slab.N, 3);
  EXPECT_EQ(slab.Vrstva[1].Nazev, "Vrstva zeminy");
  EXPECT_EQ(slab.Vrstva[1].La, 2.0f);
  EXPECT_EQ(slab.Vrstva[2].Nazev, "Virtuální vrstva");
  EXPECT_NEAR(slab.Vrstva[2].La, 0.1f / 1.42f, 1e-6);
  // The three layers add up to the same value: 0.2 + 0.25 + 1.42 = 1.87.
  EXPECT_NEAR(slab.R, 2.0f - 0.13f, 1e-5);
  EXPECT_EQ(Opaque(3).Vrstva[2].La, 0.1f);  // Rv below 0
}

// An entered ground correction changes U and the virtual layer; a correction alone (flag 0) makes any
// construction a ground element without changing it. Only layer positions 1 to 13 reach the soil.
TEST_F(UnheatedSpaceElementsTest, GroundCorrectionChangesUAndTheVirtualLayer) {
  AddUOnly("Podlaha", 1, 0, "FloorGro22");  // Rsi 0.17 by its code
  AddUOnly("Stena", 1, 0);
  // The 14th layer has ten times the resistance of the others. If it were counted, Rv would fall
  // from 0.32 to -0.68 and the expected conductivity would change.
  std::vector<TestLayer> layers(13, TestLayer{0.01f, 0.1f, 1000.0f, 1000.0f});  // R 0.1 each
  layers.push_back({0.01f, 0.01f, 1000.0f, 1000.0f});                         // position 14, R 1
  AddLayered("Deska", layers).set_text("KodTypu", "FloorGro11");
  Run(1);
  UnheatedSpaceRecord r = Space();
  // Area and orientation stay fixed, so the four slots differ only in construction, U, correction
  // and flag.
  const auto ground = [&r](std::size_t i, const char* name, float u, float du, int16_t flag) {
    Exterior(r, i, name, 30.0f, u, 2);
    r.set_f32("GroundCorrectionU_e", du, i);
    r.set_i16("GroundCalcUsed_e", flag, i);
  };
  // The flag is -1 here and 1 below; both must count as an entered correction.
  ground(0, "Podlaha", 0.4f, -0.1f, -1);
  ground(1, "Podlaha", 0.4f, -0.5f, 1);  // U + dU not above 0: the entered U
  ground(2, "Stena", 0.4f, 0.2f, 0);     // not entered: ground element without correction
  ground(3, "Deska", 0.4f, 0.1f, 1);
  BuildUnheatedZoneElements(*rc, r, 1, 1, 1, -5.0f);
  ASSERT_EQ(rc->unheated.UnheatedOpaqueCount, 4);

  // U 0.3; Rv = 1/0.3 - 1/0.4 - 0.25 = 0.583333; R = 1/0.3 - 0.17 = 3.163333.
  EXPECT_NEAR(Opaque(1).U, 0.3f, 1e-6);
  EXPECT_NEAR(Opaque(1).R_vi, 0.583333f, 1e-5);
  EXPECT_EQ(Opaque(1).R_gr, 0.25f);
  EXPECT_NEAR(Opaque(1).R, 3.163333f, 1e-5);
  EXPECT_EQ(Opaque(1).b, 1.0f);
  EXPECT_EQ(Opaque(2).U, 0.4f);
  // U stays 0.4, so Rv = 1/0.4 - 1/0.4 - 0.25 = -0.25 is not usable and the resistance falls back
  // to 0.1.
  EXPECT_NEAR(Opaque(2).R_vi, 0.1f, 1e-6);
  EXPECT_EQ(Opaque(2).b, 1.0f);
  EXPECT_EQ(Opaque(3).Typ, 1);
  // The correction of 0.2 is ignored with flag 0; applied, it would give 0.6.
  EXPECT_EQ(Opaque(3).U, 0.4f);
  EXPECT_NEAR(Opaque(3).R_vi, 0.1f, 1e-6);
  EXPECT_EQ(Opaque(3).b, 0.6f);

  // 13 layers, soil, virtual layer: U 0.5; Rv = 2 - 0.13 - 1.3 - 0.25 = 0.32, lambda 0.1/0.32 = 0.3125.
  const OpaqueConstruction& slab = Opaque(4);
  ASSERT_EQ(slab.N, 15);
  // Index 12 still holds an entered layer and index 13 already the soil, so the cut falls exactly
  // after position 13.
  EXPECT_EQ(slab.Vrstva[12].Nazev, "vrstva 13");
  EXPECT_EQ(slab.Vrstva[13].Nazev, "Vrstva zeminy");
  EXPECT_EQ(slab.Vrstva[14].Nazev, "Virtuální vrstva");
  EXPECT_NEAR(slab.Vrstva[14].La, 0.3125f, 1e-4);
  EXPECT_NEAR(slab.U, 0.5f, 1e-6);
  EXPECT_NEAR(slab.R, 2.0f - 0.13f, 1e-5);
  EXPECT_EQ(slab.b, 1.0f);
}

TEST_F(UnheatedSpaceElementsTest, VentilatedShellLowersTheAbsorptance) {
  AddLayered("Fasada", {{0.3f, 0.075f, 1000.0f, 100.0f}}).set_i16("Dvouplastova", 1);
  Run(1);
  UnheatedSpaceRecord r = Space();
  Exterior(r, 0, "Fasada", 20.0f, 0.25f, 0);
  BuildUnheatedZoneElements(*rc, r, 1, 1, 1, 0.0f);
  const OpaqueConstruction& e = Opaque(1);
  EXPECT_EQ(e.Typ, 3);
  EXPECT_EQ(e.Fvent, 0.5f);
  // U' = 1/(4 + 1/3 + 0.17 - 0.13 - 0.04) = 0.230769; o = 0.6 U'/25 = 0.00553846;
  // r = (0.6/25)(0.75)/(18.25) = 0.000986301; t = (o + r)/2 = 0.00326238; Alfa = 0.6 t/o = 0.353425.
  EXPECT_NEAR(e.Alfa, 0.353425f, 1e-5);
  // The emissivity is lowered in the same proportion as the absorptance: 0.353425 / 0.6 = 0.589,
  // so 0.9 becomes about 0.530.
  EXPECT_NEAR(e.Emisivita, 0.9f * 0.353425f / 0.6f, 1e-5);
}

TEST_F(UnheatedSpaceElementsTest, OpeningsHorizontalWindowAndSplitCurtainWall) {
  auto& w = builder.add<common::records::WindowTypeRecordLayout>();
  w.set_text("TypeName", "Okno");
  w.set_f32("SolarTransmittance", 0.6f);
  w.set_f32("GlazingCorrection", 0.7f);
  w.set_f32("Ug", 1.1f);
  w.set_f32("Emissivity", 0.84f);
  auto& cw = builder.add<common::records::CurtainWallTypeRecordLayout>();
  cw.set_text("TypeName", "Fasada");
  cw.set_f32("UOpaque", 0.5f);
  cw.set_f32("UTransparent", 1.4f);
  cw.set_f32("SolarTransmittance", 0.5f);
  Run(1);
  rc->Zones.At(1).Ti_PredchoziKrok = 20.0f;
  UnheatedSpaceRecord r = Space();
  r.set_i16("GlazedInUse_e", 1, 0);
  r.set_text("GlazedName_e", "Okno", 0);
  r.set_f32("GlazedA_e", 2.0f, 0);
  r.set_f32("GlazedCount_e", 1.0f, 0);
  r.set_f32("GlazedU_e", 1.2f, 0);
  r.set_i16("GlazedOrientation_e", 8, 0);
  r.set_i16("GlazedInUse_i", 1, 0);
  // The name carries a leading "° " that the curtain wall type does not have. The slot must still
  // find the type, and the element names come out without the mark.
  r.set_text("GlazedName_i", "° Fasada", 0);
  r.set_f32("GlazedA_i", 10.0f, 0);
  r.set_f32("GlazedCount_i", 1.0f, 0);
  // This U differs from both U values of the type, so the expected 0.5 and 1.4 can only come from
  // the type itself.
  r.set_f32("GlazedU_i", 1.0f, 0);
  // The two values act as shares of the area 10 x 1: 3 for the glazed part and 7 for the opaque
  // part.
  r.set_f32("GlazedCwGlazedA_i", 0.3f, 0);
  r.set_f32("GlazedCwOpaqueA_i", 0.7f, 0);
  BuildUnheatedZoneElements(*rc, r, 1, 1, 1, 3.0f);

  // The curtain wall gives one element to each list, and the window adds the second transparent
  // one.
  ASSERT_EQ(rc->unheated.UnheatedOpaqueCount, 1);
  ASSERT_EQ(rc->unheated.UnheatedTransparentCount, 2);
  EXPECT_EQ(Opaque(1).Nazev, "Fasada - neprůsvitná část");
  EXPECT_NEAR(Opaque(1).A, 7.0f, 1e-5);
  EXPECT_EQ(Opaque(1).U, 0.5f);
  EXPECT_EQ(Opaque(1).Te, 20.0f);
  const TransparentConstruction& glazed_part = Glazed(1);  // interior openings come before exterior ones
  EXPECT_EQ(glazed_part.Nazev, "Fasada - průsvitná část");
  EXPECT_NEAR(glazed_part.A, 3.0f, 1e-5);
  EXPECT_EQ(glazed_part.U, 1.4f);
  EXPECT_EQ(glazed_part.pvG, 0.5f);
  const TransparentConstruction& window = Glazed(2);
  // Orientation code 8 makes the window horizontal: tilt 0, full view of the sky, Rsi 0.1.
  EXPECT_EQ(window.Sklon, 0.0f);
  EXPECT_EQ(window.Rsi, 0.1f);
  EXPECT_EQ(window.ViditelnostOblohy, 1.0f);
  EXPECT_EQ(window.Orient, "H");
  EXPECT_EQ(window.pvUg, 1.1f);
  EXPECT_EQ(window.g, 0.6f);
  EXPECT_EQ(window.Fg, 0.7f);
  EXPECT_EQ(window.Te, 3.0f);
  EXPECT_NEAR(window.R, 1.0f / 1.2f - 0.1f - 0.04f, 1e-5);
}

TEST_F(UnheatedSpaceElementsTest, TheTwoHundredFirstOpaqueElementStopsTheRun) {
  AddUOnly("Stena", 2, 1);
  Run(1);
  UnheatedSpaceRecord r = Space();
  Interior(r, 0, "Stena", 12.0f, 0.5f, 0.3f);
  // Setting the count replaces building 200 elements; the next one appended would be the 201st.
  rc->unheated.UnheatedOpaqueCount = 200;
  try {
    BuildUnheatedZoneElements(*rc, r, 1, 1, 1, 0.0f);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "V nevytápěném prostoru Garáž je překročen maximální počet 200 neprůsvitných obalových konstrukcí."
              "\r\n\r\nAby bylo možné provést výpočet, je nutné snížit počet obalových konstrukcí tohoto prostoru.");
  }
  // The count is unchanged, so the limit must be tested before the element is counted.
  EXPECT_EQ(rc->unheated.UnheatedOpaqueCount, 200);
}

}  // namespace
}  // namespace calc
