// element_windows.cpp: window and door elements of a zone and the glazing rules shared with curtain walls.
#include "calc/zones/element_windows.h"

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_fixed_shading.h"
#include "common/records/transparent_record.h"

namespace calc {
namespace {

using common::records::TransparentRecord;
using common::records::TransparentRecordLayout;
using common::records::WindowTypeRecord;

// Hands over both descriptions of the obstacles, the entered factors and the geometry, whichever
// of them the record uses; `geometry` tells ApplyFixedShading which one was chosen.
FixedShadingInput FixedShadingOf(const TransparentRecord& r) {
  FixedShadingInput s;
  s.shaded = r.f32("FixedObstacles") != 0.0f;
  s.geometry = r.i16("DetailedObstacles") != 0;
  s.factor1 = r.f32("ShadingFactorBuildings");
  s.factor2 = r.f32("ShadingFactorOverhangs");
  s.factor3 = r.f32("ShadingFactorFins");
  s.overhang_depth = r.f32("OverhangD");
  s.overhang_distance = r.f32("OverhangL");
  s.right_fin_depth = r.f32("RightFinD");
  s.right_fin_distance = r.f32("RightFinL");
  s.left_fin_depth = r.f32("LeftFinD");
  s.left_fin_distance = r.f32("LeftFinL");
  s.obstruction_height = r.f32("SurroundingL");
  s.obstruction_distance = r.f32("SurroundingD");
  for (std::size_t k = 0; k < 8; ++k) s.sectors[k] = r.f32("Segments", k);
  return s;
}

// The cast comes first so that the whole product is computed in double; BuildOne rounds it to a
// Single only when storing it. A zero width, height or count gives 0, and BuildWindowElements then
// leaves the record out.
double OpeningArea(const TransparentRecord& r) {
  return static_cast<double>(r.f32("Width")) * r.f32("Height") * r.i16("WindowCount");
}

// Appends the element first and fills it in place. The order of the steps matters: U has to be set
// before ApplyReferenceGlazing, which derives Ug from it, and Orient before ApplyReferenceShading,
// which chooses the device by it.
void BuildOne(RunContext& rc, int zone, int variant, int number, const TransparentRecord& r, const WindowTypeRecord& t) {
  TransparentConstruction& e = AppendTransparentElement(rc.Zones.At(zone), zone);
  e.FBx = "FB4";
  e.cForm = number;
  e.cKce = 1;
  e.Nazev = t.text("TypeName");
  e.A = rc.rounding.ToSingle(OpeningArea(r));
  e.Sirka = r.f32("Width");
  e.Vyska = r.f32("Height");
  e.Sklon = r.f32("Slope");
  // The limit is strict: a tilt of exactly 60 still takes 0.10, while 61 takes 0.13.
  e.Rsi = e.Sklon > 60.0f ? 0.13f : 0.10f;
  e.Rse = 0.04f;
  e.Typ = 2;
  const PageOrientation o = OrientationFromCode(r.i16("Orientation"));
  e.Orient = o.Orient;
  e.Azimut = o.Azimut;
  e.sdDobaUzavreni = 0;
  // An older record holds only the shading factor; the device is read as the page derives it.
  TransparentRecord shown = r;
  // Works on the copy because it changes the shading fields; everything except the movable device
  // is still read from the unchanged record.
  common::records::derive_movable_shading_of_older_record(shown);
  const MovableShadingInput device = MovableShadingOf(shown, common::records::kTransparentMovableShading);
  if (variant == kEvaluatedVariant) {
    e.OdporOkenic = r.f32("ShutterResistance");
    e.U = r.f32("UValue");
    // When the type's UInputMode is not 0, Ug is estimated from the window's own U, for example
    // 0.7 x 1.1 = 0.77; otherwise the type's stored Ug is used.
    e.pvUg = t.i16("UInputMode") != 0 ? rc.rounding.ToSingle(0.7 * e.U) : t.f32("Ug");
    e.pvG = r.f32("SolarTransmittance");
    ApplyAngleCorrection(e, t.f32("IncidenceAngleEffect"), t.f32("PaneCount"), t.f32("CoatingKind"), rc.rounding);
    ApplyMovableShading(e, device, rc.rounding);
  } else {
    e.U = variant == kReferenceVariant ? r.f32("UReference") : r.f32("UReference2");
    ApplyReferenceGlazing(e);
    ApplyReferenceShading(e, device, rc.rounding);
  }
  SetSurfaceCoefficients(e);
  e.Emisivita = r.f32("Emissivity");
  e.ViditelnostOblohy = common::records::effective_sky_view_factor(r);
  e.b = LimitReductionFactor(r.f32("TemperatureReductionFactor"));
  e.Fg = r.f32("GlazingCorrectionFactor");
  ApplyFixedShading(e, FixedShadingOf(r), rc.rounding);
}

}  // namespace

void ApplyMovableShading(TransparentConstruction& e, const MovableShadingInput& s, const FloatRounding& rounding) {
  e.ShadingDevice = RoundedInteger(s.device, rounding);
  // Any code other than 1 counts as no device. Both factors become the neutral 1.0, so values
  // still stored in the record have no effect; the position, blind and control fields are not
  // written on this path.
  if (e.ShadingDevice != 1) {
    e.sdDetailed = 0;
    e.sdRedfactor = 1.0f;
    e.sdProstupSvetla = 1.0f;
    return;
  }
  e.sdDetailed = RoundedInteger(s.detailed, rounding);
  // The two descriptions exclude each other: the detailed one leaves sdRedfactor unwritten, the
  // simple one leaves the position, blind, transmittance and reflectance unwritten. Code reading
  // these fields has to check sdDetailed first.
  if (e.sdDetailed == 1) {
    e.sdPoloha = RoundedInteger(s.position, rounding);
    e.sdZaluzie = RoundedInteger(s.blind, rounding);
    e.sdTauz = s.solar_transmittance;
    e.sdRoEz = s.solar_reflectance;
  } else {
    e.sdRedfactor = s.reduction_factor;
  }
  e.sdProstupSvetla = s.light_transmittance;
  e.sdControl = RoundedInteger(s.control, rounding);
}

void ApplyReferenceShading(TransparentConstruction& e, const MovableShadingInput& s, const FloatRounding& rounding) {
  // "S" is north here, not south ("J" is south), with "SV" and "SZ" as its neighbours. Orient must
  // already be set, because an empty one would fall through to the standard device.
  if (e.Orient == "S" || e.Orient == "SV" || e.Orient == "SZ") {
    ApplyMovableShading(e, s, rounding);
    return;
  }
  // Applies even if the record has no device of its own; only the light transmittance still comes
  // from the record.
  e.ShadingDevice = 1;
  e.sdDetailed = 0;
  e.sdRedfactor = 0.2f;
  e.sdProstupSvetla = s.light_transmittance;
  e.sdControl = 0;
}

void ApplyAngleCorrection(TransparentConstruction& e, float option, float pane_index, float coating,
                          const FloatRounding& rounding) {
  if (RoundedInteger(option, rounding) == 1) {
    e.VlivDopadu = 1;
    // The stored value is a zero-based index: 2 means 3 panes.
    e.PocetSkel = RoundedInteger(pane_index, rounding) + 1;
    e.TypPokoveni = RoundedInteger(coating, rounding);
  } else {
    e.VlivDopadu = 0;
    e.PocetSkel = 2;
    e.TypPokoveni = 0;
  }
}

void ApplyReferenceGlazing(TransparentConstruction& e) {
  e.OdporOkenic = 0.0f;
  // Reads e.U, so the caller must have stored the reference U beforehand: 1.5 gives 1.05.
  e.pvUg = 0.7f * e.U;
  e.pvG = 0.5f;
  e.VlivDopadu = 0;
  e.PocetSkel = 2;
  e.TypPokoveni = 0;
}

void BuildWindowElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoWindowData(prefix, zone)) return;
  const auto records = ReadCalcRecords<TransparentRecordLayout>(ZoneFileOf<TransparentRecordLayout>(prefix, zone));
  ConstructionTypes types(prefix);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TransparentRecord& r = records[i];
    // Unused records are dropped before their type is looked up, so a missing type stops the run
    // only for an opening that counts. The negated comparison also drops an area that is not a
    // number.
    if (r.i16("IncludeInCalculation") != 1 || !(OpeningArea(r) > 0.0)) continue;
    const WindowTypeRecord* t = types.WindowType(r.text("WindowTypeName"));
    // BuildOne dereferences `t`, so the call below must end the run and not return.
    if (t == nullptr)
      StopOnMissingType(ZoneFileOf<TransparentRecordLayout>(prefix, zone), i + 1, "WindowTypeName",
                        r.text("WindowTypeName"), TaskFileOf<common::records::WindowTypeRecordLayout>(prefix));
    // The number is the record's one-based position in the file and also counts skipped records:
    // if the second of three is unused, the elements carry 1 and 3.
    BuildOne(rc, zone, variant, static_cast<int>(i + 1), r, *t);
  }
}

}  // namespace calc
