// collector_hourly_production.cpp: the heat of a collector system in the solar collector protocol.
#include "main/protocols/solar/collector_hourly_production.h"

#include "common/number_mask.h"
#include "common/solar/collector_record_hour.h"
#include "common/solar/solar_plane.h"

namespace solar {
namespace {

using common::records::CollectorSystemRecord;
namespace cs = common::solar;

// Turns the climate of one hour into the irradiance on the tilted collector plane and the heat of
// a single collector. ComputeCollectorHour needs only the system record and that hour's values;
// ComputeCollectorHourlyProduction wraps it in a callback for ComputeSolarSystemYear, which also
// receives the count and aperture. The callback fills two cells of the row it is given and hands
// the hour back.
constexpr cs::SolarSystemModel kProtocolModel = cs::kProtocolSolarSystems;

}  // namespace

SolarHour ComputeCollectorHour(const CollectorSystemRecord& r, const ClimateHourValues& c) {
  const cs::SolarPlane plane{r.f32("CollectorTilt"), r.f32("CollectorAzimuth")};
  const cs::SolarSystemInstant t{c.month, c.day, c.hour, r.f32("Latitude")};
  const cs::PlaneIrradianceParts parts =
      cs::PlaneIrradiance(t, plane, cs::SolarSystemSky{c.diffuse, c.direct, r.f32("GroundAlbedo")}, kProtocolModel);
  const int mode = r.i16("ShadingMode");
  const float factor = r.f32("ShadingFactor");
  SolarHour hour{cs::PlaneTotalIrradiance(parts, mode, factor), 0};
  // The negated test also stops a NaN, which "<= 0" would let through. The heat then stays 0 and
  // the collector equation is not evaluated.
  if (!(hour.irradiance > 0)) return hour;
  hour.unit_output = static_cast<float>(cs::CollectorRecordUnitHeat(r, t, plane, parts, c.temperature));
  return hour;
}

SolarSystemYear ComputeCollectorHourlyProduction(const CollectorSystemRecord& r, const ClimateYear& climate, int block,
                                                 platform::csv::CsvTable& table, char sep, const HourProgress& progress) {
  const SolarSystemSize size{r.i16("CollectorCount"), r.f32("CollectorAperture")};
  return ComputeSolarSystemYear(climate, block, table, sep, size, [&](const ClimateHourValues& c, int row) {
    const SolarHour hour = ComputeCollectorHour(r, c);
    // One test governs both cells, so an hour without sun shows 0 in columns 8 and 9. The masks
    // round only the table text; the returned hour keeps its decimals.
    const bool sunny = hour.irradiance > 0;
    (void)table.set_cell(row, 8, sunny ? common::FormatNumberMask(hour.irradiance, "######0", sep) : "0");
    (void)table.set_cell(row, 9, sunny ? common::FormatNumberMask(hour.unit_output, "######0", sep) : "0");
    return hour;
  }, progress);
}

}  // namespace solar
