// Tests of the window and door elements: areas, surface resistances by tilt, glazing and shading of the
// evaluated and the reference buildings.
#include "calc/zones/element_windows.h"

#include "calc/run/fatal_error.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_test_fixture.h"
#include "common/records/transparent_record.h"
#include "common/records/window_type_record.h"

namespace calc {
namespace {

using common::records::TransparentRecordLayout;
using common::records::WindowTypeRecordLayout;

// The helpers give each quantity its own value (U 1.1, reference U 1.5 and 1.05, Ug 0.6), so an
// element filled from the wrong field fails its check.
class WindowElements : public ElementBuilderTest {
 protected:
  // The angle correction is off by default, although a pane index of 2 and a coating of 3 are
  // always stored. A test can therefore tell whether those values were used or replaced by the
  // fixed 2 panes and coating 0.
  void AddType(const std::string& name, float angle_option = 0.0f) {
    auto& t = builder.add<WindowTypeRecordLayout>();
    t.set_text("TypeName", name);
    t.set_f32("Ug", 0.6f);
    t.set_f32("IncidenceAngleEffect", angle_option);
    t.set_f32("PaneCount", 2.0f);
    t.set_f32("CoatingKind", 3.0f);
  }
  // Adds a complete window to zone 1: three openings of 1.2 x 1.5, no device, no fixed obstacles.
  // Tests change single fields through the returned reference before calling Run().
  common::records::TransparentRecord& AddWindow(const std::string& type, int orientation, float tilt) {
    auto& r = builder.add_to_zone<TransparentRecordLayout>(1);
    r.set_text("VersionTag", "2022");  // a current record: its movable shading as stored
    r.set_i16("IncludeInCalculation", 1);
    r.set_text("WindowTypeName", type);
    r.set_f32("Width", 1.2f);
    r.set_f32("Height", 1.5f);
    r.set_i16("WindowCount", 3);
    r.set_f32("UValue", 1.1f);
    r.set_f32("UReference", 1.5f);
    r.set_f32("UReference2", 1.05f);
    r.set_f32("SolarTransmittance", 0.62f);
    r.set_f32("GlazingCorrectionFactor", 0.7f);
    r.set_f32("Emissivity", 0.84f);
    r.set_f32("TemperatureReductionFactor", 1.0f);
    r.set_i16("Orientation", static_cast<int16_t>(orientation));
    r.set_f32("Slope", tilt);
    r.set_f32("DeviceLightTransmittance", 0.3f);
    return r;
  }
};

// Six records give four elements: one has no area and one is not included. The last one names the
// type "Jine", which is never added, so looking it up would stop the run.
TEST_F(WindowElements, EvaluatedWindowsCarryAreaUGAndOrientationOfTheirRecords) {
  AddType("Okno", 0.6f);
  AddWindow("Okno", 2, 90.0f);
  AddWindow("Okno", 0, 45.0f);
  AddWindow("Okno", 0, 61.0f);
  AddWindow("Okno", 0, 60.0f);
  AddWindow("Okno", 2, 90.0f).set_i16("WindowCount", 0);  // no area
  AddWindow("Jine", 2, 90.0f).set_i16("IncludeInCalculation", 0);  // left out: its type is not looked up
  RunContext& run = Run();
  BuildWindowElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetPK, 4);
  const TransparentConstruction& e = z.PK[0];
  EXPECT_EQ(e.FBx, "FB4");
  EXPECT_EQ(e.Nazev, "Okno");
  EXPECT_NEAR(e.A, 5.4f, 1e-5f);  // 1.2 x 1.5 x 3
  EXPECT_FLOAT_EQ(e.Sirka, 1.2f);
  EXPECT_FLOAT_EQ(e.Vyska, 1.5f);
  EXPECT_EQ(e.Typ, 2);
  EXPECT_EQ(e.Orient, "J");
  EXPECT_FLOAT_EQ(e.U, 1.1f);
  EXPECT_FLOAT_EQ(e.pvG, 0.62f);
  // The type's own Ug, not the estimate 0.7 x 1.1 = 0.77, because AddType leaves UInputMode unset.
  EXPECT_FLOAT_EQ(e.pvUg, 0.6f);
  EXPECT_FLOAT_EQ(e.Fg, 0.7f);
  EXPECT_FLOAT_EQ(e.Emisivita, 0.84f);
  EXPECT_EQ(e.VlivDopadu, 1);  // 0.6 rounds to 1
  // Pane index 2 plus 1.
  EXPECT_EQ(e.PocetSkel, 3);
  EXPECT_EQ(e.TypPokoveni, 3);
  EXPECT_EQ(e.ShadingDevice, 0);
  // No device is present, so the reduction factor is the neutral 1.0.
  EXPECT_FLOAT_EQ(e.sdRedfactor, 1.0f);
  EXPECT_FLOAT_EQ(e.Rsi, 0.13f);
  EXPECT_FLOAT_EQ(e.Rse, 0.04f);
  EXPECT_FLOAT_EQ(e.hre, 4.14f);
  // No fixed obstacles are set, so nothing is taken off the sun.
  EXPECT_FLOAT_EQ(e.FsunIn, 1.0f);
  // Tilt 45 and exactly 60: 0.10; 61: 0.13.
  EXPECT_FLOAT_EQ(z.PK[1].Rsi, 0.10f);
  EXPECT_FLOAT_EQ(z.PK[2].Rsi, 0.13f);
  EXPECT_FLOAT_EQ(z.PK[3].Rsi, 0.10f);
  EXPECT_EQ(z.PK[1].Orient, "V");
  EXPECT_FLOAT_EQ(z.PK[1].Azimut, 90.0f);
}

// An opening of the previous format ("2020") never stored its sky view factor: 0.5 for a vertical one,
// as its page shows; the current tag keeps the stored value.
TEST_F(WindowElements, APreviousFormatOpeningSeesTheSkyAsItsPageShows) {
  AddType("Okno");
  auto& old = AddWindow("Okno", 2, 90.0f);
  old.set_text("VersionTag", "2020");
  // The stored 0 differs from the expected 0.5, which proves that the result does not come from
  // this field.
  old.set_f32("SkyViewFactor", 0.0f);
  auto& current = AddWindow("Okno", 2, 90.0f);
  current.set_text("VersionTag", "2022");
  // Deliberately not 0.5, so that applying the older format's rule to a current record would be
  // noticed.
  current.set_f32("SkyViewFactor", 0.3f);
  RunContext& run = Run();
  BuildWindowElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetPK, 2);
  EXPECT_FLOAT_EQ(z.PK[0].ViditelnostOblohy, 0.5f);
  EXPECT_FLOAT_EQ(z.PK[1].ViditelnostOblohy, 0.3f);
}

