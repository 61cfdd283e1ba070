/*
 * Turns the record of one unheated space into the opaque and transparent elements that rc.unheated
 * holds for the calculation. Four passes over the record's slots take interior constructions,
 * exterior constructions, interior openings and exterior openings in turn. Each slot in use is
 * checked, its type is looked up by name, and an element is appended and then filled field by
 * field. Geometry, surface resistances and U must be in place before the finishing helpers derive
 * R and the surface coefficients from them. The variant changes only the interior side; the
 * exterior side is built the same way for each variant.
 */
#include "calc/zones/unheated_space_elements.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/run/reporting.h"
#include "calc/model/trimmed.h"
#include "calc/zones/element_common.h"
#include "calc/zones/unheated_space_setup.h"
#include "common/records/zone_link_record.h"
#include "platform/text/fixed_text.h"

namespace calc {

namespace {

using common::records::CompositionRecord;
using common::records::CurtainWallTypeRecord;
using common::records::UnheatedSpaceRecord;
using common::records::WindowTypeRecord;

// Slots are numbered 0 to 9 in each of the four groups of the record.
constexpr std::size_t kSlots = 10;

// What every element of one builder call shares.
struct Call {
  RunContext& rc;
  const UnheatedSpaceRecord& r;
  int zone;
  int variant;
  int month;
  // Becomes Te of the exterior elements; interior ones take a zone temperature and ground ones a
  // monthly ground temperature instead.
  float theta_e;
  ConstructionTypes& types;
  std::string space;  // trimmed space name, for the limit messages
};

// Hands out the next free element and counts it at once, so a caller must have made all its checks
// before. The element is not cleared here: a field the caller leaves unset keeps what it held. The
// element that brings the count exactly to the limit is still accepted.
OpaqueConstruction& AppendOpaque(Call& k) {
  UnheatedSpaceElements& u = k.rc.unheated;
  if (u.UnheatedOpaqueCount + 1 > kMaxOpaqueElements) ErrorHalt(UnheatedOpaqueLimitMessage(k.space));
  return u.UnheatedOpaqueElements[static_cast<std::size_t>(u.UnheatedOpaqueCount++)];
}

// Works as AppendOpaque does, on the separate list and limit of the transparent elements.
TransparentConstruction& AppendTransparent(Call& k) {
  UnheatedSpaceElements& u = k.rc.unheated;
  if (u.UnheatedTransparentCount + 1 > kMaxTransparentElements) ErrorHalt(UnheatedTransparentLimitMessage(k.space));
  return u.UnheatedTransparentElements[static_cast<std::size_t>(u.UnheatedTransparentCount++)];
}

// A negative argument counts as 0, so the root cannot turn into NaN.
float Sqrt(const Call& k, double a) { return k.rc.rounding.ToSingle(std::sqrt(std::max(a, 0.0))); }
// Rounds once, at the end. Callers with three factors pass the first two already multiplied as
// double, so that the intermediate product is not rounded.
float Product(const Call& k, double a, double b) { return k.rc.rounding.ToSingle(a * b); }

// Reference U of an interior slot: the zone factor (variant 2) or the factor 0.7 (variant 3), both
// stored in the record by the setup of the spaces.
float InteriorU(const Call& k, float entered, float reference, float reference07) {
  // A variant that is neither the evaluated nor the reference one takes the 0.7 value.
  return k.variant == kEvaluatedVariant ? entered : k.variant == kReferenceVariant ? reference : reference07;
}

// Codes 0 to 7 give a vertical element (90 degrees); a code outside that range gives a horizontal
// one (0 degrees). SetSkyView and the choice of Rsi for openings depend on this tilt, so they come
// later.
void SetOrientation(OpaqueConstruction& e, int code) {
  const PageOrientation o = OrientationFromCode(code);
  e.Orient = o.Orient;
  e.Azimut = o.Azimut;
  e.Sklon = (code >= 0 && code <= 7) ? 90.0f : 0.0f;
}

void SetOrientation(TransparentConstruction& e, int code) {
  const PageOrientation o = OrientationFromCode(code);
  e.Orient = o.Orient;
  e.Azimut = o.Azimut;
  e.Sklon = (code >= 0 && code <= 7) ? 90.0f : 0.0f;
}

// Reads the tilt, so SetOrientation has to run first: 90 degrees gives 0.5 and 0 degrees gives 1.
template <class Element>
void SetSkyView(Element& e) { e.ViditelnostOblohy = e.Sklon >= 45.0f ? 0.5f : 1.0f; }

// A composition given by U alone: resistances of its type, mass class and distribution class.
void SetUOnlyModel(OpaqueConstruction& e, const CompositionRecord& c) {
  e.TypZadani = 0;
  e.N = 0;
  SetResistancesForType(e, c);
  e.Km = MassClassHeatCapacity(c.i16("CharakterKce"));
  // The record counts the classes from 0 and the element from 1, so a stored 0 becomes class 1.
  e.Trida = c.i16("Usporadani") + 1;
}

// Variant 1 model of a composition (U alone or its layers, five nodes on request).
void SetEvaluatedModel(Call& k, OpaqueConstruction& e, const CompositionRecord& c) {
  // A composition given by U has no layers to build nodes from, so it leaves before they are
  // taken.
  if (IsUOnlyComposition(c)) {
    SetUOnlyModel(e, c);
    return;
  }
  SetCompositionResistances(e, c);
  // The ground element passes 13 here instead of 15, because it adds two layers of its own: 13 + 2
  // = 15.
  const CompositionLayers taken = TakeCompositionLayers(c, 15, k.rc.rounding);
  SetLayeredNodeModel(e, taken.layers, taken.heat_capacity, k.rc.options.FiveNodeModelEverywhere, k.zone);
}

// Without entered dimensions the element becomes a square of its area, so A must be set before: 9
// m² gives 3 by 3 m.
void SetDimensions(const Call& k, OpaqueConstruction& e, bool given, float width, float height) {
  if (given) {
    e.Sirka = width;
    e.Vyska = height;
  } else {
    e.Sirka = e.Vyska = Sqrt(k, e.A);
  }
}

// Needs the final U, Rsi and Rse. A later change of any of them would leave R out of step.
void FinishOpaque(const Call& k, OpaqueConstruction& e) {
  e.R = ResistanceFromU(e.U, e.Rsi, e.Rse, k.rc.rounding);
  SetSurfaceCoefficients(e);
}

// --- Interior constructions ---

void AddInteriorConstruction(Call& k, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  // Written as "not above 0" so that NaN is turned away together with zero and negative values.
  // The slot is skipped without a message.
  if (r.i16("OpaqueInUse_i", i) != 1 || !(r.f32("OpaqueA_i", i) > 0) || !(r.f32("OpaqueU_i", i) > 0)) return;
  const CompositionRecord* c = k.types.Composition(r.text("OpaqueName_i", i));
  // The name is resolved before the element is appended; otherwise an unknown name would leave a
  // counted but unfilled element in the list.
  if (c == nullptr) return;
  OpaqueConstruction& e = AppendOpaque(k);
  e.Nazev = Trimmed(r.text("OpaqueName_i", i));
  e.A = r.f32("OpaqueA_i", i);
  SetDimensions(k, e, r.i16("OpaqueEntryMode_i", i) == 1, r.f32("OpaqueWidth_i", i), r.f32("OpaqueHeight_i", i));
  // An interior construction is treated as vertical and without orientation, whatever the slot
  // says.
  e.Sklon = 90.0f;
  e.Typ = 4;
  e.Fvent = 0.0f;
  e.Orient = "H";
  e.Azimut = 0.0f;
  if (k.variant == kEvaluatedVariant) {
    SetEvaluatedModel(k, e, *c);
    // U comes from the slot even when the composition has layers; the layers only shape the model.
    e.U = r.f32("OpaqueU_i", i);
  } else {
    // In the other variants the layers and their heat capacity are still taken, but no node model
    // is built from them, since only U is replaced by a reference value.
    if (IsUOnlyComposition(*c)) {
      SetUOnlyModel(e, *c);
    } else {
      SetCompositionResistances(e, *c);
      const CompositionLayers taken = TakeCompositionLayers(*c, 15, k.rc.rounding);
      CopyLayers(e, taken.layers);
      e.Km = taken.heat_capacity;
      e.Trida = 1;
    }
    // Set for both branches, so that a composition with layers is also marked like one given by U
    // alone.
    e.TypZadani = 0;
    e.N = 0;
    e.U = InteriorU(k, r.f32("OpaqueU_i", i), r.f32("OpaqueURef_i", i), r.f32("OpaqueURef07_i", i));
  }
  e.b = 1.0f;
  FinishOpaque(k, e);
  e.Alfa = 0.6f;
  e.Emisivita = 0.0f;
  e.ViditelnostOblohy = 0.0f;
  // The other side of the element is the zone, not the outdoor air. The value is copied now, so it
  // is the one the zone holds when the elements are built.
  e.Te = k.rc.Zones.At(k.zone).Ti_PredchoziKrok;
  e.FsunIn = 1.0f;
}

// --- Exterior constructions ---

bool IsGroundCode(const std::string& code) {
  // The comparison is exact, including case, so the caller trims the code first.
  static constexpr std::array<const char*, 7> kGround = {"FloorGro11", "WallGrou11", "FloorTeG11", "WallTemG11",
                                                         "FloorGro22", "WallGrou22", "FloorCrw22"};
  for (const char* g : kGround)
    if (code == g) return true;
  return false;
}

// A ventilated outer shell lowers the solar absorptance (and emissivity) of the element.
void CorrectVentilatedShell(const Call& k, OpaqueConstruction& e) {
  // Only a ventilated element (Typ 3) is corrected. The checks on U and Alfa also keep 1/u defined
  // and the divisor o above zero.
  if (e.Typ != 3 || !(e.U > 0) || !(e.Alfa > 0)) return;
  const double u = e.U, alfa = e.Alfa;
  // The last three constants cancel out, leaving 1/u + 1/3. For U = 0.3 and Alfa = 0.6: u_v =
  // 0.273, o = 0.00655, r = 0.00118; with Fvent = 0.5, t = 0.00386 and Alfa falls to about 0.354.
  const double u_v = 1.0 / (1.0 / u + 1.0 / 3.0 + 0.17 - 0.13 - 0.04);
  const double o = alfa * u_v / 25.0;
  const double r = (alfa / 25.0) * (3.0 * u) / (u + 3.0 + 15.0);
  // Fvent weighs the two cases: at 1 the ratio t/o is 1 and Alfa stays as entered, at 0 only r
  // counts.
  const double t = e.Fvent * o + (1.0 - e.Fvent) * r;
  e.Alfa = k.rc.rounding.ToSingle(alfa * t / o);
  if (e.Emisivita > 0) e.Emisivita = k.rc.rounding.ToSingle(e.Emisivita * t / o);
}

void SetExteriorElement(Call& k, OpaqueConstruction& e, const CompositionRecord& c, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  const bool ventilated = c.i16("Dvouplastova") == 1;
  // Typ and Fvent are set first because CorrectVentilatedShell reads both.
  e.Typ = ventilated ? 3 : 2;
  e.Fvent = ventilated ? 0.5f : 0.0f;
  SetOrientation(e, r.i16("OpaqueOrientation_e", i));
  SetEvaluatedModel(k, e, c);
  e.U = r.f32("OpaqueU_e", i);
  e.b = 1.0f;
  FinishOpaque(k, e);
  e.Alfa = r.f32("OpaqueAbsorptance_e", i);
  e.Emisivita = r.f32("OpaqueEmissivity_e", i);
  // Must follow the lines that set Alfa and Emisivita, which it scales in place. R was derived
  // from U before and is not touched by the correction.
  CorrectVentilatedShell(k, e);
  SetSkyView(e);
  e.Te = k.theta_e;
  e.FsunIn = Product(k, double(r.f32("OpaqueShadeHorizon_e", i)) * r.f32("OpaqueShadeOverhang_e", i),
                     r.f32("OpaqueShadeFins_e", i));
}

// The ground-contact element: soil and virtual layers behind a layered composition; Rv the resistance
// the virtual layer must add to reach the U of the element.
void SetGroundElement(Call& k, OpaqueConstruction& e, const CompositionRecord& c, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  const FloatRounding& round = k.rc.rounding;
  e.Typ = 1;
  e.Fvent = 0.0f;
  e.Orient = "H";
  e.Azimut = 0.0f;
  e.Sklon = 0.0f;
  const double u = r.f32("OpaqueU_e", i);
  const double du = r.f32("GroundCorrectionU_e", i);
  // The correction counts only when it is switched on and larger than 0.0001 in size; a negative
  // one counts too.
  const bool corrected = r.i16("GroundCalcUsed_e", i) != 0 && std::fabs(du) > 0.0001;
  const bool u_only = IsUOnlyComposition(c);
  const CompositionLayers taken = TakeCompositionLayers(c, 13, round);
  double sum_r = 0;
  // Resistance of the composition's own layers, each thickness divided by conductivity.
  for (const Layer& l : taken.layers) sum_r += double(l.D) / l.La;
  const double rsi = c.f32("Rsi");
  double u_el = u, rv = 0;
  if (!corrected) {
    // The 0.25 is the soil layer added below, 0.5 / 2.0. With U = 0.5, Rsi = 0.17 and layers of
    // 1.0, rv = 2 - 0.17 - 1 - 0.25 = 0.58.
    rv = u_only ? 0.1 : 1.0 / u - rsi - sum_r - 0.25;
  } else if (u + du > 0) {
    // The corrected U replaces the entered one. With U = 0.5 and a correction of -0.1 it is 0.4;
    // the same layers then give rv = 2.5 - 0.17 - 1 - 0.25 = 1.08, and a composition given by U
    // alone gives 2.5 - 2 - 0.25 = 0.25.
    u_el = u + du;
    rv = u_only ? 1.0 / (u + du) - 1.0 / u - 0.25 : 1.0 / (u + du) - rsi - sum_r - 0.25;
  } else {
    // A correction that would bring U to zero or below cannot be inverted, so the entered U is
    // kept.
    rv = u_only ? 0.1 : 1.0 / u - rsi - sum_r - 0.25;
  }
  e.U = round.ToSingle(u_el);
  if (u_only) {
    SetUOnlyModel(e, c);
    e.R_gr = 0.25f;
    // A correction that raises U can make rv negative; the resistance then stops at 0.
    e.R_vi = corrected ? round.ToSingle(std::max(rv, 0.0)) : 0.1f;
  } else {
    std::vector<Layer> layers = taken.layers;
    layers.push_back(Layer{"Vrstva zeminy", 0.5f, 2.0f, 1000.0f, 2000.0f});
    // The conductivity is chosen so that 0.1 m of this layer has the resistance rv: for rv = 1.08
    // it is 0.0926. The check on rv prevents a division by zero and a negative conductivity.
    layers.push_back(Layer{"Virtuální vrstva", 0.1f, rv > 0 ? round.ToSingle(0.1 / rv) : 0.1f, 1.0f, 1.0f});
    SetCompositionResistances(e, c);
    // The layered model (or the five-node one with Km of the composition's own layers and the class of
    // all layers); refuses a construction that splits into more sub-layers than the model holds.
    SetLayeredNodeModel(e, layers, taken.heat_capacity, k.rc.options.FiveNodeModelEverywhere, k.zone);
    const bool five_node = k.rc.options.FiveNodeModelEverywhere;
    // The layered model already contains soil and the virtual layer as layers, so their separate
    // resistances are filled only for the five-node model.
    e.R_gr = five_node ? 0.25f : 0.0f;
    e.R_vi = five_node ? round.ToSingle(std::max(rv, 0.0)) : 0.0f;
  }
  // Only the inner surface resistance is taken off, as soil lies behind the element. This is why
  // FinishOpaque, which also uses Rse, is not called here.
  e.R = e.U > 0 ? round.ToSingle(1.0 / e.U - e.Rsi) : 1.0f;
  // The factor 0.6 applies only where no ground correction is in use.
  e.b = corrected ? 1.0f : 0.6f;
  e.Te = GroundTemperatureOfMonth(k.rc.task.Record, k.month);
  SetSurfaceCoefficients(e);
  e.Alfa = 0.0f;
  e.Emisivita = 0.0f;
  e.FsunIn = 0.0f;
  e.ViditelnostOblohy = 0.0f;
}

void AddExteriorConstruction(Call& k, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  // The check on U also protects SetGroundElement, which divides by it.
  if (r.i16("OpaqueInUse_e", i) != 1 || !(r.f32("OpaqueA_e", i) > 0) || !(r.f32("OpaqueU_e", i) > 0)) return;
  const CompositionRecord* c = k.types.Composition(r.text("OpaqueName_e", i));
  if (c == nullptr) return;
  OpaqueConstruction& e = AppendOpaque(k);
  e.Nazev = Trimmed(r.text("OpaqueName_e", i));
  e.A = r.f32("OpaqueA_e", i);
  SetDimensions(k, e, r.i16("OpaqueEntryMode_e", i) == 1, r.f32("OpaqueWidth_e", i), r.f32("OpaqueHeight_e", i));
  // Any one of three signs makes the element a ground one: the type code, orientation 9 or a
  // stored ground correction. The last holds even if the correction is switched off;
  // SetGroundElement then uses the entered U with b = 0.6.
  const bool ground = IsGroundCode(Trimmed(c->text("KodTypu"))) || r.i16("OpaqueOrientation_e", i) == 9 ||
                      std::fabs(r.f32("GroundCorrectionU_e", i)) > 0.0001f;
  if (ground) {
    SetGroundElement(k, e, *c, i);
  } else {
    SetExteriorElement(k, e, *c, i);
  }
}

// --- Openings ---

// A slot's type: a curtain-wall type behind its list marker (read like every other construction list),
// else a window or door type named by the whole trimmed text.
struct OpeningType {
  bool curtainWall = false;
  std::string name;
};

// Only a curtain-wall reference is taken apart. Text of another kind stays whole, so the lookup
// among window types gets the full trimmed name.
OpeningType OpeningTypeOf(const std::string& slot_text) {
  const common::records::ConstructionReference ref = common::records::parse_construction_reference(slot_text);
  if (ref.kind == common::records::ConstructionKind::CurtainWallType) return {true, ref.type_name};
  return {false, Trimmed(slot_text)};
}

// Fields of a window or door shared by both sides.
void SetWindowCommon(const Call& k, TransparentConstruction& e, const std::string& name, double area) {
  e.Nazev = name;
  e.A = k.rc.rounding.ToSingle(area);
  // The area covers all pieces of the slot, so four windows of 1.5 m² become one square element of
  // 6 m² with sides of about 2.45 m.
  e.Sirka = e.Vyska = Sqrt(k, e.A);
  e.b = 1.0f;
}

void FinishTransparent(const Call& k, TransparentConstruction& e) {
  e.R = ResistanceFromU(e.U, e.Rsi, e.Rse, k.rc.rounding);
  SetSurfaceCoefficients(e);
}

// Expects SetWindowCommon to have run. It sets the resistances of two indoor surfaces and U before
// FinishTransparent uses them.
void SetInteriorWindow(Call& k, TransparentConstruction& e, float u, float g) {
  e.Typ = 4;
  e.Rsi = 0.13f;
  e.Rse = 0.13f;
  e.Sklon = 90.0f;
  e.Orient = "H";
  e.Azimut = 0.0f;
  e.Emisivita = 0.0f;
  e.ViditelnostOblohy = 0.0f;
  e.FsunIn = 1.0f;
  e.U = u;
  e.pvG = g;
  FinishTransparent(k, e);
  e.Te = k.rc.Zones.At(k.zone).Ti_PredchoziKrok;
}

// Area of a part of a curtain wall by its share; the whole area when the shares do not add up above 0.
double PartArea(double area, float share, float other) {
  // Only the ratio of the two shares matters: 12 m² with shares 1 and 3 splits into 3 and 9 m².
  const double sum = double(share) + other;
  return sum > 0 ? area * share / sum : area;
}

// Fills what both sides have in common. Typ, Rsi, Rse, orientation, U and the solar fields are
// left to the caller, which must also call FinishOpaque.
void SetCurtainWallOpaquePart(const Call& k, OpaqueConstruction& e, const std::string& type_name, double area) {
  e.Nazev = type_name + " " + "- neprůsvitná část";
  e.A = k.rc.rounding.ToSingle(area);
  e.Sirka = e.Vyska = Sqrt(k, e.A);
  e.Fvent = 0.0f;
  e.TypZadani = 0;
  e.N = 0;
  // There is no composition to derive these from, so heat capacity and class are fixed.
  e.Km = 50000.0f;
  e.Trida = 4;
  e.b = 1.0f;
}

void AddInteriorOpening(Call& k, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  const double area = double(r.f32("GlazedA_i", i)) * r.f32("GlazedCount_i", i);
  const float slot_u = r.f32("GlazedU_i", i);
  if (r.i16("GlazedInUse_i", i) != 1 || !(area > 0) || !(slot_u > 0)) return;
  const OpeningType type = OpeningTypeOf(r.text("GlazedName_i", i));
  const bool evaluated = k.variant == kEvaluatedVariant;
  // In the evaluated variant this is simply the slot's U, so the window branch can use it for each
  // variant.
  const float ref_u = InteriorU(k, slot_u, r.f32("GlazedURef_i", i), r.f32("GlazedURef07_i", i));
  if (!type.curtainWall) {
    const WindowTypeRecord* w = k.types.WindowType(type.name);
    if (w == nullptr) return;
    TransparentConstruction& e = AppendTransparent(k);
    SetWindowCommon(k, e, Trimmed(r.text("GlazedName_i", i)), area);
    SetInteriorWindow(k, e, ref_u, evaluated ? w->f32("SolarTransmittance") : 0.5f);
    return;
  }
  const CurtainWallTypeRecord* t = k.types.CurtainWallType(type.name);
  if (t == nullptr) return;
  // The interior side takes the shares from the slot; the exterior side takes them from the
  // curtain-wall type.
  const float o = r.f32("GlazedCwOpaqueA_i", i), g = r.f32("GlazedCwGlazedA_i", i);
  if (o > 0) {
    OpaqueConstruction& e = AppendOpaque(k);
    SetCurtainWallOpaquePart(k, e, type.name, PartArea(area, o, g));
    e.Typ = 4;
    e.Rsi = e.Rse = 0.13f;
    e.Sklon = 90.0f;
    e.Orient = "H";
    e.Azimut = 0.0f;
    e.Alfa = 0.6f;
    e.Emisivita = 0.0f;
    e.ViditelnostOblohy = 0.0f;
    e.FsunIn = 1.0f;
    // The evaluated variant prefers the U of the type's own part and falls back on the slot's U
    // when that is not above 0. In the other variants both parts get the same reference U.
    e.U = evaluated ? (t->f32("UOpaque") > 0 ? t->f32("UOpaque") : slot_u) : ref_u;
    FinishOpaque(k, e);
    e.Te = k.rc.Zones.At(k.zone).Ti_PredchoziKrok;
  }
  // The two parts are independent, so one slot can add an opaque element, a transparent one, both
  // or neither.
  if (g > 0) {
    TransparentConstruction& e = AppendTransparent(k);
    SetWindowCommon(k, e, type.name + " " + "- průsvitná část", PartArea(area, g, o));
    const float u = evaluated ? (t->f32("UTransparent") > 0 ? t->f32("UTransparent") : slot_u) : ref_u;
    SetInteriorWindow(k, e, u, evaluated ? t->f32("SolarTransmittance") : 0.5f);
  }
}

// Glazing of an exterior window or transparent curtain-wall part.
struct Glazing {
  // Callers fill this structure by position, so a change in the order of the fields must be
  // repeated in both of them.
  float g = 0, glazedFraction = 0, ug = 0, emissivity = 0;
  bool ugFromU = false;  // Ug taken as 0.7 U
  float angleOption = 0, panes = 0, coating = 0;
};

void SetExteriorWindow(Call& k, TransparentConstruction& e, std::size_t i, float u, const Glazing& gl) {
  const UnheatedSpaceRecord& r = k.r;
  e.Typ = 2;
  e.Rsi = 0.13f;
  e.Rse = 0.04f;
  SetOrientation(e, r.i16("GlazedOrientation_e", i));
  // The exact comparison works because SetOrientation writes exactly 0 or 90. It must stand before
  // FinishTransparent, which uses Rsi.
  if (e.Sklon == 0.0f) e.Rsi = 0.1f;  // horizontal
  e.sdDobaUzavreni = 0;
  e.OdporOkenic = 0.0f;
  e.Emisivita = gl.emissivity;
  SetSkyView(e);
  e.FsunIn = Product(k, double(r.f32("GlazedShadeHorizon_e", i)) * r.f32("GlazedShadeOverhang_e", i),
                     r.f32("GlazedShadeFins_e", i));
  e.U = u;
  e.pvG = gl.g;
  // With U = 1.2 a derived Ug is 0.84. The U used is that of this element, thus of the transparent
  // part for a curtain wall.
  e.pvUg = gl.ugFromU ? k.rc.rounding.ToSingle(0.7 * u) : gl.ug;
  // The options are stored as real numbers, so they are rounded before use. The pane count is
  // stored one lower than its value: 1 means two panes. With the option off, two panes and no
  // coating kind are set.
  if (RoundedInteger(gl.angleOption, k.rc.rounding) == 1) {
    e.VlivDopadu = 1;
    e.PocetSkel = RoundedInteger(gl.panes, k.rc.rounding) + 1;
    e.TypPokoveni = RoundedInteger(gl.coating, k.rc.rounding);
  } else {
    e.VlivDopadu = 0;
    e.PocetSkel = 2;
    e.TypPokoveni = 0;
  }
  e.ShadingDevice = 0;
  e.sdDetailed = 0;
  e.sdRedfactor = 1.0f;
  e.sdProstupSvetla = 1.0f;
  // No shading device is set and its factors are 1, so g equals the value of the glazing itself.
  e.g = e.pvG;
  e.Fg = gl.glazedFraction;
  FinishTransparent(k, e);
  e.Te = k.theta_e;
}

void AddExteriorOpening(Call& k, std::size_t i) {
  const UnheatedSpaceRecord& r = k.r;
  const double area = double(r.f32("GlazedA_e", i)) * r.f32("GlazedCount_e", i);
  const float slot_u = r.f32("GlazedU_e", i);
  if (r.i16("GlazedInUse_e", i) != 1 || !(area > 0) || !(slot_u > 0)) return;
  const OpeningType type = OpeningTypeOf(r.text("GlazedName_e", i));
  if (!type.curtainWall) {
    const WindowTypeRecord* w = k.types.WindowType(type.name);
    if (w == nullptr) return;
    TransparentConstruction& e = AppendTransparent(k);
    SetWindowCommon(k, e, Trimmed(r.text("GlazedName_e", i)), area);
    const Glazing gl{w->f32("SolarTransmittance"), w->f32("GlazingCorrection"), w->f32("Ug"), w->f32("Emissivity"),
                     w->i16("UInputMode") != 0, w->f32("IncidenceAngleEffect"), w->f32("PaneCount"),
                     w->f32("CoatingKind")};
    SetExteriorWindow(k, e, i, slot_u, gl);
    return;
  }
  const CurtainWallTypeRecord* t = k.types.CurtainWallType(type.name);
  if (t == nullptr) return;
  // Shares of the type as a whole; PartArea scales them to the area of this slot.
  const float o = t->f32("AreaOpaque"), g = t->f32("AreaTransparent");
  if (o > 0) {
    OpaqueConstruction& e = AppendOpaque(k);
    SetCurtainWallOpaquePart(k, e, type.name, PartArea(area, o, g));
    e.Typ = 2;
    e.Rsi = 0.13f;
    e.Rse = 0.04f;
    SetOrientation(e, r.i16("GlazedOrientation_e", i));
    if (e.Sklon == 0.0f) e.Rsi = 0.1f;
    e.Alfa = t->f32("Absorptance");
    e.Emisivita = t->f32("EmissivityPanel");
    SetSkyView(e);
    e.FsunIn = Product(k, double(r.f32("GlazedShadeHorizon_e", i)) * r.f32("GlazedShadeOverhang_e", i),
                       r.f32("GlazedShadeFins_e", i));
    // The type's U of the opaque part has priority; a value not above 0 means the slot's U.
    e.U = t->f32("UOpaque") > 0 ? t->f32("UOpaque") : slot_u;
    FinishOpaque(k, e);
    e.Te = k.theta_e;
  }
  if (g > 0) {
    TransparentConstruction& e = AppendTransparent(k);
    SetWindowCommon(k, e, type.name + " " + "- průsvitná část", PartArea(area, g, o));
    const float u = t->f32("UTransparent") > 0 ? t->f32("UTransparent") : slot_u;
    // Ug as 0.7 x the U of the transparent part for a type whose section U was entered directly.
    const Glazing gl{t->f32("SolarTransmittance"), t->f32("GlazingFactor"), t->f32("UGlazing"),
                     t->f32("EmissivityGlazing"), t->i16("InputMethod") != 0, t->f32("IncidenceAngleOption"),
                     t->f32("PaneCountIndex"), t->f32("CoatingType")};
    SetExteriorWindow(k, e, i, u, gl);
  }
}

}  // namespace

// The number 200 is written into the text, so it has to be changed by hand together with
// kMaxOpaqueElements.
std::string UnheatedOpaqueLimitMessage(const std::string& space_name) {
  return "V nevytápěném prostoru " + space_name + " je překročen maximální počet 200 neprůsvitných obalových "
         "konstrukcí.\r\n\r\nAby bylo možné provést výpočet, je nutné snížit počet obalových konstrukcí tohoto prostoru.";
}

// The number 300 is likewise plain text and must agree with kMaxTransparentElements.
std::string UnheatedTransparentLimitMessage(const std::string& space_name) {
  return "V nevytápěném prostoru " + space_name + " je překročen maximální počet 300 průsvitných obalových "
         "konstrukcí.\r\n\r\nAby bylo možné provést výpočet, je nutné snížit počet obalových konstrukcí tohoto prostoru.";
}

void BuildUnheatedZoneElements(RunContext& rc, const UnheatedSpaceRecord& record, int zone, int variant, int month,
                               float theta_e) {
  // Lives for this call only; Call keeps a reference to it, so it has to be created first.
  ConstructionTypes types(rc.options.TaskPrefix);
  Call k{rc, record, zone, variant, month, theta_e, types, Trimmed(record.text("SpaceName"))};
  // The order of the passes fixes the order of the elements in the lists, with curtain-wall panels
  // after the constructions. The counts are not reset here, so the elements are added to those
  // already present.
  for (std::size_t i = 0; i < kSlots; ++i) AddInteriorConstruction(k, i);
  for (std::size_t i = 0; i < kSlots; ++i) AddExteriorConstruction(k, i);
  for (std::size_t i = 0; i < kSlots; ++i) AddInteriorOpening(k, i);
  for (std::size_t i = 0; i < kSlots; ++i) AddExteriorOpening(k, i);
}

}  // namespace calc
