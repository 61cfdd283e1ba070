// collector_record_hour.h: the heat of one collector of a collector-system record in an hour, from the
// irradiance on its plane by part: the parts by the record's shading, the modifiers from its curves and
// the collector equation. One rule for the calculation module and for the collector page and protocol,
// which differ only in the irradiance model, the site and the climate they pass in. Header only: its
// callers link both the records and the solar functions.
#pragma once

#include "common/records/collector_system_record.h"
#include "common/solar/collector_gain.h"
#include "common/solar/solar_plane.h"

namespace common::solar {

// Heat of one collector [W] (at least 0) under the plane's parts p at outdoor temperature [°C]; the
// caller has checked that the plane's total irradiance is positive. A record without production data
// (records::has_production_data) gives 0, as the page warns on closing: a mean fluid temperature or a1
// left at 0 would otherwise read as a collector colder than the air and produce more than a real one.
[[nodiscard]] inline double CollectorRecordUnitHeat(const records::CollectorSystemRecord& r,
                                                    const SolarSystemInstant& t, const SolarPlane& plane,
                                                    const PlaneIrradianceParts& p, float outdoor) {
  using records::collector_system::ModifierCurve;
  if (!records::has_production_data(r)) return 0.0;
  CollectorIrradiance g = CollectorShadedParts(p, r.i16("ShadingMode"), r.f32("ShadingFactor"));
  const CollectorBeamAngles beam = CollectorBeamModifierAngles(t, plane, r.i16("CollectorType") != 0);
  g.beam_modifier =
      static_cast<float>(records::beam_incidence_modifier(r, beam.biaxial, beam.longitudinal, beam.transverse));
  g.diffuse_modifier = static_cast<float>(
      records::incidence_angle_modifier(r, ModifierCurve::Longitudinal, CollectorDiffuseAngle(plane.tilt)));
  g.ground_modifier = static_cast<float>(
      records::incidence_angle_modifier(r, ModifierCurve::Longitudinal, CollectorGroundAngle(plane.tilt)));
  const CollectorConstants c{r.f32("CollectorAperture"), r.f32("Eta0"), r.f32("LossCoefficientA1"),
                             r.f32("LossCoefficientA2"), r.f32("MeanFluidTemperature")};
  return CollectorHeatOutput(c, g, outdoor);
}

}  // namespace common::solar