// An opening of an older format holds of its movable shading only the shading factor: the device is
// the one its page derives (below 1 a device with light transmittance factor - 0.05), whatever the other
// bytes hold; a current record keeps its stored device.
TEST_F(WindowElements, AnOlderOpeningShadesAsItsPageDerivesTheDevice) {
  AddType("Okno");
  struct Case {
    const char* tag;
    float factor;
    int device;
    float redfactor, light;
  };
  // The light transmittance is the factor less 0.05, rounded to two decimals: 0.6 gives 0.55, and
  // 0.356 gives 0.306 and then 0.31. A factor of 1 means no device, and an empty tag counts as an
  // older format. The last row has the factor of the first but keeps its stored state.
  const Case cases[] = {
      {"2020", 0.6f, 1, 0.6f, 0.55f},
      {"", 0.356f, 1, 0.356f, 0.31f},
      {"2020", 1.0f, 0, 1.0f, 1.0f},
      {"2022", 0.6f, 0, 1.0f, 1.0f},  // stored: no device
  };
  for (const Case& c : cases) {
    auto& r = AddWindow("Okno", 2, 90.0f);
    r.set_text("VersionTag", c.tag);
    r.set_f32("DeviceShadingFactor", c.factor);
    r.set_f32("MovableShading", 0.0f);
    r.set_f32("ShadingDetailsKnown", 1.0f);  // bytes of other data in an older record
    r.set_f32("DeviceLightTransmittance", 0.0f);
  }
  RunContext& run = Run();
  BuildWindowElements(run, 1, kEvaluatedVariant);
  const Zone& z = run.Zones.At(1);
  // Each case must yield exactly one element, because the loop below pairs element i with case i.
  ASSERT_EQ(z.PocetPK, static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TransparentConstruction& e = z.PK[i];
    EXPECT_EQ(e.ShadingDevice, cases[i].device) << i;
    // Stays 0 although ShadingDetailsKnown was stored as 1: older records have the flag replaced,
    // and the current one has no device, so its flag is not read.
    EXPECT_EQ(e.sdDetailed, 0) << i;
    EXPECT_FLOAT_EQ(e.sdRedfactor, cases[i].redfactor) << i;
    EXPECT_FLOAT_EQ(e.sdProstupSvetla, cases[i].light) << i;
  }
}

