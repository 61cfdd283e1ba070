// element_slots.cpp: elements from construction slots of interface and unheated-space records.
#include "calc/zones/element_slots.h"

#include <algorithm>
#include <cmath>

#include "calc/zones/element_common.h"

namespace calc {
namespace {

// Fills the fields that opaque and transparent elements share. Slots have no orientation or
// shading of their own, so each element is vertical, without sky view or emissivity and unshaded.
// Typ and U are set here, so it must run before code that overrides Typ or derives R from U.
template <class Element>
void SetCommon(Element& e, RunContext& rc, const SlotStyle& style, const SlotElement& slot) {
  e.FBx = style.FBx;
  e.cForm = slot.cForm;
  e.cKce = static_cast<uint8_t>(slot.cKce);
  e.Nazev = slot.name;
  e.Typ = style.Typ;
  e.A = rc.rounding.ToSingle(slot.area);
  // The element is a square of its area, 4 x 4 m for 16 m2, and a negative area gives 0 instead of
  // NaN.
  e.Sirka = e.Vyska = rc.rounding.ToSingle(std::sqrt(std::max(0.0, static_cast<double>(e.A))));
  e.Sklon = 90.0f;
  e.Orient = "H";
  e.Azimut = 0.0f;
  e.Emisivita = 0.0f;
  e.ViditelnostOblohy = 0.0f;
  e.FsunIn = 1.0f;
  e.U = slot.U;
  if (style.interface) {
    e.b = 1.0f;
    e.cZony1 = style.zone1;
    e.cZony2 = style.zone2;
  }
}

}  // namespace

OpaqueConstruction& AppendCompositionElement(RunContext& rc, int zone, int variant, const SlotStyle& style,
                                             const SlotElement& slot, const common::records::CompositionRecord& c) {
  OpaqueConstruction& e = AppendOpaqueElement(rc.Zones.At(zone), zone);
  SetCommon(e, rc, style, slot);
  e.Fvent = 0.0f;
  e.Alfa = style.Alfa;
  const bool u_only = IsUOnlyComposition(c);
  // Usporadani counts from 0 and Trida from 1, so 2 becomes 3.
  const int class_of_type = style.interface ? 4 : c.i16("Usporadani") + 1;
  // Tested before the variant, so a composition without layers is treated alike in all variants
  // and only slot.U differs.
  if (u_only) {
    SetResistancesForType(e, c);
    e.TypZadani = 0;
    e.N = 0;
    e.Km = MassClassHeatCapacity(c.i16("CharakterKce"));
    e.Trida = class_of_type;
  } else if (variant == kEvaluatedVariant) {
    SetCompositionResistances(e, c);
    const CompositionLayers taken = TakeCompositionLayers(c, 15, rc.rounding);
    SetLayeredNodeModel(e, taken.layers, taken.heat_capacity, rc.options.FiveNodeModelEverywhere, zone);
  } else {
    SetCompositionResistances(e, c);
    const CompositionLayers taken = TakeCompositionLayers(c, 15, rc.rounding);
    // The layers are kept for information: N stays 0, and only their heat capacity enters the
    // model.
    CopyLayers(e, taken.layers);
    e.TypZadani = 0;
    e.N = 0;
    e.Km = taken.heat_capacity;
    e.Trida = style.interface ? 4 : 1;
  }
  // Comes last because the surface coefficients follow from Rsi and Rse, set in the branches
  // above.
  SetSurfaceCoefficients(e);
  return e;
}

TransparentConstruction& AppendSlotWindow(RunContext& rc, int zone, const SlotStyle& style, const SlotElement& slot,
                                          float pvG) {
  TransparentConstruction& e = AppendTransparentElement(rc.Zones.At(zone), zone);
  SetCommon(e, rc, style, slot);
  e.Rsi = 0.13f;
  e.Rse = 0.13f;
  e.pvG = pvG;
  // For U = 1.0 this gives 1 - 0.26 = 0.74.
  e.R = ResistanceFromU(e.U, e.Rsi, e.Rse, rc.rounding);
  SetSurfaceCoefficients(e);
  return e;
}

OpaqueConstruction& AppendCurtainWallOpaquePart(RunContext& rc, int zone, const SlotStyle& style,
                                                const SlotElement& slot) {
  OpaqueConstruction& e = AppendOpaqueElement(rc.Zones.At(zone), zone);
  SetCommon(e, rc, style, slot);
  e.Fvent = 0.0f;
  e.Alfa = style.Alfa;
  e.Rsi = 0.13f;
  e.Rse = 0.13f;
  e.TypZadani = 0;
  e.N = 0;
  e.Km = 50000.0f;
  e.Trida = 4;
  SetSurfaceCoefficients(e);
  return e;
}

}  // namespace calc
