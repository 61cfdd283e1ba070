// hourly_zone_solar.cpp: the hour's U, irradiance, shading, R and boundary temperature of windows.
#include "calc/zones/hourly_zone_solar.h"

#include "calc/model/input_file_checks.h"
#include "calc/zones/hourly_zone_files.h"
#include "calc/zones/surface_irradiance.h"
#include "calc/zones/unheated_space_files.h"
#include "common/solar/surface_azimuth.h"

namespace calc {

namespace {


// The hour's U of an external window: with shutters in the dark 1/(R_w + R_shutter + 0.17).
float HourU(float u_el, float shutter_resistance, float gh) {
  if (!(shutter_resistance > 0.0f && gh < 0.001f)) return u_el;
  const float r_w = u_el > 0.0f ? 1.0f / u_el - 0.17f : 0.0f;
  return 1.0f / (r_w + shutter_resistance + 0.17f);
}

// `record_number` is the window's cForm, the number from 1 of the space's record that the window faces:
// the window reads that space's temperature, as the opaque elements towards the same space do, and
// not the record before it.
float UnheatedSpaceTemperatureOfHour(const RunContext& rc, int zone, int record_number, float theta_e) {
  if (!ZoneHasUnheatedSpaceFile(rc, zone)) return theta_e;
  const auto records = ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone);
  if (NoUnheatedSpaceData(rc.options.TaskPrefix, zone) || record_number < 1 || static_cast<std::size_t>(record_number) > records.size())
    return theta_e;
  const auto& r = records[static_cast<std::size_t>(record_number - 1)].record;
  if (!IsUnheatedSpaceInUse(r)) return theta_e;
  const float t = r.f32("SpaceTempCurrent");
  return t < -1000.0f ? theta_e : t;
}

}  // namespace

std::vector<float> BuiltWindowU(const Zone& zone) {
  std::vector<float> u;
  for (int i = 0; i < zone.PocetPK && i < static_cast<int>(zone.PK.size()); ++i) u.push_back(zone.PK[static_cast<std::size_t>(i)].U);
  return u;
}

void ZoneHourSolar(RunContext& rc, int zone, int month, int day_of_month, int hour, float global_horizontal,
                   float theta_e, std::span<const float> built_u, const ShadingUpdate& update_shading,
                   std::span<const float> azimuths, std::span<const common::solar::SurfaceHourIrradiance> daylight) {
  Zone& z = rc.Zones.At(zone);
  for (int i = 1; i <= z.PocetPK && i <= static_cast<int>(z.PK.size()); ++i) {
    TransparentConstruction& w = z.PK[static_cast<std::size_t>(i - 1)];
    const bool reduced_te = w.b != 1.0f;
    const float te_by_b = reduced_te ? z.Ti_PredchoziKrok - w.b * (z.Ti_PredchoziKrok - theta_e) : theta_e;
    if (w.Typ == 2) {
      const float u_el = static_cast<std::size_t>(i) <= built_u.size() ? built_u[static_cast<std::size_t>(i - 1)] : w.U;
      w.U = HourU(u_el, w.OdporOkenic, global_horizontal);
      const auto element = static_cast<std::size_t>(i - 1);
      common::solar::SurfaceHourIrradiance irr;
      if (!(global_horizontal > 0.0f)) {
        // no sun on the horizontal: the chain gives nothing on any plane
      } else if (element < daylight.size()) {
        irr = daylight[element];
      } else {
        const float azimuth =
            element < azimuths.size() ? azimuths[element] : common::solar::ParseAzimuth(w.Orient, w.Azimut);
        irr = SurfaceIrradianceOfHour(rc, month, day_of_month, hour, global_horizontal, w.Sklon, azimuth);
      }
      if (update_shading) update_shading(i, zone, irr.diffuse, irr.direct);
      w.R = w.U > 0.0f ? 1.0f / w.U - w.Rsi - w.Rse : 1.0f;
      w.Te = te_by_b;
    } else if (w.Typ == 6) {
      w.Te = w.b_PrimoZadano ? te_by_b : UnheatedSpaceTemperatureOfHour(rc, zone, w.cForm, theta_e);
    } else if (w.Typ == 0) {
      const int other = w.cZony1 != zone ? w.cZony1 : w.cZony2;
      if (other >= 1 && other <= kMaxZones) w.Te = rc.Zones.At(other).Ti_PredchoziKrok;
    }
  }
}

}  // namespace calc
