// element_slots.h: elements from the construction slots of the zone-interface records (DT3) and the
// unheated-space records (Z): an opaque construction of a composition, a window or door, or a curtain
// wall split by its opaque and transparent shares. The two builders differ only in the style below.
#pragma once

#include <string>

#include "calc/model/run_context.h"
#include "common/records/composition_record.h"

namespace calc {

// What the builder puts into every element of its slots.
struct SlotStyle {
  const char* FBx = "";
  int Typ = 0;
  float Alfa = 0.0f;         // opaque elements
  bool interface = false;    // zone interface: Trida 4 for compositions given by U; b 1; cZony1/2
  int zone1 = 0, zone2 = 0;  // interface zones
};

// One slot: record number, slot number (1-based), element name, area [m2], U of the variant.
struct SlotElement {
  int cForm = 0;
  int cKce = 0;
  std::string name;
  double area = 0.0;
  float U = 0.0f;
};

// An opaque element of composition `c` (the layer transfer for variant 1, the five-node model else).
OpaqueConstruction& AppendCompositionElement(RunContext& rc, int zone, int variant, const SlotStyle& style,
                                             const SlotElement& slot, const common::records::CompositionRecord& c);
// A window or door element: Rsi = Rse = 0.13, R = 1/U - 0.26 (1 when U <= 0), g of the glazing `pvG`.
TransparentConstruction& AppendSlotWindow(RunContext& rc, int zone, const SlotStyle& style, const SlotElement& slot,
                                          float pvG);
// A curtain wall of area slot.area split by the opaque share o and the transparent share t (the whole
// area to each part present when o + t <= 0): the opaque part ("<name> - neprůsvitná část", five nodes,
// Km 50,000, Trida 4) when o > 0, the glazed part ("<name> - průsvitná část") when t > 0.
// Each appended element is passed to `on_opaque` / `on_glazed` for the builder's own fields.
template <class OnOpaque, class OnGlazed>
void AppendCurtainWallSplit(RunContext& rc, int zone, const SlotStyle& style, const SlotElement& slot, float o,
                            float t, float pvG, OnOpaque on_opaque, OnGlazed on_glazed);

// Implementation details shared by the template.
OpaqueConstruction& AppendCurtainWallOpaquePart(RunContext& rc, int zone, const SlotStyle& style,
                                                const SlotElement& slot);

template <class OnOpaque, class OnGlazed>
void AppendCurtainWallSplit(RunContext& rc, int zone, const SlotStyle& style, const SlotElement& slot, float o,
                            float t, float pvG, OnOpaque on_opaque, OnGlazed on_glazed) {
  if (!(slot.area > 0.0)) return;
  const double sum = static_cast<double>(o) + t;
  if (o > 0.0f) {
    SlotElement part = slot;
    part.name = slot.name + " " + "- neprůsvitná část";
    part.area = sum > 0.0 ? slot.area * o / sum : slot.area;
    on_opaque(AppendCurtainWallOpaquePart(rc, zone, style, part));
  }
  if (t > 0.0f) {
    SlotElement part = slot;
    part.name = slot.name + " " + "- průsvitná část";
    part.area = sum > 0.0 ? slot.area * t / sum : slot.area;
    on_glazed(AppendSlotWindow(rc, zone, style, part, pvG));
  }
}

}  // namespace calc