// The type asks for the angle correction (option 1) and the records hold g 0.62, so the checks
// show that the reference variants override both.
TEST_F(WindowElements, ReferenceWindowsGetGHalfAndTheStandardDeviceExceptTowardsNorth) {
  AddType("Okno", 1.0f);
  AddWindow("Okno", 2, 90.0f);  // J
  AddWindow("Okno", 6, 90.0f);  // S, no device
  auto& ne = AddWindow("Okno", 7, 90.0f);  // SV with its own device
  ne.set_f32("MovableShading", 1.0f);
  ne.set_f32("DeviceShadingFactor", 0.35f);
  ne.set_f32("DeviceControl", 2.0f);
  RunContext& run = Run();
  // Both variants append to the same zone: elements 0 to 2 belong to the first build and 3 to 5 to
  // the second, each in record order. The check of U below relies on this with its i < 3.
  BuildWindowElements(run, 1, kReferenceVariant);
  BuildWindowElements(run, 1, kReferenceVariantABC);
  const Zone& z = run.Zones.At(1);
  ASSERT_EQ(z.PocetPK, 6);
  for (int i = 0; i < 6; ++i) {
    const TransparentConstruction& e = z.PK[i];
    EXPECT_FLOAT_EQ(e.pvG, 0.5f);
    EXPECT_EQ(e.VlivDopadu, 0);
    EXPECT_EQ(e.PocetSkel, 2);
    EXPECT_FLOAT_EQ(e.OdporOkenic, 0.0f);
    EXPECT_FLOAT_EQ(e.pvUg, 0.7f * e.U);
    EXPECT_FLOAT_EQ(e.U, i < 3 ? 1.5f : 1.05f);
  }
  // Towards south the standard device is set although this record has none. Its light
  // transmittance of 0.3 still comes from the record.
  EXPECT_EQ(z.PK[0].ShadingDevice, 1);
  EXPECT_FLOAT_EQ(z.PK[0].sdRedfactor, 0.2f);
  EXPECT_EQ(z.PK[0].sdControl, 0);
  EXPECT_FLOAT_EQ(z.PK[0].sdProstupSvetla, 0.3f);
  // Towards north the record decides: without a device of its own the window gets none, not the
  // standard one.
  EXPECT_EQ(z.PK[1].ShadingDevice, 0);
  EXPECT_FLOAT_EQ(z.PK[1].sdRedfactor, 1.0f);
  // North-east keeps its own factor 0.35 and control 2, where the standard device would give 0.2
  // and 0.
  EXPECT_EQ(z.PK[2].ShadingDevice, 1);
  EXPECT_FLOAT_EQ(z.PK[2].sdRedfactor, 0.35f);
  EXPECT_EQ(z.PK[2].sdControl, 2);
}

// Covers the two branches the other tests leave out: a device described by its optical properties
// and fixed obstacles given by their dimensions. sdRedfactor is not checked, because the detailed
// branch does not write it.
TEST_F(WindowElements, DetailedDeviceAndFixedShadingGeometry) {
  AddType("Okno");
  auto& r = AddWindow("Okno", 2, 90.0f);
  r.set_f32("MovableShading", 1.0f);
  r.set_f32("ShadingDetailsKnown", 1.0f);
  r.set_f32("DevicePosition", 1.0f);
  r.set_f32("Blinds45", 1.0f);
  r.set_f32("DeviceSolarTransmittance", 0.1f);
  r.set_f32("DeviceSolarReflectance", 0.6f);
  r.set_f32("FixedObstacles", 1.0f);
  r.set_i16("DetailedObstacles", 1);
  r.set_f32("RightFinD", 0.5f);
  r.set_f32("RightFinL", 0.2f);
  r.set_f32("SurroundingL", 6.0f);
  r.set_f32("SurroundingD", 12.0f);
  r.set_f32("Segments", 1.0f, 0);
  RunContext& run = Run();
  BuildWindowElements(run, 1, kEvaluatedVariant);
  const TransparentConstruction& e = run.Zones.At(1).PK[0];
  EXPECT_EQ(e.sdDetailed, 1);
  EXPECT_EQ(e.sdPoloha, 1);
  EXPECT_EQ(e.sdZaluzie, 1);
  EXPECT_FLOAT_EQ(e.sdTauz, 0.1f);
  EXPECT_FLOAT_EQ(e.sdRoEz, 0.6f);
  // With DetailedObstacles set, FsunIn holds the marker -1 and not a factor such as the 1.0 of an
  // unshaded window.
  EXPECT_FLOAT_EQ(e.FsunIn, -1.0f);
  EXPECT_EQ(e.RFin, 1);
  EXPECT_FLOAT_EQ(e.DrF, 0.5f);
  // Only the right fin was given dimensions, so the left one must stay off.
  EXPECT_EQ(e.LFin, 0);
  EXPECT_EQ(e.Build, 1);
  EXPECT_EQ(e.Segment[0], 1);
}

// A zone takes 300 transparent elements. The first 300 windows are stored and the next one throws,
// so the count stays at 300.
TEST_F(WindowElements, TheThreeHundredAndFirstElementStopsTheRun) {
  AddType("Okno");
  for (int i = 0; i < 301; ++i) AddWindow("Okno", 2, 90.0f);
  RunContext& run = Run();
  EXPECT_THROW(BuildWindowElements(run, 1, kEvaluatedVariant), FatalError);
  EXPECT_EQ(run.Zones.At(1).PocetPK, 300);
  try {
    // Empties the zone so that the second build starts from the first slot and again reaches the
    // limit at the last record.
    run.Zones.At(1).PocetPK = 0;
    BuildWindowElements(run, 1, kEvaluatedVariant);
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), TransparentLimitMessage(1));
    // Checks the limit and wording literally, as the comparison above would still pass if
    // TransparentLimitMessage itself changed.
    EXPECT_NE(std::string(e.what()).find("300 průsvitných obalových konstrukcí."), std::string::npos);
  }
}

}  // namespace
}  // namespace calc
