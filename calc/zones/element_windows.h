// element_windows.h: the windows and doors of a zone (page "FB4", base + "O" + zone) as transparent
// elements of the zone's hourly model, and the glazing rules they share with the glazed parts of
// curtain walls: the movable shading device of a record, the standard device of the reference
// buildings and the angle correction of the glazing's solar transmittance.
#pragma once

#include "calc/model/run_context.h"
#include "common/records/movable_shading_fields.h"

namespace calc {

// Appends one TransparentConstruction to PK of `zone` per used O record with width x height x number
// of openings above 0 whose window type (DT7) exists. `variant`: 1 evaluated; 2 and 3 reference (the
// record's reference U, g 0.5, no angle correction and a standard device except towards north).
void BuildWindowElements(RunContext& rc, int zone, int variant);

// The movable shading device of a page record, values as stored (Singles).
struct MovableShadingInput {
  float device = 0, detailed = 0, position = 0, blind = 0;
  float solar_transmittance = 0, solar_reflectance = 0, reduction_factor = 0;
  float light_transmittance = 0, control = 0;
};

// The device as record `r` stores it under its field names `f` (windows and curtain walls alike).
template <class L>
[[nodiscard]] MovableShadingInput MovableShadingOf(const common::records::Record<L>& r,
                                                   const common::records::MovableShadingFields<L>& f) {
  MovableShadingInput s;
  s.device = r.f32(f.device);
  s.detailed = r.f32(f.details_known);
  s.position = r.f32(f.position);
  s.blind = r.f32(f.blinds45);
  s.solar_transmittance = r.f32(f.solar_transmittance);
  s.solar_reflectance = r.f32(f.solar_reflectance);
  s.reduction_factor = r.f32(f.shading_factor);
  s.light_transmittance = r.f32(f.light_transmittance);
  s.control = r.f32(f.control);
  return s;
}

// The record's own device (rule S).
void ApplyMovableShading(TransparentConstruction& e, const MovableShadingInput& s, const FloatRounding& rounding);
// The device of a reference variant: the record's own towards "S", "SV" and "SZ", else the standard
// device (reduction factor 0.2, control 0, the record's light transmittance).
void ApplyReferenceShading(TransparentConstruction& e, const MovableShadingInput& s, const FloatRounding& rounding);

// Angle correction of the glazing from its type: on when `option` rounds to 1, with panes = rounded
// `pane_index` + 1 and the rounded coating code; otherwise off with 2 panes and coating 0.
void ApplyAngleCorrection(TransparentConstruction& e, float option, float pane_index, float coating,
                          const FloatRounding& rounding);

// The glazing of a reference variant: g 0.5, Ug = 0.7 U, no angle correction, no shutters.
void ApplyReferenceGlazing(TransparentConstruction& e);

}  // namespace calc
