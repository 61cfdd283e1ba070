// element_opaque.cpp: opaque envelope elements of a zone and their hourly adjacent temperatures.
#include "calc/zones/element_opaque.h"

#include <cmath>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/element_common.h"
#include "calc/zones/element_fixed_shading.h"
#include "common/records/opaque_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {
namespace {

using common::records::CompositionRecord;
using common::records::OpaqueRecord;
using common::records::OpaqueRecordLayout;

// Copies the page fields without judging them; ApplyFixedShading decides from the two flags which
// of them are used.
FixedShadingInput ShadingOf(const OpaqueRecord& r) {
  FixedShadingInput s;
  s.shaded = r.i16("ShadedByFixedObstacles") != 0;
  s.geometry = r.i16("DetailedObstacleInput") != 0;
  s.factor1 = r.f32("ShadingFactorFh");
  s.factor2 = r.f32("ShadingFactorFf");
  s.factor3 = r.f32("ShadingFactorFc");
  s.overhang_depth = r.f32("OverhangDimA");
  s.overhang_distance = r.f32("OverhangDimB");
  // The page's left wall (bytes 638, 642) is the element's right fin as the hourly shading sees it.
  s.right_fin_depth = r.f32("LeftWallDimA");
  s.right_fin_distance = r.f32("LeftWallDimB");
  s.left_fin_depth = r.f32("RightWallDimA");
  s.left_fin_distance = r.f32("RightWallDimB");
  s.obstruction_height = r.f32("SurroundingDimA");
  s.obstruction_distance = r.f32("SurroundingDimB");
  // Stored as floats; they are rounded to integers later, and only if the obstruction has both a
  // height and a distance.
  for (std::size_t k = 0; k < 8; ++k) s.sectors[k] = r.f32("SurroundingSectors", k);
  return s;
}

// The ventilated outer shell lowers the solar absorptance (and emissivity) of the element.
void CorrectDoubleShell(OpaqueConstruction& e, const FloatRounding& rounding) {
  // Besides selecting the double-shell type, this guards the divisions below: U 0 would break 1 /
  // u, and an absorptance of 0 would make a1 zero.
  if (e.Typ != 3 || !(e.U > 0.0f) || !(e.Alfa > 0.0f)) return;
  const double u = e.U;
  const double alfa = e.Alfa;
  const double u_v = 1.0 / (1.0 / u + 1.0 / 3.0 + 0.17 - 0.13 - 0.04);
  const double a1 = alfa * u_v / 25.0;
  const double a2 = (alfa / 25.0) * (3.0 * u) / (u + 3.0 + 15.0);
  // Fvent weights the two cases, and the absorptance is scaled by a / a1. With U 0.3, Alfa 0.6 and
  // Fvent 0.5: a1 = 0.006545, a2 = 0.001180, a = 0.003863, ratio 0.590, so Alfa becomes 0.354.
  const double a = e.Fvent * a1 + (1.0 - e.Fvent) * a2;
  e.Alfa = rounding.ToSingle(alfa * a / a1);
  // The emissivity is scaled by the same ratio; a value of 0 is left alone.
  if (e.Emisivita > 0.0f) e.Emisivita = rounding.ToSingle(e.Emisivita * a / a1);
}

// The evaluated variant uses the layers when the composition has them; the reference variants take
// the stored reference U and keep from the composition its surface resistances, heat capacity and
// class.
void SetThermalModel(OpaqueConstruction& e, const OpaqueRecord& r, const CompositionRecord& c, int variant,
                     RunContext& rc, int zone) {
  const bool u_only = IsUOnlyComposition(c);
  if (variant == kEvaluatedVariant) {
    e.U = r.f32("UValue");
    if (u_only) {
      e.TypZadani = 0;
      e.N = 0;
      SetResistancesForType(e, c);
      e.Km = MassClassHeatCapacity(c.i16("CharakterKce"));
      e.Trida = c.i16("Usporadani") + 1;
    } else {
      SetCompositionResistances(e, c);
      const CompositionLayers taken = TakeCompositionLayers(c, 15, rc.rounding);
      SetLayeredNodeModel(e, taken.layers, taken.heat_capacity, rc.options.FiveNodeModelEverywhere, zone);
    }
  } else {
    if (u_only) {
      SetResistancesForType(e, c);
      e.Km = MassClassHeatCapacity(c.i16("CharakterKce"));
      e.Trida = c.i16("Usporadani") + 1;
    } else {
      SetCompositionResistances(e, c);
      const CompositionLayers taken = TakeCompositionLayers(c, 15, rc.rounding);
      // The layers are stored with the element, but N is set to 0 below, so they do not count as a
      // layer model.
      CopyLayers(e, taken.layers);
      e.Km = taken.heat_capacity;
      e.Trida = 1;
    }
    e.TypZadani = 0;
    e.N = 0;
    // A variant that is neither evaluated nor the first reference takes the second reference U.
    e.U = variant == kReferenceVariant ? r.f32("UReference") : r.f32("UReferenceSecond");
  }
  // Must stay last: R is what remains of 1 / U after Rsi and Rse, which the branches above set.
  // Ground elements differ, as they read R from the record.
  e.R = ResistanceFromU(e.U, e.Rsi, e.Rse, rc.rounding);
}

void BuildOne(RunContext& rc, int zone, int variant, int number, const OpaqueRecord& r, const CompositionRecord& c) {
  OpaqueConstruction& e = AppendOpaqueElement(rc.Zones.At(zone), zone);
  e.FBx = "FB3";
  e.cForm = number;
  e.cKce = 1;
  e.Nazev = r.text("TypeName");
  e.A = r.f32("NetSurface");
  if (r.i16("SurfaceInputMethod") == 1) {
    e.Sirka = r.f32("TotalWidth");
    e.Vyska = r.f32("TotalHeight");
  } else {
    // Without entered dimensions the element becomes a square of the net area. BuildOpaqueElements
    // lets only positive areas through, so the root is defined.
    e.Sirka = e.Vyska = rc.rounding.ToSingle(std::sqrt(static_cast<double>(e.A)));
  }
  e.Sklon = r.f32("Slope");
  const bool double_shell = c.i16("Dvouplastova") == 1;
  e.Typ = double_shell ? 3 : 2;
  // Half ventilated; this is the weight that CorrectDoubleShell uses, so it must be set before
  // that call.
  e.Fvent = double_shell ? 0.5f : 0.0f;
  const PageOrientation o = OrientationFromCode(r.i16("Orientation"));
  e.Orient = o.Orient;
  e.Azimut = o.Azimut;
  SetThermalModel(e, r, c, variant, rc, zone);
  SetSurfaceCoefficients(e);
  e.Alfa = c.f32("Alfa");
  e.Emisivita = c.f32("Emisivita");
  // Needs Typ, Fvent, U, Alfa and Emisivita of this element, so it must follow their assignments
  // and run once: a second call would scale them again.
  CorrectDoubleShell(e, rc.rounding);
  e.ViditelnostOblohy = common::records::effective_sky_view_factor(r);
  e.b = LimitReductionFactor(r.f32("TemperatureReductionFactor"));
  ApplyFixedShading(e, ShadingOf(r), rc.rounding);
}

// Ti - b (Ti - theta_e), or theta_e itself when b is 1.
float ReducedTemperature(float ti, float b, float te, const FloatRounding& rounding) {
  // Returning te directly avoids the rounding that ti - (ti - te) could bring. Otherwise b moves
  // the result towards the inside temperature: ti 20, te -10 and b 0.5 give 5.
  if (b == 1.0f) return te;
  return rounding.ToSingle(ti - static_cast<double>(b) * (static_cast<double>(ti) - te));
}

}  // namespace

