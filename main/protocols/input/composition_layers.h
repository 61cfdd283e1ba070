// composition_layers.h: the per-layer values of a composition as the constructions protocol reads them.
// The record keeps them in tables of (layer, column) elements (composition_record.h); these name the
// columns the protocol uses. Layer positions are 0..18.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/records/composition_record.h"

namespace protocols::layers {

using common::records::at_layer;
using common::records::CompositionRecord;

inline constexpr std::size_t kPositions = 19;

inline bool Present(const CompositionRecord& c, std::size_t p) { return c.i16("Pouzit", p) == 1; }
inline float Thickness(const CompositionRecord& c, std::size_t p) { return c.f32("D", p); }
inline float Conductivity(const CompositionRecord& c, std::size_t p) { return c.f32("La", p); }

// VypL_Volby columns: 0 computed internally, 1 method, 2 point-bridge kind, 3 cavity kind, 4 flow
// direction, 5 ventilation.
inline int16_t Option(const CompositionRecord& c, std::size_t p, std::size_t k) {
  return c.i16("VypL_Volby", at_layer(p, k));
}
// VypL_Volby2 columns: 0 profile type, 1 air inside profiles, 2 anchor type, 3 fastener by chi,
// 5 tapered layer.
inline int16_t Option2(const CompositionRecord& c, std::size_t p, std::size_t k) {
  return c.i16("VypL_Volby2", at_layer(p, k));
}
inline bool ConductivityComputed(const CompositionRecord& c, std::size_t p) { return Option(c, p, 0) != 0; }
inline bool Tapered(const CompositionRecord& c, std::size_t p) { return Option2(c, p, 5) == -1; }

// VypL_Vzduch columns: 0 cavity thickness, 1-2 large-cavity emissivities, 3 its mean temperature, 4-5
// small-cavity emissivities, 6 its mean temperature, 7 small-cavity width, 8 approximate base
// conductivity, 9 bridge factor, 10 point-bridge cross-section, 11 point bridges per m2, 12-13 surface
// temperature differences of the large and small cavity.
inline float Cavity(const CompositionRecord& c, std::size_t p, std::size_t k) {
  return c.f32("VypL_Vzduch", at_layer(p, k));
}
// VypL_Rozmery columns: 0-2 systematic bridge thickness, spacing, width; 3-6 metal profile width,
// spacing, depth, wall thickness; 7 fastener embedment.
inline float Dimension(const CompositionRecord& c, std::size_t p, std::size_t k) {
  return c.f32("VypL_Rozmery", at_layer(p, k));
}
// VypL_Hodnoty columns: 0-1 systematic base and bridge conductivity; 2-3 metal profile and base
// conductivity; 4-5 point-bridge and base conductivity; 6-8 anchor wall, pad and insulation thickness;
// 9 anchor safety addition; 10-11 anchor wall and pad conductivity; 12 anchors per m2; 13 anchor
// insulation conductivity; 14-15 fastener insulation thickness and conductivity; 19 fastener
// conductivity or chi; 20 fastener cross-section; 21 fasteners per m2.
inline float Value(const CompositionRecord& c, std::size_t p, std::size_t k) {
  return c.f32("VypL_Hodnoty", at_layer(p, k));
}

}  // namespace protocols::layers
