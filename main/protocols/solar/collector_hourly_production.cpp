// collector_hourly_production.cpp: the heat of a collector system in the solar collector protocol.
#include "main/protocols/solar/collector_hourly_production.h"

#include "common/number_mask.h"
#include "common/solar/collector_gain.h"
#include "common/solar/solar_plane.h"

namespace solar {
namespace {

using common::records::CollectorSystemRecord;
using common::records::collector_system::ModifierCurve;
namespace cs = common::solar;

constexpr cs::SolarSystemModel kProtocolModel = cs::kProtocolSolarSystems;

float CurveAt(const CollectorSystemRecord& r, ModifierCurve curve, double degrees) {
  return static_cast<float>(common::records::incidence_angle_modifier(r, curve, degrees));
}

// The beam's modifier: the longitudinal curve at the incidence angle, or for a tube collector the
// product of both curves at the longitudinal and transverse angles.
float BeamModifier(const CollectorSystemRecord& r, const cs::SolarSystemInstant& t, const cs::SolarPlane& plane) {
  const float incidence = cs::PlaneIncidenceAngle(t, plane);
  if (r.i16("CollectorType") == 0) return CurveAt(r, ModifierCurve::Longitudinal, cs::SolarRadToDeg(incidence));
  const cs::BiaxialAngles angles =
      cs::CollectorBiaxialAngles(cs::SunZenithAngle(t), cs::SunAzimuth(t), incidence, plane.azimuth, plane.tilt);
  return CurveAt(r, ModifierCurve::Longitudinal, angles.longitudinal) *
         CurveAt(r, ModifierCurve::Transverse, angles.transverse);
}

// The parts that enter the collector equation, by shading mode.
cs::CollectorIrradiance ShadedParts(const cs::PlaneIrradianceParts& p, int mode, float factor) {
  cs::CollectorIrradiance g{p.beam, p.circumsolar + p.isotropic + p.horizon, p.ground};
  if (mode == cs::kPlaneBeamBlocked) {
    g.beam = 0;
    g.diffuse = p.horizon + p.isotropic;
  } else if (mode == cs::kPlaneReducedByFactor) {
    g = {g.beam * factor, g.diffuse * factor, g.ground * factor};
  }
  return g;
}

}  // namespace

SolarHour ComputeCollectorHour(const CollectorSystemRecord& r, const ClimateHourValues& c) {
  const cs::SolarPlane plane{r.f32("CollectorTilt"), r.f32("CollectorAzimuth")};
  const cs::SolarSystemInstant t{c.month, c.day, c.hour, r.f32("Latitude")};
  const cs::PlaneIrradianceParts parts =
      cs::PlaneIrradiance(t, plane, cs::SolarSystemSky{c.diffuse, c.direct, r.f32("GroundAlbedo")}, kProtocolModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  SolarHour hour{cs::PlaneTotalIrradiance(parts, mode, factor), 0};
  if (!(hour.irradiance > 0)) return hour;
  cs::CollectorIrradiance g = ShadedParts(parts, mode, factor);
  g.beam_modifier = BeamModifier(r, t, plane);
  g.diffuse_modifier = CurveAt(r, ModifierCurve::Longitudinal, cs::CollectorDiffuseAngle(plane.tilt));
  g.ground_modifier = CurveAt(r, ModifierCurve::Longitudinal, cs::CollectorGroundAngle(plane.tilt));
  const cs::CollectorConstants constants{r.f32("CollectorAperture"), r.f32("Eta0"), r.f32("LossCoefficientA1"),
                                         r.f32("LossCoefficientA2"), r.f32("MeanFluidTemperature")};
  hour.unit_output = static_cast<float>(cs::CollectorHeatOutput(constants, g, c.temperature));
  return hour;
}

SolarSystemYear ComputeCollectorHourlyProduction(const CollectorSystemRecord& r, const ClimateYear& climate, int block,
                                                 platform::csv::CsvTable& table, char sep, const HourProgress& progress) {
  const SolarSystemSize size{r.i16("CollectorCount"), r.f32("CollectorAperture")};
  return ComputeSolarSystemYear(climate, block, table, sep, size, [&](const ClimateHourValues& c, int row) {
    const SolarHour hour = ComputeCollectorHour(r, c);
    const bool sunny = hour.irradiance > 0;
    (void)table.set_cell(row, 8, sunny ? common::FormatNumberMask(hour.irradiance, "######0", sep) : "0");
    (void)table.set_cell(row, 9, sunny ? common::FormatNumberMask(hour.unit_output, "######0", sep) : "0");
    return hour;
  }, progress);
}

}  // namespace solar