void BuildOpaqueElements(RunContext& rc, int zone, int variant) {
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoOpaqueConstructionData(prefix, zone)) return;
  const auto records = ReadCalcRecords<OpaqueRecordLayout>(ZoneFileOf<OpaqueRecordLayout>(prefix, zone));
  ConstructionTypes types(prefix);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const OpaqueRecord& r = records[i];
    // Written as a negated comparison so that a NaN area is skipped as well as zero and negative
    // ones.
    if (r.i16("IncludeInCalculation") != 1 || !(r.f32("NetSurface") > 0.0f)) continue;
    const CompositionRecord* c = types.Composition(r.text("TypeName"));
    // A missing type stops the run here and is not skipped. The stop must not return, because the
    // next statement dereferences c.
    if (c == nullptr)
      StopOnMissingType(ZoneFileOf<OpaqueRecordLayout>(prefix, zone), i + 1, "TypeName", r.text("TypeName"),
                        TaskFileOf<common::records::CompositionRecordLayout>(prefix));
    BuildOne(rc, zone, variant, static_cast<int>(i + 1), r, *c);
  }
}

// Sets Te, the temperature behind the element, for the opaque elements of the zone according to
// Typ: the other zone, the ground, outside air or an unheated space.
void AdjacentZoneTemperatures(RunContext& rc, int zone, int month, float external_temperature) {
  using common::records::UnheatedSpaceRecordLayout;
  Zone& z = rc.Zones.At(zone);
  // Serves as the inside temperature in the reduction formula; it comes from the same field that
  // case 0 reads from the other zone.
  const float ti = z.Ti_PredchoziKrok;
  // Filled by the first element that needs it, so the file is read at most once per call and not
  // at all for zones without such elements. An engaged but empty vector means there are no
  // records.
  std::optional<std::vector<common::records::UnheatedSpaceRecord>> spaces;
  for (int n = 0; n < z.PocetNK; ++n) {
    OpaqueConstruction& e = z.NK[static_cast<std::size_t>(n)];
    switch (e.Typ) {
      case 0: {
        const int other = e.cZony1 == zone ? e.cZony2 : e.cZony1;
        e.Te = rc.Zones.At(other).Ti_PredchoziKrok;
        break;
      }
      case 1:
        // A month outside 1..12 leaves Te at its earlier value.
        if (month >= 1 && month <= 12) e.Te = e.Te_virt[static_cast<std::size_t>(month - 1)];
        break;
      case 2:
      case 3:
        e.Te = ReducedTemperature(ti, e.b, external_temperature, rc.rounding);
        break;
      case 6:
        // A directly entered b is treated like outside air with reduction and needs no record of
        // the space.
        if (e.b_PrimoZadano) {
          e.Te = ReducedTemperature(ti, e.b, external_temperature, rc.rounding);
          break;
        }
        // Outside temperature is the fallback and stays in force if the space has no record, is
        // not in use or has no usable stored temperature.
        e.Te = external_temperature;
        if (!spaces) {
          spaces = NoUnheatedSpaceData(rc.options.TaskPrefix, zone)
                       ? std::vector<common::records::UnheatedSpaceRecord>{}
                       : ReadCalcRecords<UnheatedSpaceRecordLayout>(
                             ZoneFileOf<UnheatedSpaceRecordLayout>(rc.options.TaskPrefix, zone));
        }
        // cForm counts records from 1, so it is checked against both ends before it is used as an
        // index.
        if (e.cForm >= 1 && static_cast<std::size_t>(e.cForm) <= spaces->size()) {
          const auto& space = (*spaces)[static_cast<std::size_t>(e.cForm - 1)];
          const float stored = space.f32("SpaceTempCurrent");
          // A stored value below -1000 does not count as a temperature; 12.5 would be taken, -9999
          // would not.
          if (RoundedInteger(space.f32("SpaceInUse"), rc.rounding) == 1 && stored >= -1000.0f) e.Te = stored;
        }
        break;
      // Other types keep the Te they already have.
      default:
        break;
    }
  }
}

}  // namespace calc
