// element_curtain_walls.cpp: curtain-wall elements of a zone.
#include "calc/zones/element_curtain_walls.h"

#include <cmath>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_fixed_shading.h"
#include "calc/zones/element_windows.h"
#include "common/records/curtain_wall_record.h"

namespace calc {
namespace {

using common::records::CurtainWallRecord;
using common::records::CurtainWallRecordLayout;
using common::records::CurtainWallTypeRecord;

// Both parts of a wall call this on the same record, so they get identical fixed shading.
FixedShadingInput FixedShadingOf(const CurtainWallRecord& r) {
  FixedShadingInput s;
  s.shaded = r.i16("FixedObstacles") != 0;
  s.geometry = r.i16("DetailedObstacles") != 0;
  s.factor1 = r.f32("ShadingFactorBuildings");
  s.factor2 = r.f32("ShadingFactorOverhangs");
  s.factor3 = r.f32("ShadingFactorFins");
  s.overhang_depth = r.f32("OverhangProjection");
  s.overhang_distance = r.f32("OverhangDistance");
  // The page's left fin (bytes 574, 578) is the element's right fin as the hourly shading sees it.
  s.right_fin_depth = r.f32("LeftFinProjection");
  s.right_fin_distance = r.f32("LeftFinDistance");
  s.left_fin_depth = r.f32("RightFinProjection");
  s.left_fin_distance = r.f32("RightFinDistance");
  s.obstruction_height = r.f32("ObstacleHeight");
  s.obstruction_distance = r.f32("ObstacleDistance");
  for (std::size_t k = 0; k < 8; ++k) s.sectors[k] = r.i16("ObstacleSegments", k);
  return s;
}

// Fields both parts take from the record.
template <class Element>
void SetCommon(Element& e, int number, const CurtainWallRecord& r, const FloatRounding& rounding) {
  e.FBx = "FB29";
  e.cForm = number;
  // Both parts get the side of a square with the area of the whole wall, not of their own share:
  // 20 m2 gives 4.472 m for each, while A is set separately to the part's area.
  e.Sirka = e.Vyska = rounding.ToSingle(std::sqrt(static_cast<double>(r.f32("TotalArea"))));
  e.Sklon = r.f32("Slope");
  // Steeper than 60 degrees counts as a wall, anything else as a roof; exactly 60 gives 0.10. Rsi
  // and Rse have to be set here, before the callers derive R and the surface coefficients from
  // them.
  e.Rsi = e.Sklon > 60.0f ? 0.13f : 0.10f;
  e.Rse = 0.04f;
  e.Typ = 2;
  const PageOrientation o = OrientationFromCode(r.i16("Orientation"));
  e.Orient = o.Orient;
  e.Azimut = o.Azimut;
  e.ViditelnostOblohy = common::records::effective_sky_view_factor(r);
  e.b = LimitReductionFactor(r.f32("ReductionFactor"));
}

// Adds the opaque share as an element without layers: heat capacity and class are fixed, and the
// variant changes only U and the R that follows from it.
void BuildOpaquePart(RunContext& rc, int zone, int variant, int number, const CurtainWallRecord& r,
                     const std::string& type_name) {
  OpaqueConstruction& e = AppendOpaqueElement(rc.Zones.At(zone), zone);
  SetCommon(e, number, r, rc.rounding);
  e.cKce = 1;
  e.Nazev = type_name + " " + "- neprůsvitná část";
  e.A = r.f32("TotalOpaqueArea");
  e.Fvent = 0.0f;
  e.TypZadani = 0;
  e.N = 0;
  e.Km = 50000.0f;
  e.Trida = 4;
  // Every variant other than 1 and 2 takes the ABC reference value.
  e.U = variant == kEvaluatedVariant ? r.f32("OpaqueU")
        : variant == kReferenceVariant ? r.f32("UrefOpaque")
                                       : r.f32("UrefOpaqueABC");
  // Must follow both SetCommon, which gives Rsi and Rse, and the choice of U. For U = 0.4 on a
  // vertical wall R is 2.5 - 0.13 - 0.04 = 2.33.
  e.R = ResistanceFromU(e.U, e.Rsi, e.Rse, rc.rounding);
  SetSurfaceCoefficients(e);
  e.Alfa = r.f32("PanelAbsorptance");
  e.Emisivita = r.f32("PanelEmissivity");
  ApplyFixedShading(e, FixedShadingOf(r), rc.rounding);
}

// Takes areas, U values and shading from the wall's record, but name and pane data from its type,
// which is why the type must have been found before the call.
void BuildGlazedPart(RunContext& rc, int zone, int variant, int number, const CurtainWallRecord& r,
                     const CurtainWallTypeRecord& t) {
  TransparentConstruction& e = AppendTransparentElement(rc.Zones.At(zone), zone);
  SetCommon(e, number, r, rc.rounding);
  e.cKce = 2;
  e.Nazev = t.text("TypeName") + " " + "- průsvitná část";
  e.A = r.f32("TotalTransparentArea");
  e.sdDobaUzavreni = 0;
  // An older record holds only the shading factor; the device is read as the page derives it.
  CurtainWallRecord shown = r;
  // Works on the copy, since the record itself is read-only here, and has to run before
  // MovableShadingOf, which would otherwise read device fields that an older record does not hold.
  common::records::derive_movable_shading_of_older_record(shown);
  const MovableShadingInput device = MovableShadingOf(shown, common::records::kCurtainWallMovableShading);
  if (variant == kEvaluatedVariant) {
    e.U = r.f32("TransparentU");
    e.OdporOkenic = r.f32("ShutterResistance");
    // With a non-zero InputMethod the glazing U is estimated as 0.7 of the whole part's U, so 1.2
    // gives 0.84; otherwise the type's own value is used.
    e.pvUg = t.i16("InputMethod") != 0 ? rc.rounding.ToSingle(0.7 * e.U) : t.f32("UGlazing");
    e.pvG = r.f32("GlazingG");
    ApplyAngleCorrection(e, t.f32("IncidenceAngleOption"), t.f32("PaneCountIndex"), t.f32("CoatingType"),
                         rc.rounding);
    ApplyMovableShading(e, device, rc.rounding);
  } else {
    // The reference variants replace U, the glazing and the shading, yet still pass the wall's own
    // device to the shading step. Areas, orientation and fixed obstacles stay those of the
    // evaluated wall.
    e.U = variant == kReferenceVariant ? r.f32("UrefTransparent") : r.f32("UrefTransparentABC");
    ApplyReferenceGlazing(e);
    ApplyReferenceShading(e, device, rc.rounding);
  }
  // Reads Rsi and Rse as SetCommon left them; for either variant these depend on the slope alone.
  SetSurfaceCoefficients(e);
  e.Emisivita = r.f32("GlazingEmissivity");
  e.Fg = r.f32("GlazingCorrectionFactor");
  ApplyFixedShading(e, FixedShadingOf(r), rc.rounding);
}

}  // namespace

// Reads the zone's curtain-wall records, decides for each which parts exist, finds its type and
// then appends up to one element to each list of the zone. It adds to what the lists already hold
// and does not clear them.
void BuildCurtainWallElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoCurtainWallData(prefix, zone)) return;
  const auto records = ReadCalcRecords<CurtainWallRecordLayout>(ZoneFileOf<CurtainWallRecordLayout>(prefix, zone));
  // Reads nothing yet: the type file is opened at the first lookup, so a zone whose records give
  // no element does not need it.
  ConstructionTypes types(prefix);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CurtainWallRecord& r = records[i];
    if (r.i16("Included") != 1) continue;
    // The evaluated U decides in every variant, so the evaluated and reference buildings consist
    // of the same elements. A wall with OpaqueU = 0 and UrefOpaque = 0.3 gets no opaque part in
    // the reference either. NaN fails the comparison and counts as absent.
    const bool opaque = r.f32("TotalOpaqueArea") > 0.0f && r.f32("OpaqueU") > 0.0f;
    const bool glazed = r.f32("TotalTransparentArea") > 0.0f && r.f32("TransparentU") > 0.0f;
    // As for walls and windows: a record that gives no element loses nothing when its type is gone.
    if (!opaque && !glazed) continue;
    const std::string name = r.text("TypeName");
    const CurtainWallTypeRecord* t = types.CurtainWallType(name);
    // StopOnMissingType does not return, so `t` can be dereferenced below.
    if (t == nullptr)
      StopOnMissingType(ZoneFileOf<CurtainWallRecordLayout>(prefix, zone), i + 1, "TypeName", name,
                        TaskFileOf<common::records::CurtainWallTypeRecordLayout>(prefix));
    // Counts records from 1 and includes the skipped ones, so cForm gives the position in the
    // file, not among the elements built.
    const int number = static_cast<int>(i + 1);
    if (opaque) BuildOpaquePart(rc, zone, variant, number, r, name);
    if (glazed) BuildGlazedPart(rc, zone, variant, number, r, *t);
  }
}

}  // namespace calc
